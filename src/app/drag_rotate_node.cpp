/*
 * Turns pointer travel into a yaw and a tilt and writes them to the node as absolute angles.
 * TakeNodeAngles seeds the stored x and y from the node, at Start and when dragging is switched
 * on; Update then adds each frame's movement, limits the tilt and adds startRotation before
 * writing.
 */
#include "app/drag_rotate_node.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/input_system.h"
#include "ui_kit/input/input_utility.h"

namespace {

// Degrees per axis unit and per unit of speed.
constexpr float kSpeedScale = 0.02f;

/// The node reports its angles in [0, 360); a tilt below the horizon must read as negative so that
/// the pitch limits see it as such.
float Signed(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

}  // namespace

void DragRotateNode::Describe(engine::TypeInfo<DragRotateNode>& type) {
    type.Field("distance", &DragRotateNode::distance)
        .Field("startRotation", &DragRotateNode::startRotation)
        .Field("xSpeed", &DragRotateNode::xSpeed)
        .Field("ySpeed", &DragRotateNode::ySpeed)
        .Field("yMinLimit", &DragRotateNode::yMinLimit)
        .Field("yMaxLimit", &DragRotateNode::yMaxLimit)
        .Field("distanceMin", &DragRotateNode::distanceMin)
        .Field("distanceMax", &DragRotateNode::distanceMax)
        .Field("x", &DragRotateNode::x)
        .Field("y", &DragRotateNode::y)
        .Field("init", &DragRotateNode::init)
        .Field("enableDrag", &DragRotateNode::enableDrag)
        .Method("SetDraggable", &DragRotateNode::SetDraggable);
}

// 370 with limits -20 and 80 becomes 10. min must not exceed max, as std::clamp requires.
float DragRotateNode::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, min, max);
}

glm::vec2 DragRotateNode::MouseAxes() { return engine::Input().PointerDelta() / kPixelsPerAxisUnit; }

void DragRotateNode::TakeNodeAngles() {
    glm::vec3 angles = GetNode()->EulerAngles();
    // The axes cross over: x holds the angle about the node's y axis, y the one about its x axis.
    // A reported 350 is stored as -10.
    x = Signed(angles.y);
    y = Signed(angles.x);
}

void DragRotateNode::SetDraggable(bool on) {
    if (on == enableDrag) return;
    enableDrag = on;
    if (on) {
        TakeNodeAngles();
    } else {
        // Only the stored angles are cleared; the node keeps its pose.
        x = 0.f;
        y = 0.f;
    }
}

void DragRotateNode::Start() { TakeNodeAngles(); }

void DragRotateNode::Update() {
    if (!enableDrag || KluvUtils::InputUtility::CheckMouseOnUI()) return;
    engine::InputSystem& input = engine::Input();
    // Until init is set the step runs without a touch, so the limits and startRotation apply at
    // once.
    if (init && !input.PointerHeld() && input.Wheel().y == 0.f) return;
    glm::vec2 axes = MouseAxes();
    // At the default speed and distance, 10 pixels make one unit and turn the node 120 * 5 * 0.02
    // = 12 degrees; the tilt leaves distance out and moves 2.4.
    x += axes.x * xSpeed * distance * kSpeedScale;
    y -= axes.y * ySpeed * kSpeedScale;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    GetNode()->SetEulerAngles({startRotation.x + y, startRotation.y + x, startRotation.z});
    init = true;
}

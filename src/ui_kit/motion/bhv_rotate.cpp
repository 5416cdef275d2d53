/*
 * Turns nodes, or lays out their children, from values read each frame. The spins and the orbit
 * scale degrees per second by the frame time; two of them apply the result as a quaternion, while
 * the upright spin adds it to stored angles and writes those back. The clamp runs in the late
 * update, so it works on the angles the ordinary updates left. The circle layout keeps no progress
 * of its own and places every child anew from radius and offset.
 */
#include "ui_kit/motion/bhv_rotate.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/tween/node_tweens.h"

namespace KluvBehaviour {

namespace {
float FrameTime() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }
}  // namespace

void BhvRotate::Describe(engine::TypeInfo<BhvRotate>& type) {
    type.Field("space", &BhvRotate::space).Field("angle", &BhvRotate::angle);
}

void BhvRotate::Update() {
    engine::Node* node = GetNode();
    const glm::quat turn = engine::detail::QuatFromEuler(angle * FrameTime());
    // Multiplying on the right turns about the node's own axes, on the left about the world's;
    // swapping the order would swap the meaning.
    if (space == Space::Self)
        node->SetLocalRotation(node->LocalRotation() * turn);
    else
        node->SetRotation(turn * node->Rotation());
}

void BhvRotateAlone::Describe(engine::TypeInfo<BhvRotateAlone>& type) {
    type.Field("angles", &BhvRotateAlone::angles)
        .Field("speed", &BhvRotateAlone::speed)
        .Method("SyncAngles", &BhvRotateAlone::SyncAngles);
}

// Update writes these stored angles back each frame, so a turn made elsewhere is lost unless this
// is called after it.
void BhvRotateAlone::SyncAngles() { angles = GetNode()->EulerAngles(); }

void BhvRotateAlone::Update() {
    angles.y += speed * FrameTime();
    GetNode()->SetEulerAngles(angles);
}

void BhvRotateAround::Describe(engine::TypeInfo<BhvRotateAround>& type) {
    type.Field("pivot", &BhvRotateAround::pivot)
        .Field("rotateAxis", &BhvRotateAround::rotateAxis)
        .Field("speed", &BhvRotateAround::speed);
}

void BhvRotateAround::Update() {
    engine::Node* centre = pivot.Get();
    const float length = glm::length(rotateAxis);
    // Written as !(length > 0) so that a NaN length also stops here, before the division by it.
    if (!centre || !(length > 0.f) || !std::isfinite(length)) return;
    engine::Node* node = GetNode();
    const glm::quat turn = glm::angleAxis(glm::radians(speed * FrameTime()), rotateAxis / length);
    const glm::vec3 around = centre->Position();
    node->SetPosition(around + turn * (node->Position() - around));
    node->SetRotation(turn * node->Rotation());
}

void BhvAngleClamp::ClampData::Describe(engine::TypeInfo<ClampData>& type) {
    type.Field("enable", &ClampData::enable)
        .Field("axis", &ClampData::axis)
        .Field("clampStart", &ClampData::clampStart)
        .Field("clampEnd", &ClampData::clampEnd);
}

void BhvAngleClamp::Describe(engine::TypeInfo<BhvAngleClamp>& type) {
    type.Field("clampData", &BhvAngleClamp::clampData);
}

void BhvAngleClamp::LateUpdate() {
    glm::vec3 euler = GetNode()->LocalEulerAngles();
    // Entries apply in list order to the same angles, so a second one for an axis works on the
    // first one's result. An angle of 350 is wrapped to -10 first, so a range of -30 to 30 leaves
    // it there, where the raw 350 would be pushed to 30.
    for (const ClampData& entry : clampData) {
        float* angle = nullptr;
        switch (entry.axis) {
            case ClampAxis::Y:
                angle = &euler.y;
                break;
            case ClampAxis::X:
                angle = &euler.x;
                break;
            case ClampAxis::Z:
                angle = &euler.z;
                break;
        }
        // An axis value outside the enum leaves the pointer null, and the entry is skipped.
        if (!angle) continue;
        // Not std::clamp: a range given backwards must give its start, not undefined behaviour.
        *angle = std::max(entry.clampStart, std::min(entry.clampEnd, WrapAngle(*angle)));
    }
    GetNode()->SetLocalEulerAngles(euler);
}

void BhvCircle2D::Describe(engine::TypeInfo<BhvCircle2D>& type) {
    type.Field("radius", &BhvCircle2D::radius)
        .Field("offsetAngle", &BhvCircle2D::offsetAngle)
        .Field("lookAtToPivot", &BhvCircle2D::lookAtToPivot);
}

void BhvCircle2D::Update() {
    const std::vector<engine::Node*> children = GetNode()->Children();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    // Whole-number division: 7 children stand 51 degrees apart, leaving 54 between the last and
    // the first.
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) {
        const float theta = glm::radians(offsetAngle + static_cast<float>(step * i));
        const glm::vec3 place{std::cos(theta) * radius, 0.f, std::sin(theta) * radius};
        children[i]->SetLocalPosition(place);
        // The yaw that turns +z onto the child's direction from the centre; none at the centre.
        const bool atCentre = place.x == 0.f && place.z == 0.f;
        const float yaw = atCentre ? 0.f : glm::degrees(std::atan2(place.x, place.z));
        children[i]->SetLocalEulerAngles(lookAtToPivot ? glm::vec3(0.f, yaw, 0.f) : glm::vec3(0.f));
    }
}

}  // namespace KluvBehaviour

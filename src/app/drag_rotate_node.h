#pragma once
// Turns a 3D node (the house) while the player drags on the scene. Touches that land on the UI are
// left to the UI. Off until switched on with SetDraggable.
//
//   {"name": "House", "DragRotateNode": {"xSpeed": 120, "ySpeed": 120, "yMaxLimit": 60}}
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

class DragRotateNode : public engine::Component {
public:
    static constexpr const char* kTypeName = "DragRotateNode";
    /// Game-screen pixels of pointer travel that make one unit of the mouse axes the speeds scale.
    static constexpr float kPixelsPerAxisUnit = 10.f;

    /// Scales the sideways turn: the farther the viewer, the more a drag turns the node.
    float distance = 5.f;
    /// Added to the dragged angles, in degrees.
    glm::vec3 startRotation{0.f};
    float xSpeed = 120.f;
    float ySpeed = 120.f;
    /// The pitch the drag may reach, in degrees.
    float yMinLimit = -20.f;
    float yMaxLimit = 80.f;
    float distanceMin = 0.5f;
    float distanceMax = 15.f;
    /// The dragged angles: `x` turns about the vertical axis, `y` tilts.
    float x = 0.f;
    float y = 0.f;
    /// A first drag step has been applied.
    bool init = false;
    bool enableDrag = false;

    /// On: the drag starts from the node's present angles. Off: the stored angles go back to 0.
    /// Nothing when already in that state.
    void SetDraggable(bool on);

    /// Brings the angle back by one turn when it lies beyond a full turn either way, then into
    /// [min, max].
    static float ClampAngle(float angle, float min, float max);
    /// This frame's pointer movement in mouse-axis units, y up.
    static glm::vec2 MouseAxes();

    static void Describe(engine::TypeInfo<DragRotateNode>& type);

private:
    void Start() override;
    void Update() override;
    void TakeNodeAngles();
};

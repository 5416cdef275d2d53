/*
 * Turns a child's place in the child list into an angle and writes a world position at that angle,
 * so a position set elsewhere is overwritten by the next Execute. Nothing is carried over between
 * runs: the children and the node's position are read afresh.
 */
#include "ui_kit/layouts/bhv_circle_layout.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

#include "engine/scene/node.h"

namespace KluvBehaviour {

void BhvCircleLayout::Describe(engine::TypeInfo<BhvCircleLayout>& type) {
    type.Field("mode", &BhvCircleLayout::mode)
        .Field("circleAxis", &BhvCircleLayout::circleAxis)
        .Field("lookAtToPivot", &BhvCircleLayout::lookAtToPivot)
        .Field("offset", &BhvCircleLayout::offset)
        .Field("spacing", &BhvCircleLayout::spacing)
        .Field("radius", &BhvCircleLayout::radius)
        .Method("Execute", &BhvCircleLayout::Execute);
}

void BhvCircleLayout::Execute() {
    engine::Node* node = GetNode();
    const std::vector<engine::Node*> children = node->Children();
    // Returning here also keeps the even spacing from dividing by zero.
    if (children.empty()) return;
    // Dividing by n rather than n - 1 keeps the last child off the first: four children stand at
    // 0, 90, 180 and 270 degrees plus the offset.
    const float step =
        mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / static_cast<float>(children.size());
    const glm::vec3 centre = node->Position();
    for (size_t i = 0; i < children.size(); ++i) {
        const float a = glm::radians(step * static_cast<float>(i) + offset);
        // World axes: the node's own turn does not tilt the circle.
        const glm::vec3 direction = circleAxis == CircleAxis::Horizontal
                                        ? glm::vec3(std::sin(a), 0.f, std::cos(a))
                                        : glm::vec3(-std::sin(a), std::cos(a), 0.f);
        engine::Node* child = children[i];
        child->SetPosition(centre + direction * radius);
        if (!lookAtToPivot) continue;
        const glm::vec3 away = child->Position() - centre;
        // With a radius of 0 there is no direction to normalise, so the child gets the identity
        // rotation.
        if (glm::length(away) < 0.00001f)
            child->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        else
            child->LookAt(child->Position() + glm::normalize(away));
    }
}

}  // namespace KluvBehaviour

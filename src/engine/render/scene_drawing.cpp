/*
 * Supplies world drawables with their sorting depth along the view and their transform, preferring
 * a pose source's answer to the node's own.
 */
#include "engine/render/scene_drawing.h"

#include <glm/geometric.hpp>

#include "engine/scene/node.h"

namespace engine {

float DrawContext::DepthOf(glm::vec3 world) const { return glm::dot(world - viewPosition, viewDirection); }

glm::mat4 DrawContext::WorldTransform(const Node& node) const {
    if (poses)
        if (std::optional<glm::mat4> pose = poses->DrawPose(node)) return *pose;
    return node.LocalToWorld();
}

}  // namespace engine

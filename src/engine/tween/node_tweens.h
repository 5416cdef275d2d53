#pragma once
// Tweens of a node's transform and rect. Each targets the node: it goes on while the node is
// inactive and dies, without completing, when the node is destroyed. A null node gives an empty
// handle. Positions without "Local" are in world space.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // through the whole difference of Euler angles, more than a turn if asked
    WorldAxisAdd,   // the angles are added, about the world axes
    LocalAxisAdd,   // the angles are added, about the node's own axes
};

namespace detail {
/// The rotation of Euler angles in degrees as nodes read them: z, then x, then y.
glm::quat QuatFromEuler(const glm::vec3& degrees);
}  // namespace detail

namespace tween {

Tween Move(Node* node, const glm::vec3& end, float duration);
Tween MoveX(Node* node, float end, float duration);
Tween MoveY(Node* node, float end, float duration);
Tween MoveZ(Node* node, float end, float duration);
Tween MoveLocal(Node* node, const glm::vec3& end, float duration);
Tween LocalMoveX(Node* node, float end, float duration);
Tween LocalMoveY(Node* node, float end, float duration);
Tween LocalMoveZ(Node* node, float end, float duration);

/// The rect's anchored position and size delta; an empty handle for a node without a rect.
Tween AnchorPos(Node* node, const glm::vec2& end, float duration);
Tween AnchorPosX(Node* node, float end, float duration);
Tween AnchorPosY(Node* node, float end, float duration);
Tween SizeDelta(Node* node, const glm::vec2& end, float duration);

/// Local scale.
Tween Scale(Node* node, const glm::vec3& end, float duration);
Tween Scale(Node* node, float end, float duration);
Tween ScaleX(Node* node, float end, float duration);
Tween ScaleY(Node* node, float end, float duration);

/// Euler angles in degrees: the end angles, or the angles added for the Add modes.
Tween Rotate(Node* node, const glm::vec3& degrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Node* node, const glm::vec3& degrees, float duration, RotateMode mode = RotateMode::Fast);
/// Turns the node's forward (+z) axis toward a world point, the shortest way.
Tween LookAt(Node* node, const glm::vec3& point, float duration, const glm::vec3& up = {0, 1, 0});

}  // namespace tween
}  // namespace engine

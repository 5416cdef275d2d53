#pragma once
// Follows a target from an offset that turns with the target's heading, easing both its place and
// its angles toward the goal every late frame.
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

class BhvCameraFollow : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvCameraFollow";

    bool followAtStart = true;
    /// Offset from the target, turned by the target's yaw.
    glm::vec3 pinOffset{0.f};
    /// The x and z angles the follower eases to.
    glm::vec3 defaultRotation{0.f};
    engine::Ref<engine::Node> followTarget;
    bool isLookAt = false;
    float followLerpSpeed = 2.f;
    /// Speed-up factor of the easing.
    float followLerpSpeedPlus = 1.f;
    bool isFollow = false;

    static void Describe(engine::TypeInfo<BhvCameraFollow>& type);

    void Follow(engine::Node* target, glm::vec3 offset);
    void UnFollow();
    /// Jumps to the goal at once; does nothing without a target.
    void ForceSetPostion();
    /// Looks straight at the target for `time` seconds.
    void SetLookAtDelay(float time);
    /// Eases five times faster for `time` seconds.
    void SetRotateSpeedUp(float time);
    void SetLookAtDefault() { isLookAt = false; }
    void SetRotateLerpDefault() { followLerpSpeedPlus = 1.f; }

    /// a + the shortest signed way from a to b, times clamp01(t).
    static float LerpAngle(float a, float b, float t);

    void OnEnable() override;
    void LateUpdate() override;

private:
    glm::vec3 Goal(const engine::Node& target) const;
    bool enabledBefore_ = false;
};

}  // namespace KluvBehaviour

#pragma once
// A homing mover: it turns toward its target (sharper the nearer it gets), flies along its facing
// axis at a speed that builds up to a maximum, and reports a hit within half a unit.
#include <glm/vec3.hpp>

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

class BhvTrackTo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvTrackTo";
    /// Distance at which the target counts as hit.
    static constexpr float kHitDistance = 0.5f;

    engine::Ref<engine::Node> target;
    float speed = 30.f;
    float maxSpeed = 30.f;
    float accel = 1.f;
    /// Turn rate: each frame the facing axis turns by radian / distance of the way to the target.
    float radian = 1.f;
    std::function<void()> onHitTarget;
    std::function<void()> onCancelTarget;
    /// Faces with the up axis (a sprite in the plane) rather than forward.
    bool mode2d = false;
    bool isTracking = false;
    glm::vec3 targetPosition{0.f};

    static void Describe(engine::TypeInfo<BhvTrackTo>& type);

    bool IsTracking() const { return isTracking; }
    void Track(engine::Node* node, float newSpeed, float newRadian);
    void Track(engine::Node* node);
    /// Tracks a fixed point until it arrives there.
    void Track(glm::vec3 position);
    void Stop();
    void CancelTrack(bool invoke = false);

    void Update() override;

private:
    // A point track has no target to lose.
    bool trackingPoint_ = false;
};

}  // namespace KluvBehaviour

#pragma once
// Components that carry their node along: toward a target at a speed that builds up, forward like
// a falling bullet, or pinned to another node.
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

/// Moves toward a node or a point, speeding up by `acceleration` up to `speedMax`, and raises
/// `onFinishEvents` on arrival (every frame it is close, with `followForever`).
class BhvMoveTo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvMoveTo";
    engine::Ref<engine::Node> targetObject;
    glm::vec3 targetPos{0.f};
    bool _isRunning = false;
    bool activeAtStart = false;
    float speed = 1.f;
    float speedMax = 1.f;
    float acceleration = 0.f;
    bool isRotateToTarget = true;
    float closeLimitRange = 0.1f;
    bool followForever = false;
    engine::Event<> onFinishEvents;

    static void Describe(engine::TypeInfo<BhvMoveTo>& type);

    void setSpeed(float speed = 200.f, float speedMax = 500.f, float accel = 500.f);
    void MoveToObject(engine::Node* node);
    void MoveTo(glm::vec3 position);
    void Stop() { _isRunning = false; }
    void UpdateTarget();
    void OnComplete() { onFinishEvents.Invoke(); }

    void OnEnable() override;
    void Update() override;

private:
    bool enabledBefore_ = false;
};

/// Flies along its forward axis, faster and faster, while sinking at a constant rate.
class BhvBullet : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvBullet";
    float speed = 1.f;
    float acceleration = 1.f;
    float gravity = 9.8f;

    static void Describe(engine::TypeInfo<BhvBullet>& type);
    void Update() override;
};

/// Keeps the node on the target's position while the node is active.
class BhvPin : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvPin";
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeInfo<BhvPin>& type);
    void Pin(engine::Node* node) { target = node; }
    void UnPin() { target = nullptr; }
    void Update() override;
    void OnDestroy() override { target = nullptr; }
};

}  // namespace KluvBehaviour

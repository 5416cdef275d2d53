/*
 * Each late update works out a goal place and heading from the target and covers a fraction of the
 * way there. Follow and UnFollow set the target, offset and flag that this step reads; with the
 * flag down or the target gone it does nothing. Two timed switches, one for looking straight at
 * the target and one for faster easing, change a field at once and use Invoke to name the method
 * that puts it back.
 */
#include "ui_kit/motion/bhv_camera_follow.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace KluvBehaviour {

namespace {

float Clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f); }

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line makes it 270.
    float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360.f : wrapped;
}

}  // namespace

void BhvCameraFollow::Describe(engine::TypeInfo<BhvCameraFollow>& type) {
    type.Field("followAtStart", &BhvCameraFollow::followAtStart)
        .Field("pinOffset", &BhvCameraFollow::pinOffset)
        .Field("defaultRotation", &BhvCameraFollow::defaultRotation)
        .Field("followTarget", &BhvCameraFollow::followTarget)
        .Field("isLookAt", &BhvCameraFollow::isLookAt)
        .Field("followLerpSpeed", &BhvCameraFollow::followLerpSpeed)
        .Field("followLerpSpeedPlus", &BhvCameraFollow::followLerpSpeedPlus)
        .Field("isFollow", &BhvCameraFollow::isFollow)
        .Method("UnFollow", &BhvCameraFollow::UnFollow)
        .Method("ForceSetPostion", &BhvCameraFollow::ForceSetPostion)
        .Method("SetLookAtDelay", &BhvCameraFollow::SetLookAtDelay)
        .Method("SetRotateSpeedUp", &BhvCameraFollow::SetRotateSpeedUp)
        .Method("SetLookAtDefault", &BhvCameraFollow::SetLookAtDefault)
        .Method("SetRotateLerpDefault", &BhvCameraFollow::SetRotateLerpDefault);
}

float BhvCameraFollow::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the wrapped difference is 20, not -340; from 10 to 350 it is 340, brought
    // down to -20. The result is not wrapped, so easing up from 350 can pass 360.
    float delta = Wrap360(b - a);
    if (delta > 180.f) delta -= 360.f;
    return a + delta * Clamp01(t);
}

void BhvCameraFollow::Follow(engine::Node* target, glm::vec3 offset) {
    followTarget = target;
    pinOffset = offset;
    isFollow = true;
}

void BhvCameraFollow::UnFollow() {
    followTarget = nullptr;
    pinOffset = glm::vec3(0.f);
    isFollow = false;
}

glm::vec3 BhvCameraFollow::Goal(const engine::Node& target) const {
    // Just the yaw turns the offset; the target's pitch and roll are left out.
    const float yaw = glm::radians(target.EulerAngles().y);
    return target.Position() + glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * pinOffset;
}

void BhvCameraFollow::ForceSetPostion() {
    if (engine::Node* target = followTarget.Get()) GetNode()->SetPosition(Goal(*target));
}

void BhvCameraFollow::SetLookAtDelay(float time) {
    isLookAt = true;
    Invoke("SetLookAtDefault", time);
}

void BhvCameraFollow::SetRotateSpeedUp(float time) {
    followLerpSpeedPlus = 5.f;
    Invoke("SetRotateLerpDefault", time);
}

void BhvCameraFollow::OnEnable() {
    // Only the first enabling may start the follow; switching the component off and on later
    // leaves isFollow as it was.
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (followAtStart && followTarget) isFollow = true;
}

void BhvCameraFollow::LateUpdate() {
    engine::Node* target = followTarget.Get();
    if (!target || !isFollow) return;
    engine::Node* node = GetNode();
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    const glm::vec3 goal = Goal(*target);
    const glm::vec3 forward = target->Forward();
    const float heading = Wrap360(glm::degrees(std::atan2(forward.x, forward.z)));
    const float k = followLerpSpeed * followLerpSpeedPlus;

    if (isLookAt) {
        node->LookAt(target->Position());
    } else {
        const glm::vec3 euler = node->EulerAngles();
        node->SetEulerAngles({LerpAngle(euler.x, defaultRotation.x, k * dt),
                              LerpAngle(euler.y, heading, k * dt),
                              LerpAngle(euler.z, defaultRotation.z, k * dt)});
    }
    const glm::vec3 current = node->Position();
    // With the default speeds and a frame of 0.02 s, k * dt is 0.04, so 4 % of the gap is closed;
    // at 1 or more the clamp lands on the goal without overshooting.
    node->SetPosition(current + (goal - current) * Clamp01(k * dt));
}

}  // namespace KluvBehaviour

/*
 * Three per-frame movers that share the frame time but no other state. The first keeps a target
 * point, refreshed from the target node while there is one, and updates its speed before each
 * step; arriving fires the finish event and, unless it follows forever, ends the run. The second
 * builds up its own speed along the forward axis, and the third copies another node's position.
 */
#include "ui_kit/motion/bhv_move_to.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/scene/engine.h"

namespace KluvBehaviour {

namespace {

float FrameTime() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }

// Low bound first, as a designer's clamp reads; a maximum below zero wins over the zero floor.
float Clamp(float value, float low, float high) {
    if (value < low) value = low;
    if (value > high) value = high;
    return value;
}

}  // namespace

void BhvMoveTo::Describe(engine::TypeInfo<BhvMoveTo>& type) {
    type.Field("targetObject", &BhvMoveTo::targetObject)
        .Field("targetPos", &BhvMoveTo::targetPos)
        .Field("_isRunning", &BhvMoveTo::_isRunning)
        .Field("activeAtStart", &BhvMoveTo::activeAtStart)
        .Field("speed", &BhvMoveTo::speed)
        .Field("speedMax", &BhvMoveTo::speedMax)
        .Field("acceleration", &BhvMoveTo::acceleration)
        .Field("isRotateToTarget", &BhvMoveTo::isRotateToTarget)
        .Field("closeLimitRange", &BhvMoveTo::closeLimitRange)
        .Field("followForever", &BhvMoveTo::followForever)
        .Field("onFinishEvents", &BhvMoveTo::onFinishEvents)
        .Method("Stop", &BhvMoveTo::Stop)
        .Method("UpdateTarget", &BhvMoveTo::UpdateTarget)
        .Method("OnComplete", &BhvMoveTo::OnComplete);
}

void BhvMoveTo::setSpeed(float newSpeed, float newSpeedMax, float accel) {
    speed = newSpeed;
    speedMax = newSpeedMax;
    acceleration = accel;
}

void BhvMoveTo::MoveToObject(engine::Node* node) {
    targetObject = node;
    _isRunning = true;
}

void BhvMoveTo::MoveTo(glm::vec3 position) {
    // A node left here would overwrite targetPos at the next UpdateTarget.
    targetObject = nullptr;
    targetPos = position;
    _isRunning = true;
}

void BhvMoveTo::UpdateTarget() {
    // When the node is gone, targetPos keeps its last known place and the move goes on to it.
    if (engine::Node* target = targetObject.Get()) targetPos = target->Position();
}

void BhvMoveTo::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (activeAtStart) _isRunning = true;
}

void BhvMoveTo::Update() {
    if (!_isRunning) return;
    const float dt = FrameTime();
    UpdateTarget();
    speed = Clamp(speed + acceleration * dt, 0.f, speedMax);
    engine::Node* node = GetNode();
    const glm::vec3 position = node->Position();
    const float gap = glm::distance(position, targetPos);
    if (gap < closeLimitRange) {
        // The flag drops before the event fires, so a handler that starts a new move is not
        // cancelled by it.
        if (!followForever) _isRunning = false;
        OnComplete();
    }
    if (dt == 0.f || speed == 0.f || !std::isfinite(gap)) return;
    const float reach = speed * dt;
    // At speed 5 and a frame of 0.02 s reach is 0.1: a gap of 0.5 is cut by a fifth, while a gap
    // of 0.1 or less lands exactly on the target instead of passing it.
    const glm::vec3 next = gap <= reach ? targetPos : position + (targetPos - position) * (reach / gap);
    node->SetPosition(next);
    if (isRotateToTarget) node->LookAt(targetPos);
}

void BhvBullet::Describe(engine::TypeInfo<BhvBullet>& type) {
    type.Field("speed", &BhvBullet::speed)
        .Field("acceleration", &BhvBullet::acceleration)
        .Field("gravity", &BhvBullet::gravity);
}

void BhvBullet::Update() {
    const float dt = FrameTime();
    engine::Node* node = GetNode();
    speed += acceleration * dt;
    glm::vec3 position = node->Position() + node->Forward() * speed * dt;
    // Taken straight from the position and not from a growing fall speed, so 9.8 means 9.8 units a
    // second from the first frame on.
    position.y -= gravity * dt;
    node->SetPosition(position);
}

void BhvPin::Describe(engine::TypeInfo<BhvPin>& type) {
    type.Field("target", &BhvPin::target).Method("UnPin", &BhvPin::UnPin);
}

void BhvPin::Update() {
    engine::Node* pinned = target.Get();
    // Only the position is copied; the rotation stays the node's own.
    if (pinned && GetNode()->ActiveInHierarchy()) GetNode()->SetPosition(pinned->Position());
}

}  // namespace KluvBehaviour

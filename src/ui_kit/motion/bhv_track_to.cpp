/*
 * Each update settles what is being tracked, turns the facing axis part of the way to it, then
 * steps along that axis, so the path curves instead of heading straight in. Node tracks refresh
 * targetPosition every frame; point tracks set it once and raise trackingPoint_, so that having no
 * node does not count as a loss. A node that is gone or inactive ends the track with the cancel
 * callback, and coming within range ends it with the hit callback.
 */
#include "ui_kit/motion/bhv_track_to.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace KluvBehaviour {

namespace {

// The spherical blend of two unit directions; the straight blend when they are nearly one.
glm::vec3 SlerpDirection(glm::vec3 from, glm::vec3 to, float t) {
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.f, 1.f);
    const float angle = std::acos(cosine);
    if (angle < 1e-4f) return glm::normalize(from + (to - from) * t);
    if (std::abs(angle - glm::pi<float>()) < 1e-4f) {
        // Opposite directions: any axis at right angles will do to turn about.
        glm::vec3 axis = glm::cross(from, glm::vec3(1, 0, 0));
        if (glm::length(axis) < 1e-4f) axis = glm::cross(from, glm::vec3(0, 1, 0));
        return glm::angleAxis(angle * t, glm::normalize(axis)) * from;
    }
    // For directions 90 degrees apart and t = 0.5 both weights are 0.707, which keeps the result
    // at unit length. The cases where s is close to zero have returned above.
    const float s = std::sin(angle);
    return from * (std::sin((1 - t) * angle) / s) + to * (std::sin(t * angle) / s);
}

// The smallest turn taking world up onto `direction`.
glm::quat UpOnto(glm::vec3 direction) {
    const glm::vec3 up{0, 1, 0};
    const float cosine = glm::dot(up, direction);
    // Near straight down the scalar part and the cross product both vanish, leaving nothing to
    // normalise, so a half turn about z is used.
    if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1));
    const glm::vec3 axis = glm::cross(up, direction);
    return glm::normalize(glm::quat(1.f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

void BhvTrackTo::Describe(engine::TypeInfo<BhvTrackTo>& type) {
    type.Field("target", &BhvTrackTo::target)
        .Field("speed", &BhvTrackTo::speed)
        .Field("maxSpeed", &BhvTrackTo::maxSpeed)
        .Field("accel", &BhvTrackTo::accel)
        .Field("radian", &BhvTrackTo::radian)
        .Field("mode2d", &BhvTrackTo::mode2d)
        .Field("isTracking", &BhvTrackTo::isTracking)
        .Field("targetPosition", &BhvTrackTo::targetPosition)
        .Method("Stop", &BhvTrackTo::Stop)
        .Method("CancelTrack", &BhvTrackTo::CancelTrack);
}

void BhvTrackTo::Track(engine::Node* node, float newSpeed, float newRadian) {
    Track(node);
    speed = newSpeed;
    radian = newRadian;
}

void BhvTrackTo::Track(engine::Node* node) {
    target = node;
    trackingPoint_ = false;
    isTracking = true;
}

void BhvTrackTo::Track(glm::vec3 position) {
    target = nullptr;
    targetPosition = position;
    trackingPoint_ = true;
    isTracking = true;
}

// Ends without a callback. The speed stays 0 for a later Track(node), which then builds it up
// again by accel.
void BhvTrackTo::Stop() {
    target = nullptr;
    speed = 0;
    isTracking = false;
}

void BhvTrackTo::CancelTrack(bool invoke) {
    target = nullptr;
    isTracking = false;
    if (invoke && onCancelTarget) onCancelTarget();
}

void BhvTrackTo::Update() {
    if (!isTracking) return;
    engine::Node* node = GetNode();
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);

    engine::Node* followed = target.Get();
    if (followed && !followed->ActiveInHierarchy()) {
        target = nullptr;
        followed = nullptr;
    }
    if (!followed && !trackingPoint_) {
        // Lost: one last step toward where the target was.
        isTracking = false;
        if (onCancelTarget) onCancelTarget();
    }

    if (followed) targetPosition = followed->Position();
    const glm::vec3 toTarget = targetPosition - node->Position();
    const float distance = glm::length(toTarget);
    speed += accel * dt;
    if (speed >= maxSpeed) speed = maxSpeed;

    glm::vec3 facing = mode2d ? node->Up() : node->Forward();
    if (distance > 0.f && std::isfinite(distance)) {
        // With radian 1, a target 10 units off draws the facing a tenth of the way round; at 1
        // unit or nearer it turns fully.
        const float fraction = std::min(radian / distance, 1.f);
        if (std::isfinite(fraction)) {
            facing = SlerpDirection(glm::normalize(facing), toTarget / distance, std::max(fraction, 0.f));
            if (mode2d)
                node->SetRotation(UpOnto(facing));
            else
                node->LookAt(node->Position() + facing);
        }
    }
    node->SetPosition(node->Position() + facing * speed * dt);

    if (isTracking && glm::distance(node->Position(), targetPosition) <= kHitDistance) {
        // Both flags fall before the callback, so a new track started from inside it is kept.
        isTracking = false;
        trackingPoint_ = false;
        if (onHitTarget) onHitTarget();
    }
}

}  // namespace KluvBehaviour

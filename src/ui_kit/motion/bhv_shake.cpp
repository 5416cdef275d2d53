/*
 * A shake request stores a countdown and an amplitude, and each update then applies a random
 * offset until the time runs out or, in decay mode, the amplitude has died away. The rest position
 * is taken at waking and again whenever a shake starts from stillness. Until a request raises the
 * flag, Update returns at once.
 */
#include "ui_kit/motion/bhv_shake.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

namespace {
constexpr float kDeadAmplitude = 0.01f;
}

void BhvShake::Describe(engine::TypeInfo<BhvShake>& type) {
    type.Field("moveingMode", &BhvShake::moveingMode)
        .Field("decayMode", &BhvShake::decayMode)
        .Field("damping", &BhvShake::damping)
        .Field("shakeTime", &BhvShake::shakeTime)
        .Field("intensity", &BhvShake::intensity)
        .Field("_intensity", &BhvShake::_intensity)
        .Field("_originPos", &BhvShake::_originPos)
        .Field("isShaking", &BhvShake::isShaking)
        .Field("_timer", &BhvShake::_timer)
        .Method("OnEventShake", &BhvShake::OnEventShake);
}

void BhvShake::Wake() {
    _originPos = GetNode()->LocalPosition();
    _intensity = intensity;
}

void BhvShake::Shake(float time, float intensityScale) { Shake(time, glm::vec3(intensityScale)); }

void BhvShake::Shake(float time, glm::vec3 intensityScale) {
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(intensityScale[axis])) return;
    // A node in mid-shake is off its rest position, so taking it again would make the current
    // offset permanent.
    if (!isShaking) _originPos = GetNode()->LocalPosition();
    _timer = time > 0 ? time : shakeTime;
    _intensity = intensity * intensityScale;
    isShaking = true;
}

void BhvShake::Update() {
    if (!isShaking) return;
    engine::Node* node = GetNode();
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    _timer -= dt;
    if (_timer <= 0) {
        isShaking = false;
        // In moving mode the node is left where it is, since putting back the old rest position
        // would undo its travel.
        if (!moveingMode) node->SetLocalPosition(_originPos);
        return;
    }
    auto& random = engine::Engine::Current().Random();
    const float rx = random.Range(-1.f, 1.f);
    const float ry = random.Range(-1.f, 1.f);
    const float rz = random.Range(-1.f, 1.f);
    // Copied before the decay, so this frame still uses the undiminished amplitude.
    const glm::vec3 amplitude = _intensity;
    if (decayMode) {
        for (int axis = 0; axis < 3; ++axis) {
            float& a = _intensity[axis];
            // With damping 0.01 and a frame of 1/60 s the factor is 0.99, so 0.05 becomes 0.0495.
            a = a > kDeadAmplitude ? a * (1.f - 60.f * damping * dt) : 0.f;
        }
        if (_intensity.x < kDeadAmplitude && _intensity.y < kDeadAmplitude && _intensity.z < kDeadAmplitude) {
            isShaking = false;
            _intensity = glm::vec3(0.f);
            node->SetLocalPosition(_originPos);
            return;
        }
    }
    const glm::vec3 base = moveingMode ? node->LocalPosition() : _originPos;
    node->SetLocalPosition(base + glm::vec3(rx, ry, rz) * amplitude);
}

}  // namespace KluvBehaviour

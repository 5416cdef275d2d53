/*
 * Turns elapsed time into a wave output and hands it to the driver. The default Wake runs Init,
 * which sets phase and amplitude and then calls AfterInit. From there Update advances the phase on
 * each frame where time passes, and _UpdateFromPhase stores the output in value before passing it
 * to UpdateFromPhase. setPase enters the same path without waiting for a frame.
 */
#include "ui_kit/waves/sine_base.h"

#include <cmath>

#include "engine/scene/engine.h"

namespace KluvBehaviour {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void SineBase::Describe(engine::TypeInfo<SineBase>& type) {
    type.Field("wave", &SineBase::wave)
        .Field("period", &SineBase::period)
        .Field("periodRandom", &SineBase::periodRandom)
        .Field("periodOffset", &SineBase::periodOffset)
        .Field("periodOffsetRandom", &SineBase::periodOffsetRandom)
        .Field("_magnitude", &SineBase::_magnitude)
        .Field("magnitudeRandom", &SineBase::magnitudeRandom)
        .Field("value", &SineBase::value)
        .Field("i", &SineBase::i)
        .Field("mag", &SineBase::mag)
        .Field("initialValue", &SineBase::initialValue)
        .Field("initialValue2", &SineBase::initialValue2)
        .Field("lastKnownValue", &SineBase::lastKnownValue)
        .Field("lastKnownValue2", &SineBase::lastKnownValue2)
        .Method("Init", &SineBase::Init)
        .Method("SetMagnitude", &SineBase::SetMagnitude)
        .Method("setPase", &SineBase::setPase)
        .Method("_UpdateFromPhase", &SineBase::_UpdateFromPhase);
}

void SineBase::Wake() { Init(); }

void SineBase::Init() {
    auto& random = engine::Engine::Current().Random();
    if (period != 0) {
        const float r1 = random.Value();
        // Seconds become radians: period 4 with periodOffset 1 and no random part starts at pi/2,
        // a quarter cycle in. The test above keeps a zero period out of the division.
        i = _2pi * periodOffset / period + r1 * _2pi * periodOffsetRandom / period;
    } else {
        i = 0;
    }
    mag = _magnitude + random.Value() * magnitudeRandom;
    // Cleared before AfterInit, so a base value the driver sets there is kept.
    initialValue = initialValue2 = 0;
    AfterInit();
}

void SineBase::SetMagnitude(float magnitude) {
    _magnitude = magnitude;
    mag = magnitude + engine::Engine::Current().Random().Value() * magnitudeRandom;
}

void SineBase::setPase(float x) {
    i = std::fmod(_2pi * x, _2pi);
    _UpdateFromPhase();
}

void SineBase::_UpdateFromPhase() {
    value = WaveFunc(i) * mag;
    UpdateFromPhase(value);
}

void SineBase::Update() {
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    if (dt == 0) return;  // a paused game holds the wave where it is
    // Wrapping keeps the phase small, so float steps stay accurate however long the wave runs.
    i = period != 0 ? std::fmod(i + _2pi * dt / period, _2pi) : 0.f;
    _UpdateFromPhase();
}

float SineBase::WaveFunc(float x) const {
    x = std::fmod(x, _2pi);
    switch (wave) {
        case Wave::sine:
            return std::sin(x);
        case Wave::triangle:
            // From phase 0 the triangle climbs to 1 at pi/2, falls through 0 at pi to -1 at 3pi/2,
            // then climbs back to 0.
            if (x <= _pi_2) return x / _pi_2;
            if (x <= _3pi_2) return 1.f - (x - _pi_2) * 2.f / kPi;
            return (x - _3pi_2) / _pi_2 - 1.f;
        case Wave::sawtooth:
            return x / kPi - 1.f;
        case Wave::reverseSawtooth:
            return 1.f - x / kPi;
        case Wave::square:
            return x < kPi ? -1.f : 1.f;
    }
    return 0.f;
}

}  // namespace KluvBehaviour

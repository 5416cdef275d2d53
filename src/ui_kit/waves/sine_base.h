#pragma once
// The shared core of the idle wave drivers: a phase that runs round a cycle every frame, a choice of
// wave shapes, and an amplitude; each driver decides what the output moves.
#include <numbers>
#include <string_view>

#include "engine/scene/component.h"

namespace KluvBehaviour {

class SineBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SineBase";

    enum class Wave { sine = 0, triangle = 1, sawtooth = 2, reverseSawtooth = 3, square = 4 };

    Wave wave = Wave::sine;
    /// Seconds per cycle; 0 holds the phase at 0.
    float period = 4.f;
    float periodRandom = 0.f;
    /// Where in the cycle it starts, in seconds.
    float periodOffset = 0.f;
    /// Up to this many extra seconds of start offset, drawn at random.
    float periodOffsetRandom = 0.f;
    float _magnitude = 1.f;
    float magnitudeRandom = 0.f;
    /// The last output: wave times amplitude.
    float value = 0.f;
    /// Phase in radians.
    float i = 0.f;
    /// The amplitude in use, random extra included.
    float mag = 0.f;
    /// Base of the driven property.
    float initialValue = 0.f;
    float initialValue2 = 0.f;
    /// The driven property as last written, so motion from elsewhere can be noticed.
    float lastKnownValue = 0.f;
    float lastKnownValue2 = 0.f;

    static constexpr float _2pi = 2.f * std::numbers::pi_v<float>;
    static constexpr float _pi_2 = std::numbers::pi_v<float> / 2.f;
    static constexpr float _3pi_2 = 3.f * std::numbers::pi_v<float> / 2.f;

    static void Describe(engine::TypeInfo<SineBase>& type);

    /// Picks the start phase and amplitude (with their random extras), then lets the driver read
    /// its base value.
    void Init();
    float Magnitude() const { return _magnitude; }
    /// Sets the amplitude and draws a fresh random extra for the one in use.
    void SetMagnitude(float magnitude);
    float GetValue() const { return value; }
    /// Jumps to the fraction `x` of a cycle and applies the output at once.
    void setPase(float x);
    /// Applies the output for the current phase again.
    void _UpdateFromPhase();
    /// The wave shape at phase `x` radians, in [-1, 1].
    float WaveFunc(float x) const;

    void Wake() override;
    void Update() override;

protected:
    virtual void AfterInit() = 0;
    virtual void UpdateFromPhase(float output) = 0;
};

}  // namespace KluvBehaviour

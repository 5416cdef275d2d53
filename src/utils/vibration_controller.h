#pragma once
// The game's haptic feedback switch: remembers whether vibration is on and plays short pulses only
// while it is on and the audio settings allow shaking.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/platform/system.h"
#include "utils/singleton.h"

namespace KluvNative::Vibrations {

/// The haptic kinds, in the haptics layer's order; the controller's own pulse is LightImpact.
enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class VibrationController : public KluvUtils::SingletonBehaviour<VibrationController> {
public:
    static constexpr const char* kVibrateKey = "_ctrl_vibrate";
    static constexpr const char* kShakeKey = "_can_play_shake";

    /// The switch, a copy of the saved value.
    bool canVibrate = true;

    /// Whether the device's light impact is worth playing (older iPhones and iPads lack it).
    bool IsSupportLightVibrate() const;
    static bool IsSupportLightVibrate(std::string_view deviceModel);
    void SetVibrate(bool enable);
    void Impact();
    void Haptic(HapticTypes kind);
    /// Impact after `seconds`, as a delayed call by name on this component.
    void DelayImpact(float seconds);
    /// After `delay`, one impact each `interval` until the intervals cover `duration`.
    /// A non-positive or non-finite interval plays nothing.
    void ImpactSustain(float interval, float duration, float delay);
    void Init() {}

    /// What the controller starts when it wakes (the desktop rumble by default). Tests and the
    /// platform layer install their own; an empty function restores the default.
    using HapticsFactory = std::function<std::unique_ptr<engine::Haptics>()>;
    static void SetHapticsFactory(HapticsFactory factory);
    /// The device model name; empty (not an Apple device) by default.
    static void SetDeviceModelSource(std::function<std::string()> source);
    /// Whether the audio settings allow shaking. The audio manager installs its own switch; until
    /// then the saved "_can_play_shake" (1 on, missing means on) decides.
    static void SetShakeGate(std::function<bool()> gate);

    engine::Haptics* HapticsDevice() const { return haptics_.get(); }

    static void Describe(engine::TypeInfo<VibrationController>& type);

protected:
    void Wake() override;
    void OnDestroy() override;

private:
    bool MayPlay() const;
    engine::Routine Sustain(float interval, float duration, float delay);

    std::unique_ptr<engine::Haptics> haptics_;
};

/// Milliseconds of the pulse that stands for each kind on a plain rumble device.
int PulseMilliseconds(HapticTypes kind);

}  // namespace KluvNative::Vibrations

/*
 * Plays short haptic pulses while both the saved switch and the shake setting allow it. Wake
 * creates the device and loads the switch, so nothing plays before it has run. Impact, the delayed
 * call and the sustained routine all end in Haptic, which asks MayPlay at each pulse; switching
 * vibration off therefore silences pulses already scheduled. The installed functions are shared by
 * the whole process: the factory is read in Wake and must be set earlier, while the model source
 * and shake gate are read at each use.
 */
#include "utils/vibration_controller.h"

#include <charconv>
#include <cmath>

#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"

namespace KluvNative::Vibrations {
namespace {

// A function-local static is built on first use, so a setter works even when called during static
// initialisation.
VibrationController::HapticsFactory& Factory() {
    static VibrationController::HapticsFactory factory;
    return factory;
}
std::function<std::string()>& ModelSource() {
    static std::function<std::string()> source;
    return source;
}
std::function<bool()>& ShakeGate() {
    static std::function<bool()> gate;
    return gate;
}

engine::PreferenceStore* Prefs() {
    return engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr;
}

/// A whole number with optional sign and surrounding blanks; 0 when the text is none.
int WholeNumberOrZero(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "9x" gives 0, not 9, and so does a number too large for
    // int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

}  // namespace

int PulseMilliseconds(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::Selection:
            return 10;
        case HapticTypes::Success:
            return 30;
        case HapticTypes::Warning:
            return 40;
        case HapticTypes::Failure:
            return 60;
        case HapticTypes::LightImpact:
            return 15;
        case HapticTypes::MediumImpact:
            return 25;
        case HapticTypes::HeavyImpact:
            return 40;
    }
    return 0;
}

void VibrationController::SetHapticsFactory(HapticsFactory factory) { Factory() = std::move(factory); }
void VibrationController::SetDeviceModelSource(std::function<std::string()> source) {
    ModelSource() = std::move(source);
}
void VibrationController::SetShakeGate(std::function<bool()> gate) { ShakeGate() = std::move(gate); }

void VibrationController::Describe(engine::TypeInfo<VibrationController>& type) {
    // These strings are what calls by name look up; DelayImpact relies on "Impact" being among
    // them.
    type.Field("canVibrate", &VibrationController::canVibrate)
        .Method("Impact", &VibrationController::Impact)
        .Method("Init", &VibrationController::Init)
        .Method("SetVibrate", &VibrationController::SetVibrate)
        .Method("DelayImpact", &VibrationController::DelayImpact);
}

void VibrationController::Wake() {
    // The delayed impact is a call by name, which needs the type described.
    engine::TypeRegistry::Register<VibrationController>("VibrationController");
    haptics_ = Factory() ? Factory()() : std::make_unique<engine::SdlHaptics>();
    if (engine::PreferenceStore* prefs = Prefs()) {
        // Device support only decides the first saved value; after that the stored choice wins.
        // Without a store, canVibrate keeps its initial true.
        if (!prefs->HasKey(kVibrateKey)) prefs->SetInt(kVibrateKey, IsSupportLightVibrate() ? 1 : 0);
        canVibrate = prefs->GetInt(kVibrateKey, 1) == 1;
    }
}

void VibrationController::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    // With the device gone MayPlay answers false, so a late call plays nothing.
    haptics_.reset();
}

bool VibrationController::IsSupportLightVibrate() const {
    return IsSupportLightVibrate(ModelSource() ? ModelSource()() : std::string());
}

bool VibrationController::IsSupportLightVibrate(std::string_view model) {
    if (model.find("iPad") != std::string_view::npos) return false;
    if (model.find("iPhone") == std::string_view::npos) return true;
    std::string generation(model.substr(0, model.find(',')));
    for (size_t at; (at = generation.find("iPhone")) != std::string::npos;) generation.erase(at, 6);
    // "iPhone10,3" is cut to "iPhone10", then "10", and passes; "iPhone8,1" gives 8 and fails. A
    // name without a number counts as 0 and fails as well.
    return WholeNumberOrZero(generation) >= 9;
}

void VibrationController::SetVibrate(bool enable) {
    canVibrate = enable;
    // Without a store the change lasts only as long as this object.
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt(kVibrateKey, enable ? 1 : 0);
}

bool VibrationController::MayPlay() const {
    if (!canVibrate || !haptics_) return false;
    if (ShakeGate()) return ShakeGate()();
    engine::PreferenceStore* prefs = Prefs();
    // No store counts as permission.
    return !prefs || prefs->GetInt(kShakeKey, 1) == 1;
}

void VibrationController::Impact() { Haptic(HapticTypes::LightImpact); }

void VibrationController::Haptic(HapticTypes kind) {
    if (MayPlay()) haptics_->Vibrate(PulseMilliseconds(kind));
}

void VibrationController::DelayImpact(float seconds) {
    if (!std::isfinite(seconds)) return;
    Invoke("Impact", seconds);
}

void VibrationController::ImpactSustain(float interval, float duration, float delay) {
    // The negated test also refuses NaN. An interval of 0 or an infinite duration would keep
    // Sustain's loop from ending.
    if (!(interval > 0) || !std::isfinite(interval) || !std::isfinite(duration) || !std::isfinite(delay))
        return;
    StartRoutine(Sustain(interval, duration, delay));
}

engine::Routine VibrationController::Sustain(float interval, float duration, float delay) {
    // Each impact waits for its own moment from the start, so frame steps do not add up.
    const double first = engine::Scheduler::Current().Time() + delay;
    co_await engine::Seconds(delay);
    int count = 0;
    // The first impact comes one interval after the delay. Interval 0.5 and duration 1.2 leave
    // 1.2, 0.7 and 0.2, so three impacts fall at 0.5, 1.0 and 1.5 seconds.
    for (float left = duration; left > 0; left -= interval) {
        ++count;
        // Waits only for what remains: if the first impact came at 0.52, the second wait is 0.48.
        co_await engine::Seconds(first + count * static_cast<double>(interval) -
                                 engine::Scheduler::Current().Time());
        Impact();
    }
}

}  // namespace KluvNative::Vibrations

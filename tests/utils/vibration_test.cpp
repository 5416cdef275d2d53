#include "utils/vibration_controller.h"

#include <gtest/gtest.h>

#include "kit_engine_fixture.h"

namespace KluvNative::Vibrations {
namespace {

struct PulseLog {
    std::vector<std::pair<double, int>> pulses;  // time, milliseconds
    int released = 0;
};

// Holds a reference to the log and writes to it even while being destroyed, so the log must
// outlive it. A pulse needs a running engine to read the time from.
class RecordingHaptics final : public engine::Haptics {
public:
    explicit RecordingHaptics(PulseLog& log) : log_(log) {}
    ~RecordingHaptics() override { ++log_.released; }
    void Vibrate(int milliseconds) override {
        log_.pulses.emplace_back(engine::Engine::Current().GetTime().time, milliseconds);
    }
    void Cancel() override {}

private:
    PulseLog& log_;
};

class VibrationTest : public KluvUtils::KitEngineTest {
protected:
    VibrationTest() {
        VibrationController::SetHapticsFactory([this] { return std::make_unique<RecordingHaptics>(log); });
    }
    ~VibrationTest() override {
        // Must come first and here: the log is a member of this class and is already gone when the
        // base destructor runs. The hooks are static, so they are cleared to keep them from
        // reaching the next test.
        StopEngine();
        VibrationController::SetHapticsFactory({});
        VibrationController::SetDeviceModelSource({});
        VibrationController::SetShakeGate({});
    }
    VibrationController& Start() {
        StartEngine();
        return VibrationController::Instance();
    }
    PulseLog log;
};

TEST_F(VibrationTest, FirstStartStoresTheDeviceAnswerAndReadsItBack) {
    struct Case {
        const char* model;
        int stored;
    };
    for (auto [model, stored] : {Case{"Pixel 7", 1},
                                 {"", 1},
                                 {"iPad8,1", 0},
                                 {"iPhone8,1", 0},
                                 {"iPhone9,1", 1},
                                 {"iPhone12,3", 1},
                                 {"iPhone", 0},
                                 {"iPhoneX", 0}}) {
        // Without this the answer stored in the previous round would win over the new model.
        prefs->DeleteAll();
        VibrationController::SetDeviceModelSource([m = std::string(model)] { return m; });
        VibrationController& controller = Start();
        // The default of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(prefs->GetInt("_ctrl_vibrate", -1), stored) << model;
        EXPECT_EQ(controller.canVibrate, stored == 1) << model;
        StopEngine();
    }
}

TEST_F(VibrationTest, SavedSwitchWinsOverTheDeviceAndSetVibrateSavesAtOnce) {
    prefs->SetInt("_ctrl_vibrate", 0);
    VibrationController& controller = Start();
    EXPECT_FALSE(controller.canVibrate);
    controller.Impact();
    EXPECT_TRUE(log.pulses.empty());
    controller.SetVibrate(true);
    EXPECT_EQ(prefs->GetInt("_ctrl_vibrate"), 1);
    controller.Impact();
    ASSERT_EQ(log.pulses.size(), 1u);
    EXPECT_EQ(log.pulses[0].second, PulseMilliseconds(HapticTypes::LightImpact));
    controller.SetVibrate(false);
    EXPECT_EQ(prefs->GetInt("_ctrl_vibrate"), 0);
}

TEST_F(VibrationTest, ShakingOffInTheAudioSettingsSilencesImpactAndHaptic) {
    VibrationController& controller = Start();
    // Set after the controller has started, so this also shows that the saved value is read at the
    // time of the impact.
    prefs->SetInt("_can_play_shake", 0);
    controller.Impact();
    controller.Haptic(HapticTypes::HeavyImpact);
    EXPECT_TRUE(log.pulses.empty());
    prefs->SetInt("_can_play_shake", 1);
    controller.Haptic(HapticTypes::HeavyImpact);
    EXPECT_EQ(log.pulses.size(), 1u);
    // The audio manager's own switch, once installed, decides instead of the saved value.
    bool allowed = false;
    VibrationController::SetShakeGate([&] { return allowed; });
    // The saved value is still 1 here, so silence can only come from the gate.
    controller.Impact();
    EXPECT_EQ(log.pulses.size(), 1u);
    allowed = true;
    controller.Impact();
    EXPECT_EQ(log.pulses.size(), 2u);
}

// A sustained impact waits one interval before each pulse and starts another wait while the
// duration has not run out. With 0.3 s over 1 s, the wait begun at 0.9 still ends in a pulse at
// 1.2. A duration of 0, or an interval of 0 or less, gives no pulses.
TEST_F(VibrationTest, DelayedAndSustainedImpactsComeOnTime) {
    struct Case {
        float interval, duration, delay;
        std::vector<double> times;
    };
    const std::vector<Case> cases = {
        {0.5f, 0.f, 1.f, {}},          {0.5f, 1.f, 0.f, {0.5, 1.0}}, {0.3f, 1.f, 0.f, {0.3, 0.6, 0.9, 1.2}},
        {0.5f, 1.f, 0.5f, {1.0, 1.5}}, {0.f, 1.f, 0.f, {}},          {-1.f, 1.f, 0.f, {}},
    };
    VibrationController& controller = Start();
    for (const auto& c : cases) {
        log.pulses.clear();
        const double start = engine->GetTime().time;
        controller.ImpactSustain(c.interval, c.duration, c.delay);
        Seconds(3);
        ASSERT_EQ(log.pulses.size(), c.times.size()) << c.interval << " " << c.duration << " " << c.delay;
        // A pulse lands on the first frame at or after its due time, up to 1/60 s late. The check
        // is centred half a frame late and allows 0.6 of a frame either way.
        for (size_t i = 0; i < c.times.size(); ++i)
            EXPECT_NEAR(log.pulses[i].first - start, c.times[i] + 0.5 / 60, 0.6 / 60) << i;
    }
    log.pulses.clear();
    const double start = engine->GetTime().time;
    controller.DelayImpact(0.4f);
    Seconds(1);
    ASSERT_EQ(log.pulses.size(), 1u);
    EXPECT_NEAR(log.pulses[0].first - start, 0.4 + 0.5 / 60, 0.6 / 60);
}

TEST_F(VibrationTest, PendingImpactsEndWithTheComponentAndTheHapticsAreReleased) {
    VibrationController& controller = Start();
    controller.DelayImpact(0.5f);
    controller.ImpactSustain(0.2f, 2.f, 0.f);
    // By now the pulse due at 0.2 s has come, while the next one at 0.4 s and the delayed one at
    // 0.5 s are pending.
    Seconds(0.3);
    const size_t before = log.pulses.size();
    EXPECT_EQ(before, 1u);
    engine::DestroyImmediate(controller.GetNode());
    EXPECT_EQ(log.released, 1);
    Seconds(2);
    EXPECT_EQ(log.pulses.size(), before);
    EXPECT_FALSE(VibrationController::Exists());
}

}  // namespace
}  // namespace KluvNative::Vibrations

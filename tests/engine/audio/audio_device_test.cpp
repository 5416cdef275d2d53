// Devices without sound: no card must mean silence with everything still working.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_test_support.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

using namespace audio_test;

struct LogCapture {
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    }
    ~LogCapture() { Log::SetSink({}); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// Every output that is not a loopback must accept the whole interface, and its clocks must let
// clips play, loop, pause and finish just as they would be heard.
void ExerciseWithoutListening(AudioDevice& device) {
    auto clip = Sine(441, 0.5);
    auto music = device.CreateSource();
    music->SetClip(clip);
    music->SetLoop(true);
    music->SetVolume(0.7f);
    music->SetPitch(1.5f);
    music->Play();
    device.PlayOneShot(clip, 0.5f, 2.f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(device.Effects().OneShotsPlaying(), 1);
    for (int i = 0; i < 60; ++i) device.Update(1.0 / 60);  // a second: one-shot done, loop wrapped
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(device.Effects().OneShotsPlaying(), 0);
    EXPECT_LT(music->Time(), clip->Length());
    music->Pause();
    EXPECT_TRUE(music->IsPaused());
    music->Resume();
    music->SetLoop(false);
    for (int i = 0; i < 60; ++i) device.Update(1.0 / 60);
    EXPECT_FALSE(music->IsPlaying()) << "finished once looping was switched off";
    std::vector<float> out(256, 1.f);
    device.RenderLoopback(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(Rms(out), 0) << "rendering elsewhere than on a loopback gives silence";
}

TEST(AudioDeviceTest, DefaultOutputWorksWithNoSoundCard) {
    // ctest runs with ALSOFT_DRIVERS=null: the library then offers only an output that plays nowhere.
    auto device = AudioDevice::OpenDefault();
    ASSERT_NE(device, nullptr);
    EXPECT_NE(device->Output(), AudioOutput::Loopback);
    if (device->IsSilent()) return ExerciseWithoutListening(*device);
    // A real output keeps its own clock, so only check that nothing fails.
    auto source = device->CreateSource();
    source->SetClip(Sine(441, 0.2));
    source->Play();
    device->PlayOneShot(Sine(882, 0.1));
    device->Update(0.016);
    source->FadeTo(0, 0.01, AfterFade::Stop);
    device->Update(0.02);
    EXPECT_FALSE(source->IsClipActive());
}

TEST(AudioDeviceTest, MissingOutputBecomesSilentWithOneInfoLine) {
    LogCapture log;
    auto device = AudioDevice::OpenNamed("no such sound card");
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsSilent());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Info);
    EXPECT_NE(log.lines[0].second.find("silent"), std::string::npos) << log.lines[0].second;
    ExerciseWithoutListening(*device);
    EXPECT_EQ(log.lines.size(), 1u) << "playing silently logs nothing more";
}

TEST(AudioDeviceTest, SilentDeviceKeepsTimeLikeARealOne) {
    ExerciseWithoutListening(*AudioDevice::OpenSilent());
}

TEST(AudioDeviceTest, FadeMovesVolumeOverUpdatesAndPlayCancelsAPendingStop) {
    auto device = AudioDevice::OpenSilent();
    auto source = device->CreateSource();
    source->SetClip(Sine(441, 5.0));
    source->Play();
    source->FadeTo(0.f, 1.0, AfterFade::Stop);
    device->Update(0.25);
    EXPECT_FLOAT_EQ(source->Volume(), 0.75f);
    EXPECT_TRUE(source->IsFading());
    source->Play();  // a new start must not be cut by the old fade-out
    device->Update(1.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->IsFading());

    source->FadeTo(1.f, 0.5);
    device->Update(0.5);
    EXPECT_FLOAT_EQ(source->Volume(), 1.f);
    EXPECT_TRUE(source->IsPlaying());
    source->FadeTo(0.f, 0.5, AfterFade::Stop);
    source->SetVolume(0.4f);  // an explicit volume wins over the fade
    device->Update(1.0);
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioDeviceTest, SourcesOutlivingTheirDeviceDoNothing) {
    auto device = AudioDevice::OpenSilent();
    auto source = device->CreateSource();
    source->SetClip(Sine(441, 1.0));
    source->Play();
    device.reset();
    source->Play();
    source->PlayOneShot(Sine(441, 1.0));
    source->SetVolume(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST(AudioDeviceTest, LoopbackRejectsAnUnusableRate) {
    std::string error;
    EXPECT_EQ(AudioDevice::OpenLoopback(0, {}, &error), nullptr);
    EXPECT_NE(error.find("loopback"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine

// A small pool of voices: one-shots give way oldest first, a source's own clip never does.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_test_support.h"

namespace engine {
namespace {

using namespace audio_test;

// Runs each test twice: the parameter is false for a silent device and true for a loopback one,
// and both must share out their voices by the same rules.
class VoicePoolTest : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<AudioDevice> Open(int voices) {
        if (!GetParam()) return AudioDevice::OpenSilent({.voices = voices});
        std::string error;
        auto device = AudioDevice::OpenLoopback(kRate, {.voices = voices}, &error);
        // ASSERT_NE can't be used here, as it returns without a value, so a failed open is
        // recorded and null is handed back.
        EXPECT_NE(device, nullptr) << error;
        return device;
    }
    // Long enough that it doesn't end within these tests, so its voice comes free only by being
    // stolen or by its source going away.
    std::shared_ptr<AudioClip> clip = Sine(441, 2.0);
};

TEST_P(VoicePoolTest, ExhaustedPoolStealsTheOldestOneShot) {
    auto device = Open(4);
    ASSERT_EQ(device->VoiceCount(), 4);
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < 5; ++i) {
        sources.push_back(device->CreateSource());
        sources.back()->PlayOneShot(clip);
        device->Update(0.01);
    }
    EXPECT_EQ(device->VoicesInUse(), 4);
    EXPECT_EQ(sources[0]->OneShotsPlaying(), 0) << "the oldest gave way";
    for (int i = 1; i < 5; ++i) EXPECT_EQ(sources[static_cast<std::size_t>(i)]->OneShotsPlaying(), 1) << i;
    // Stealing also works again and again.
    sources[0]->PlayOneShot(clip);
    // The one-shot on sources[0] is now the newest, so the next to give way is the one on
    // sources[1].
    EXPECT_EQ(sources[1]->OneShotsPlaying(), 0);
    EXPECT_EQ(sources[0]->OneShotsPlaying(), 1);
}

TEST_P(VoicePoolTest, SourceClipsAreNeverStolenAndAFullPoolDropsOneShotsQuietly) {
    auto device = Open(3);
    std::vector<std::unique_ptr<AudioSource>> music;
    for (int i = 0; i < 2; ++i) {
        music.push_back(device->CreateSource());
        music.back()->SetClip(clip);
        music.back()->SetLoop(true);
        music.back()->Play();
    }
    // The loops hold two of the three voices, so each one-shot after the first has to replace the
    // one before it.
    for (int i = 0; i < 3; ++i) device->PlayOneShot(clip);
    EXPECT_EQ(device->Effects().OneShotsPlaying(), 1) << "only the one free voice is shared";
    for (auto& source : music) EXPECT_TRUE(source->IsPlaying());

    auto third = device->CreateSource();
    third->SetClip(clip);
    third->Play();  // takes the one-shot's voice
    EXPECT_TRUE(third->IsPlaying());
    EXPECT_EQ(device->Effects().OneShotsPlaying(), 0);
    device->PlayOneShot(clip);  // nothing left to steal: dropped, nothing breaks
    EXPECT_EQ(device->Effects().OneShotsPlaying(), 0);
    for (auto& source : music) EXPECT_TRUE(source->IsPlaying());
}

TEST_P(VoicePoolTest, FinishedAndDestroyedSourcesGiveTheirVoicesBack) {
    auto device = Open(2);
    auto shortClip = Sine(441, 0.05);
    device->PlayOneShot(shortClip);
    {
        auto source = device->CreateSource();
        source->SetClip(clip);
        source->Play();
        EXPECT_EQ(device->VoicesInUse(), 2);
    }
    // A loopback clip moves on only as it is rendered, so 0.1 s is drawn to get past the 0.05 s
    // clip. The silent device needs only the update.
    if (GetParam()) {
        std::vector<float> out(static_cast<std::size_t>(0.1 * kRate));
        device->RenderLoopback(out.data(), static_cast<int>(out.size()));
    }
    device->Update(0.1);
    EXPECT_EQ(device->VoicesInUse(), 0);
}

INSTANTIATE_TEST_SUITE_P(SilentAndLoopback, VoicePoolTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Loopback" : "Silent"; });

}  // namespace
}  // namespace engine

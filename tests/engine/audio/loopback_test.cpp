// What a player would hear, rendered through a loopback device.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_test_support.h"

namespace engine {
namespace {

using namespace audio_test;

// Each test gets its own fixture and so a fresh loopback device with default settings, which means
// voices and one-shots left by one test are never counted in another.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        device = AudioDevice::OpenLoopback(kRate, {}, &error);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // device without checking it.
        ASSERT_NE(device, nullptr) << error;
    }
    std::unique_ptr<AudioDevice> device;
};

TEST_F(LoopbackTest, PlayedClipIsHeardAtItsPitchAndPitchScalesIt) {
    // The clip must outlast the fastest case: 0.2 s rendered at pitch 2 uses up 0.4 s of its 0.5
    // s.
    auto clip = Sine(441, 0.5);
    struct Case {
        float pitch;
        double hz;
    };
    for (auto [pitch, hz] : {Case{1.f, 441}, {2.f, 882}, {0.5f, 220.5}}) {
        auto source = device->CreateSource();
        source->SetClip(clip);
        source->SetPitch(pitch);
        source->Play();
        const auto out = Render(*device, 0.2);
        EXPECT_GT(Rms(out), 0.1) << pitch;
        // A pure tone crosses zero twice a cycle, so 441 Hz should give 882 crossings a second.
        // The first 2000 samples are left out as the start of the sound. One crossing in the
        // remaining 6820 samples is worth about 6.5 a second, so at pitch 0.5 the 3% tolerance
        // allows for only two miscounted crossings.
        EXPECT_NEAR(CrossingsPerSecond(out, 2000, out.size()), 2 * hz, 2 * hz * 0.03) << pitch;
        source->Stop();
    }
}

TEST_F(LoopbackTest, VolumeScalesLoudnessAndZeroOrMuteIsSilent) {
    // The whole test renders 0.1 + 3 * 0.15 = 0.55 s, so this one-second clip never runs out and
    // silence can only come from volume or mute.
    auto clip = Sine(441, 1.0);
    auto source = device->CreateSource();
    source->SetClip(clip);
    source->Play();
    const double full = Rms(Render(*device, 0.1), 1000);
    struct Case {
        float volume;
        bool muted;
        double ratio;
    };
    // The muted case keeps the volume at 1, so only the mute can explain its silence.
    for (auto [volume, muted, ratio] : {Case{0.5f, false, 0.5}, {0.f, false, 0.0}, {1.f, true, 0.0}}) {
        source->SetVolume(volume);
        source->SetMuted(muted);
        Render(*device, 0.05);  // let the gain settle
        const double rms = Rms(Render(*device, 0.1));
        EXPECT_NEAR(rms / full, ratio, 0.02) << volume << " muted " << muted;
    }
}

TEST_F(LoopbackTest, OneShotsOverlapAndFinish) {
    // The tones differ in frequency so that their product averages out over the window. Two copies
    // of one tone in step would add up to twice the level, not 1.41 times.
    auto low = Sine(300, 0.2), high = Sine(1210, 0.2);
    device->PlayOneShot(low, 0.5f);
    // Rendering 0.3 s lets this 0.2 s clip finish before the pair starts. Samples 1000 to 8000 lie
    // inside its 8820 samples.
    const double alone = Rms(Render(*device, 0.3), 1000, 8000);
    device->PlayOneShot(low, 0.5f);
    device->PlayOneShot(high, 0.5f);
    EXPECT_EQ(device->Effects().OneShotsPlaying(), 2);
    const auto out = Render(*device, 0.4);
    // Two unrelated tones of one level add up to the square root of two times one of them.
    EXPECT_NEAR(Rms(out, 1000, 8000) / alone, std::sqrt(2.0), 0.1);
    EXPECT_LT(Rms(out, static_cast<std::size_t>(0.25 * kRate)), 1e-4) << "silent after the clips end";
    EXPECT_EQ(device->Effects().OneShotsPlaying(), 0);
    // Finished one-shots must hand their voices back without being stopped; Render updates the
    // device after each block.
    EXPECT_EQ(device->VoicesInUse(), 0);
}

TEST_F(LoopbackTest, ClipWithoutLoopStopsAtItsEnd) {
    auto source = device->CreateSource();
    source->SetClip(Sine(441, 0.25));
    source->Play();
    const auto out = Render(*device, 0.5);
    // The two windows leave 0.05 s on either side of the clip's end at 0.25 s, so the test doesn't
    // depend on the exact sample where it stops.
    EXPECT_GT(Rms(out, 0, static_cast<std::size_t>(0.2 * kRate)), 0.1);
    EXPECT_LT(Rms(out, static_cast<std::size_t>(0.3 * kRate)), 1e-4);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

// The output one loop length later must repeat exactly: a gap, a restart or a jump at the loop
// point would break the repetition. Both a clip held whole and a streamed one are checked.
TEST_F(LoopbackTest, LoopingClipContinuesItsWaveformPastTheEnd) {
    // 0.3 s of two tones that fit the length whole, so the clip itself joins smoothly.
    const int frames = static_cast<int>(0.3 * kRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Here t runs from 0 to 1 over the clip, so 100 and 37 are cycles per clip, about 333 and
        // 123 Hz.
        const double t = double(i) / frames;
        samples[static_cast<std::size_t>(i)] = static_cast<float>(
            0.3 * std::sin(2 * std::numbers::pi * 100 * t) + 0.2 * std::sin(2 * std::numbers::pi * 37 * t));
    }
    auto clip = AudioClip::FromFloatSamples(samples, 1, kRate, "loop");
    // At 0.3 s the clip is under the first limit and held whole, and over the second and streamed.
    for (double streamLongerThan : {10.0, 0.1}) {
        std::string error;
        auto loopback =
            AudioDevice::OpenLoopback(kRate, {.voices = 4, .streamLongerThan = streamLongerThan}, &error);
        ASSERT_NE(loopback, nullptr) << error;
        auto source = loopback->CreateSource();
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        const auto out = Render(*loopback, 1.3);
        EXPECT_TRUE(source->IsPlaying()) << streamLongerThan;
        float worst = 0;
        for (std::size_t i = 2000; i + frames < out.size(); ++i)
            worst = std::max(worst, std::abs(out[i + frames] - out[i]));
        EXPECT_LT(worst, 2e-3) << "streamed above " << streamLongerThan << " s";
        // Silence would also repeat exactly and pass the check above, so the output must be shown
        // to have sound.
        EXPECT_GT(Rms(out, out.size() - 4000), 0.05) << "still sounding after four loops";
        EXPECT_GE(source->Time(), 0);
        EXPECT_LT(source->Time(), clip->Length());
    }
}

TEST_F(LoopbackTest, StreamedClipPlaysToItsEndAndKeepsTime) {
    std::string error;
    auto loopback = AudioDevice::OpenLoopback(kRate, {.voices = 4, .streamLongerThan = 0.1}, &error);
    ASSERT_NE(loopback, nullptr) << error;
    auto source = loopback->CreateSource();
    source->SetClip(Sine(441, 0.7));
    source->Play();
    // This leaves 0.3 s of the 0.7 s clip, so the next render must sound until about 0.3 s and
    // then fall silent.
    Render(*loopback, 0.4);
    EXPECT_NEAR(source->Time(), 0.4, 0.03);
    const auto rest = Render(*loopback, 0.5);
    EXPECT_GT(Rms(rest, 0, static_cast<std::size_t>(0.25 * kRate)), 0.1);
    EXPECT_LT(Rms(rest, static_cast<std::size_t>(0.35 * kRate)), 1e-4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(LoopbackTest, PauseHoldsTheClipAndResumeGoesOn) {
    auto source = device->CreateSource();
    source->SetClip(Sine(441, 1.0));
    source->Play();
    Render(*device, 0.2);
    source->Pause();
    const double pausedAt = source->Time();
    const auto paused = Render(*device, 0.3);
    EXPECT_LT(Rms(paused, 500), 1e-4);
    // The comparison is exact because a paused clip's position must not move at all, however much
    // is rendered.
    EXPECT_DOUBLE_EQ(source->Time(), pausedAt);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    EXPECT_GT(Rms(Render(*device, 0.1), 500), 0.1);
    EXPECT_NEAR(source->Time(), pausedAt + 0.1, 0.03);
}

TEST_F(LoopbackTest, FadeOutLowersTheSoundThenStops) {
    auto source = device->CreateSource();
    source->SetClip(Sine(441, 2.0));
    // With looping on, the source can't end by itself, so the stop must come from the fade.
    source->SetLoop(true);
    source->Play();
    Render(*device, 0.1);
    source->FadeTo(0, 0.5, AfterFade::Stop);
    const auto out = Render(*device, 0.6);
    const std::size_t tenth = kRate / 10;
    // Over the 0.5 s fade from volume 1, the three compared windows average about 0.9, 0.5 and 0.1
    // of full volume.
    EXPECT_GT(Rms(out, 0, tenth), Rms(out, 2 * tenth, 3 * tenth));
    EXPECT_GT(Rms(out, 2 * tenth, 3 * tenth), Rms(out, 4 * tenth, 5 * tenth));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 0);
}

}  // namespace
}  // namespace engine

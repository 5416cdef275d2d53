/*
 * Checks that a SoundSource component on a scene node is heard, muted and stopped through a
 * loopback device. Energy renders a number of frames and returns their summed squares, so each
 * call also moves the playback on. The test therefore renders and discards some frames after each
 * change before it measures again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../scene/scene_fixture.h"
#include "engine/audio/audio_system.h"

namespace engine {
namespace {

class SoundSourceTest : public SceneTest {
protected:
    SoundSourceTest() : device(AudioDevice::OpenLoopback(44100)), system(*device) {
        TypeRegistry::Register<SoundSource>("SoundSource");
        // A quarter of a second is 11025 samples; the test renders 10554 in all, so the final
        // silence isn't just the clip running out.
        std::vector<int16_t> tone(44100 / 4);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = int16_t(8000 * std::sin(i * 2 * 3.14159 * 440 / 44100));
        clip = AudioClip::FromSamples(tone, 1, 44100, "tone");
    }
    float Energy(int frames) {
        std::vector<float> out(frames);
        device->RenderLoopback(out.data(), frames);
        float sum = 0;
        for (float s : out) sum += s * s;
        return sum;
    }
    // Must stay declared before system, whose constructor takes a reference to the opened device;
    // members are built in this order and destroyed in reverse.
    std::unique_ptr<AudioDevice> device;
    AudioSystem system;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(SoundSourceTest, PlaysItsClipFollowsVolumeAndStopsWithItsNode) {
    ASSERT_TRUE(clip);
    Node* node = Node::Create("speaker");
    auto* source = node->AddComponent<SoundSource>();
    source->SetClip(clip);
    source->Play();
    EXPECT_GT(Energy(2048), 1.f);
    source->SetMute(true);
    Energy(2205);  // OpenAL ramps the gain over a few milliseconds
    EXPECT_LT(Energy(2048), 1e-6f);
    source->SetMute(false);
    node->SetActive(false);  // disabling stops it
    Energy(2205);
    EXPECT_LT(Energy(2048), 1e-6f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine

// What the player hears from the music and effect manager, rendered through a loopback device.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/audio_manager.h"
#include "app/audio_source_ctrl.h"
#include "app/e_audio_type.h"
#include "engine/audio/audio_system.h"
#include "utils/kit_engine_fixture.h"

namespace {

constexpr int kRate = 44100;
// 44100 / 60 gives 735 samples, the share of one frame at 60 frames a second.
constexpr int kBlock = kRate / 60;  // one frame of sound

// Renders the sound into memory, so the tests can measure loudness as well as look at the
// manager's flags. SetUp writes the clips and opens the device, a test may then set preferences,
// and Start brings up the engine and the manager.
class AudioManagerTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override {
        // The lengths matter: a wait of 0.4 seconds outlives the 0.3 second beep, and the short
        // tick leaves silence between two plays that are half a second apart.
        WriteSine("audio/se/beep", 440, 0.3);
        WriteSine("audio/se/tick", 660, 0.05);
        WriteSine("audio/se/gd_one", 550, 0.3);
        WriteSine("audio/se/gd_two", 330, 0.3);
        WriteSine("audio/bgm/home", 220, 2.0);
        WriteSine("audio/bgm/game", 260, 2.0);
        std::string error;
        device = engine::AudioDevice::OpenLoopback(kRate, {}, &error);
        ASSERT_NE(device, nullptr) << error;
    }
    void TearDown() override {
        // The audio system goes first, while the engine is still running; the device it was built
        // on is released after both.
        audio.reset();
        StopEngine();
    }

    // Kept apart from SetUp so that a test can fill the preference store first, and so that it can
    // be called again after StopEngine. The audio resource types are registered before the manager
    // is fetched and asked for clips.
    void Start() {
        StartEngine();
        engine::RegisterAudioResources(*resources);
        audio = std::make_unique<engine::AudioSystem>(*device);
        manager = &AudioManager::Instance();
    }

    // Writes a mono sine with an amplitude of 0.2. Two plays that overlap in step reach 0.4, well
    // below full scale, so their loudness doubles without clipping.
    void WriteSine(const std::string& path, double hz, double seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * kRate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * double(i) / kRate));
        auto clip = engine::AudioClip::FromFloatSamples(samples, 1, kRate);
        std::filesystem::create_directories((root / path).parent_path());
        std::string error;
        ASSERT_TRUE(clip->SaveWav(root / (path + ".wav"), &error)) << error;
    }

    /// Runs frames, rendering each frame's sound; the loudness of every frame.
    std::vector<double> Listen(double seconds) {
        std::vector<double> levels;
        std::vector<float> block(kBlock);
        // The small margin absorbs rounding in the summed steps. For 0.1 seconds six frames are
        // wanted, and without it a sum just below 0.1 would add a seventh.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            // Time and the engine move on before the sound is rendered, so a block is heard after
            // the changes its frame has made.
            clock.Advance(1.0 / 60);
            engine->Frame(1.0 / 60, false);
            device->RenderLoopback(block.data(), kBlock);
            double sum = 0;
            for (float x : block) sum += double(x) * x;
            // This is the root mean square. A sine of amplitude 0.2 comes to about 0.14 before any
            // volume is applied, well above the 0.05 that the tests take as audible.
            levels.push_back(std::sqrt(sum / kBlock));
        }
        return levels;
    }
    /// The loudness over the frames after the first (which may start mid-block).
    double Level(double seconds = 0.1) {
        // Measuring also moves time on: the default of 0.1 seconds runs six frames and averages
        // the last five. The waits in the tests have to count this time too.
        auto levels = Listen(seconds);
        double sum = 0;
        for (size_t i = 1; i < levels.size(); ++i) sum += levels[i];
        // With a single frame nothing is left to average, and the result is 0 instead of a
        // division by zero.
        return levels.size() > 1 ? sum / double(levels.size() - 1) : 0;
    }
    /// How many times sound started after a silent frame.
    static int Onsets(const std::vector<double>& levels) {
        int count = 0;
        bool sounding = false;
        for (double level : levels) {
            // A start is a step from 0.01 or less to more than that, so a sound that spans several
            // frames counts once. Levels of 0, 0.1, 0.1, 0, 0.1 give 2.
            const bool now = level > 0.01;
            if (now && !sounding) ++count;
            sounding = now;
        }
        return count;
    }

    // Declared before the audio system, so that it is destroyed after the system that was built on
    // it.
    std::unique_ptr<engine::AudioDevice> device;
    std::unique_ptr<engine::AudioSystem> audio;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, SwitchesStartFromThePreferenceStore) {
    prefs->SetInt(AudioManager::kMusicKey, 0);
    prefs->SetInt(AudioManager::kSoundKey, 0);
    prefs->SetInt(AudioManager::kShakeKey, 2);  // anything but 1 is off
    Start();
    EXPECT_FALSE(manager->canPlayMusic);
    EXPECT_FALSE(manager->canPlaySound);
    EXPECT_FALSE(manager->canPlayerShake);
    EXPECT_TRUE(AudioSourceCtrl::IsMuteAll);
    // Both setters write 1 to the store at once, and afterwards the mute shared by the
    // AudioSourceCtrl objects is lifted.
    manager->SetSoundOpen(true);
    manager->SetMusicOpen(true);
    EXPECT_EQ(prefs->GetInt(AudioManager::kSoundKey), 1);
    EXPECT_EQ(prefs->GetInt(AudioManager::kMusicKey), 1);
    EXPECT_FALSE(AudioSourceCtrl::IsMuteAll);
}

TEST_F(AudioManagerTest, SoundOffPlaysNothingNotEvenADelayedEffectAfterwards) {
    Start();
    manager->SetSoundOpen(false);
    // The type of the third argument picks the kind of play: true asks for a once-only play, a
    // float gives an interval in seconds.
    manager->Play("beep", 1, true);
    manager->Play("tick", 1, 0.5f);
    manager->DelayPlay(0.1f, "beep");
    EXPECT_TRUE(manager->_cacheTags.empty());
    EXPECT_TRUE(manager->_intervalTags.empty());
    // The delay of 0.1 seconds ends inside the 0.4 seconds listened to below, when sound is on
    // again. A play that had only been postponed would be heard there.
    manager->SetSoundOpen(true);
    EXPECT_LT(Level(0.4), 1e-4);
}

TEST_F(AudioManagerTest, OnceOnlyEffectPlaysOnceWithinItsLengthAndAgainAfter) {
    Start();
    manager->Play("beep");
    const double one = Level();
    ASSERT_GT(one, 0.05);
    // Level has used 0.1 seconds, so 0.5 seconds have passed in all and the first beep is over
    // before the tagged plays begin.
    Listen(0.4);
    manager->Play("beep", 1, true);
    manager->Play("beep", 1, true);
    EXPECT_NEAR(Level(), one, one * 0.1) << "the second once-only play is skipped";
    Listen(0.3);  // past the clip's length the tag is gone
    EXPECT_TRUE(manager->_cacheTags.empty());
    manager->Play("beep", 1, true);
    EXPECT_NEAR(Level(), one, one * 0.1);
    Listen(0.4);
    manager->Play("beep");
    manager->Play("beep");
    EXPECT_NEAR(Level(), 2 * one, one * 0.2) << "untagged plays overlap";
}

TEST_F(AudioManagerTest, IntervalEffectCalledEveryFramePlaysTwiceASecond) {
    Start();
    std::vector<double> levels;
    // The effect is requested in all 120 frames, which make two seconds. With an interval of 0.5
    // seconds it may start at about 0, 0.5, 1 and 1.5 seconds, hence four onsets.
    for (int frame = 0; frame < 120; ++frame) {
        manager->Play("tick", 1, 0.5f);
        levels.push_back(Listen(1.0 / 60).front());
    }
    EXPECT_EQ(Onsets(levels), 4);
}

TEST_F(AudioManagerTest, GdEffectWaitsWhileAnotherGdOnceOnlyTagLives) {
    Start();
    manager->Play("gd_one", 1, true);
    Listen(0.35);  // gd_one is over, its tag too
    // This sets the tag anew, and gd_two is requested in the same frame, while that tag is
    // certainly alive.
    manager->Play("gd_one", 1, true);
    manager->Play("gd_two", 1, 0.1f);
    EXPECT_TRUE(manager->IsPlayingGD());
    // A play that went ahead would have left an interval tag, as beep does below, so its absence
    // shows that gd_two was held back.
    EXPECT_FALSE(manager->_intervalTags.contains("gd_two"));
    manager->Play("beep", 1, 0.1f);
    EXPECT_TRUE(manager->_intervalTags.contains("beep")) << "only gd_ effects wait";
}

TEST_F(AudioManagerTest, MissingEffectIsLoggedAndSetsNoTag) {
    Start();
    manager->Play("nothing_here", 1, true);
    EXPECT_TRUE(Logged("Audio Loaded Failed:nothing_here"));
    // A tag left by the failed load would make the name count as playing although nothing sounds.
    EXPECT_TRUE(manager->_cacheTags.empty());
}

TEST_F(AudioManagerTest, MusicStartedWhilePausedOrOffStaysMutedUntilAllowed) {
    Start();
    // The pause comes before any music exists, so the piece started next has to take it over and
    // begin muted.
    manager->PauseBGM();
    manager->PlayBGM(E_AudioType::BGM_HOME);
    EXPECT_LT(Level(), 1e-4) << "paused";
    manager->RemuseBGM();
    EXPECT_GT(Level(), 0.05);
    manager->SetMusicOpen(false);
    // The piece is accepted although music is off: its name becomes current, and SetMusicOpen
    // alone makes it audible, with no second PlayBGM.
    manager->PlayBGM(E_AudioType::BGM_GAME);
    EXPECT_LT(Level(), 1e-4) << "music off";
    manager->SetMusicOpen(true);
    EXPECT_GT(Level(), 0.05);
    EXPECT_EQ(manager->curMusicName, "game");
}

TEST_F(AudioManagerTest, ResumingWhileMusicIsOffEndsThePause) {
    Start();
    manager->SetMusicOpen(false);
    manager->PauseBGM();
    // Nothing can become audible here because the switch is off, yet the pause itself must end.
    manager->RemuseBGM();
    EXPECT_FALSE(manager->IsPauseBGM());
    manager->SetMusicOpen(true);
    manager->PlayBGM(E_AudioType::BGM_HOME);
    EXPECT_GT(Level(), 0.05) << "a pause left behind would mute every later piece";
}

TEST_F(AudioManagerTest, FadingStopKeepsTheNameUntilItEndsAndSparesMusicStartedMeanwhile) {
    Start();
    manager->PlayBGM(E_AudioType::BGM_HOME);
    manager->StopBGM(true, 0.5f);
    // Half-way through the fade of 0.5 seconds, the old piece still counts as the current one.
    Listen(0.25);
    EXPECT_EQ(manager->curMusicName, "home");
    // 0.25 + 0.35 gives 0.6 seconds, past the end of the fade, so by now the name has been
    // cleared.
    Listen(0.35);
    EXPECT_EQ(manager->curMusicName, "");
    EXPECT_LT(Level(), 1e-4);

    manager->PlayBGM(E_AudioType::BGM_HOME);
    manager->StopBGM(true, 0.5f);
    // The new piece starts 0.2 seconds into the fade. The fade would have ended about 0.3 seconds
    // later, within the time that the next two steps let pass.
    Listen(0.2);
    manager->PlayBGM(E_AudioType::BGM_GAME);
    const double start = Level();
    Listen(0.5);
    EXPECT_EQ(manager->curMusicName, "game");
    EXPECT_NEAR(Level(), start, start * 0.1) << "the old fade no longer reaches the new music";
}

TEST_F(AudioManagerTest, SavedVolumesApplyFromTheStartAndChangesApplyAtOnce) {
    Start();
    manager->PlayBGM(E_AudioType::BGM_HOME);
    // The loudness of the music, and below that of the effect, is measured at the starting
    // volumes. The second run is compared with these as fractions.
    const double fullMusic = Level();
    manager->StopBGM();
    manager->Play("beep");
    const double fullEffect = Level();
    ASSERT_GT(fullMusic, 0.05);
    ASSERT_GT(fullEffect, 0.05);
    // Ends the first run in the order TearDown uses. The preference store outlives the engine, so
    // the volumes set next are there when Start runs again.
    audio.reset();
    StopEngine();

    prefs->SetFloat(AudioManager::kBgmVolumeKey, 0.25f);
    prefs->SetFloat(AudioManager::kSeVolumeKey, 0.5f);
    Start();
    manager->PlayBGM(E_AudioType::BGM_HOME);
    EXPECT_NEAR(Level(), 0.25 * fullMusic, 0.03 * fullMusic);
    manager->PauseBGM();
    manager->RemuseBGM();
    EXPECT_FLOAT_EQ(manager->volumeBGM, 0.25f) << "a pause keeps the player's volume";
    manager->SetVolumeBGM(0.5f);
    EXPECT_NEAR(Level(), 0.5 * fullMusic, 0.03 * fullMusic) << "the playing music follows at once";
    manager->StopBGM();

    manager->Play("beep");
    EXPECT_NEAR(Level(), 0.5 * fullEffect, 0.05 * fullEffect);
    Listen(0.4);
    manager->Play("beep", 1, 0.2f);
    // One frame passes so that the beep is already sounding when its volume changes. The
    // measurement after it still lies within the clip's 0.3 seconds.
    Listen(1.0 / 60);
    manager->SetVolumeSE(1);
    EXPECT_NEAR(Level(), fullEffect, 0.1 * fullEffect) << "a sounding effect follows at once";
    EXPECT_FLOAT_EQ(prefs->GetFloat(AudioManager::kSeVolumeKey), 1);

    // Volume 0 counts as sound being off: the play is refused before it can leave a tag.
    manager->SetVolumeSE(0);
    manager->Play("beep", 1, true);
    EXPECT_TRUE(manager->_cacheTags.empty()) << "no effect plays at volume 0";
}

}  // namespace

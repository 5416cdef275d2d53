/*
 * Calls the command line's entry function in-process, with real files on disk and string streams
 * in place of the console. The tests check the exit status, the text printed and the bytes left at
 * the output path. Each test works in a temporary folder of its own, made before it and deleted
 * after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "sound_synth.h"

namespace synth {
namespace {

namespace fs = std::filesystem;

class SoundSynthCliTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    int Run(std::vector<std::string> args) {
        // The streams are shared by all runs in a test, so they are emptied first; afterwards they
        // hold the text of the latest run only.
        out.str("");
        err.str("");
        return RunSoundSynth(args, out, err);
    }
    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the tool opens the file.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    // Named after the running test, so tests run side by side don't delete each other's files.
    fs::path dir =
        fs::temp_directory_path() /
        ("sound_synth_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::ostringstream out, err;
};

TEST_F(SoundSynthCliTest, WritesAMonoWavTheEngineLoads) {
    const auto recipe = Write("beep.json", R"({"voices": [{"pitch": "E5", "duration": 0.1}]})");
    const auto wav = (dir / "beep.wav").string();
    ASSERT_EQ(Run({recipe, wav}), 0) << err.str();
    EXPECT_NE(out.str().find("peak -1.0 dBFS"), std::string::npos) << out.str();
    std::string error;
    auto clip = engine::AudioClip::LoadWav(wav, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 44100);
    // The note's 0.1 s is its gate; the release follows it and accounts for the other 0.05 s.
    EXPECT_NEAR(clip->Length(), 0.15, 0.01);
    // Read before the second run, which overwrites the same path.
    std::ifstream first(wav, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(first)), {});
    ASSERT_EQ(Run({recipe, wav}), 0);
    std::ifstream second(wav, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(second)), {}), bytes)
        << "the same bytes every build";
}

TEST_F(SoundSynthCliTest, BadInputWritesNothingAndSaysWhy) {
    const auto wav = (dir / "keep.wav").string();
    // A marker: if a failing run so much as truncated the output, "old" would be gone.
    std::ofstream(wav) << "old";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const auto typo = Write("typo.json", R"({"voices": [{"pitch": "A4", "lenght": 1}]})");
    // Wrong argument counts give 2, failures after that give 1. The last recipe parses, but its
    // zero gain leaves nothing to scale, so it fails in rendering rather than loading.
    const Case cases[] = {
        {{}, 2, "usage: sound_synth RECIPE.json OUT.wav"},
        {{typo}, 2, "usage"},
        {{typo, wav}, 1, typo + ": voices[0].lenght: unknown key"},
        {{(dir / "absent.json").string(), wav}, 1, "absent.json: cannot read"},
        {{Write("quiet.json", R"({"voices": [{"gain": 0}]})"), wav}, 1, "quiet.json: renders only silence"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        std::ifstream kept(wav);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "old") << c.message;
    }
    // Here the recipe renders, and the save fails because the output's folder doesn't exist.
    const auto good = Write("good.json", R"({"voices": [{"duration": 0.1}]})");
    EXPECT_EQ(Run({good, (dir / "no" / "dir" / "x.wav").string()}), 1);
    EXPECT_NE(err.str().find("x.wav"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace synth

/*
 * Checks that AudioClip writes and reads 16-bit PCM WAV data and turns down what it cannot play.
 * The parser tests take a valid file built in memory by ValidWav, change or cut its bytes, and
 * look at the clip or the error text that comes back. A refused input gives a null clip and an
 * error naming the clip or file. Loading a malformed file also adds to the process-wide Problems
 * list, which is cleared before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// With the defaults the result is 60 bytes: a 44-byte header, then 8 frames of one 2-byte sample.
// The byte offsets used by the tests below rely on this layout.
std::vector<std::uint8_t> ValidWav(int channels = 1, int frames = 8) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
    // The index is unsigned, so the subtraction wraps for small values; the cast to 16 bits brings
    // the intended number back, -30000 for the first sample.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 1000 - 30000);
    return AudioClip::FromSamples(samples, channels, 22050)->EncodeWav();
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { Problems::Clear(); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Only named here, not created: tests that write files make it themselves, and the
    // unwritable-place test needs it absent.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("audio_clip_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AudioClipTest, SavedWavLoadsBackTheSameSamples) {
    std::filesystem::create_directories(dir);
    for (int channels : {1, 2}) {
        std::vector<std::int16_t> samples;
        for (int i = 0; i < 101 * channels; ++i)
            samples.push_back(static_cast<std::int16_t>((i * 7919) % 65536 - 32768));
        auto clip = AudioClip::FromSamples(samples, channels, 44100, "x");
        ASSERT_NE(clip, nullptr);
        const auto path = dir / ("c" + std::to_string(channels) + ".wav");
        std::string error;
        ASSERT_TRUE(clip->SaveWav(path, &error)) << error;
        auto loaded = AudioClip::LoadWav(path, &error);
        ASSERT_NE(loaded, nullptr) << error;
        EXPECT_EQ(loaded->Samples(), samples);
        EXPECT_EQ(loaded->Channels(), channels);
        EXPECT_EQ(loaded->SampleRate(), 44100);
        EXPECT_DOUBLE_EQ(loaded->Length(), 101.0 / 44100);
        EXPECT_NE(loaded->Id(), clip->Id());
    }
}

TEST_F(AudioClipTest, UnknownChunksAndOddPaddingAreSkipped) {
    auto bytes = ValidWav();
    // A three-byte chunk (padded to four) between the format and the data.
    const std::vector<std::uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 36 is where the data chunk starts. The new chunk states 3 bytes but takes 4, so a
    // parser that ignored the padding would look for the data chunk one byte too early.
    bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
    // The RIFF size leaves out its own 8-byte lead: the file is now 72 bytes, so 64.
    Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
    std::string error;
    auto clip = AudioClip::ParseWav(bytes, "listed.wav", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Frames(), 8);
}

TEST_F(AudioClipTest, MalformedHeadersGiveAnErrorNamingFileAndReason) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    };
    // Each case breaks the file in one way, so the reason shows which check caught it. Sizes near
    // 2^32 would wrap in 32-bit sums and look small. A data size of 15 is seven and a half 2-byte
    // frames. A chunk with a changed id is skipped as unknown, so losing the format chunk's id
    // makes the data come first.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "not a WAV"},
        {"no RIFF", [](auto& b) { b[0] = 'X'; }, "not a WAV"},
        {"no WAVE", [](auto& b) { b[8] = 'X'; }, "not a WAV"},
        {"RIFF size past end", [](auto& b) { Put32(b, 4, 1000); }, "truncated"},
        {"RIFF size huge", [](auto& b) { Put32(b, 4, 0xFFFFFFFFu); }, "truncated"},
        {"data size past end", [](auto& b) { Put32(b, 40, 1000); }, "truncated"},
        {"data size huge", [](auto& b) { Put32(b, 40, 0xFFFFFFF0u); }, "truncated"},
        {"fmt size huge", [](auto& b) { Put32(b, 16, 0xFFFFFFF0u); }, "truncated"},
        {"fmt too short", [](auto& b) { Put32(b, 16, 8); }, "format chunk"},
        {"float samples", [](auto& b) { Put16(b, 20, 3); }, "not PCM"},
        {"8-bit", [](auto& b) { Put16(b, 34, 8); }, "8-bit"},
        {"six channels", [](auto& b) { Put16(b, 22, 6); }, "6 channels"},
        {"zero channels", [](auto& b) { Put16(b, 22, 0); }, "0 channels"},
        {"zero rate", [](auto& b) { Put32(b, 24, 0); }, "sample rate"},
        {"byte rate wrong", [](auto& b) { Put32(b, 28, 7); }, "byte rate"},
        {"no samples", [](auto& b) { Put32(b, 40, 0); }, "no samples"},
        {"half a frame", [](auto& b) { Put32(b, 40, 15); }, "whole number"},
        {"no data chunk", [](auto& b) { b[36] = 'x'; }, "no data chunk"},
        {"no format chunk", [](auto& b) { b[12] = 'x'; }, "data chunk comes before"},
        {"only header",
         [](auto& b) {
             b.resize(12);
             // The size now covers just the 4 bytes of WAVE that remain; the old 52 would reach
             // past the end and be refused as truncated instead.
             Put32(b, 4, 4);
         },
         "no format chunk"},
    };
    for (const Case& c : cases) {
        auto bytes = ValidWav();
        c.damage(bytes);
        std::string error;
        EXPECT_EQ(AudioClip::ParseWav(bytes, "bad.wav", &error), nullptr) << c.what;
        EXPECT_EQ(error.rfind("bad.wav: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(AudioClipTest, EveryTruncationAndRandomDamageIsHandled) {
    const auto good = ValidWav(2, 16);
    // The whole file is 108 bytes and its RIFF size says 100, so every shorter cut breaks that
    // promise, even one that loses nothing but samples.
    for (std::size_t size = 0; size < good.size(); ++size) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        std::string error;
        EXPECT_EQ(AudioClip::ParseWav(cut, "cut.wav", &error), nullptr) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    // The fixed seed repeats the same damage on each run: one to four writes into the 44 header
    // bytes.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        auto bytes = good;
        for (int flips = 1 + round % 4; flips > 0; --flips)
            bytes[random() % 44] = static_cast<std::uint8_t>(random());
        std::string error;
        auto clip = AudioClip::ParseWav(bytes, "damaged.wav", &error);
        // Either a clip that holds together or an error; the sanitizers catch any stray read.
        if (clip)
            EXPECT_EQ(clip->Samples().size() % static_cast<std::size_t>(clip->Channels()), 0u);
        else
            EXPECT_FALSE(error.empty());
    }
}

TEST_F(AudioClipTest, LoadReportsBadFilesButLeavesMissingOnesToTheCaller) {
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_EQ(AudioClip::LoadWav(dir / "absent.wav", &error), nullptr);
    EXPECT_NE(error.find("absent.wav"), std::string::npos) << error;
    EXPECT_TRUE(Problems::All().empty());

    std::ofstream(dir / "junk.wav") << "this is not a sound";
    EXPECT_EQ(AudioClip::LoadWav(dir / "junk.wav", &error), nullptr);
    EXPECT_NE(error.find("junk.wav: not a WAV"), std::string::npos) << error;
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_EQ(Problems::All()[0], error);
}

TEST_F(AudioClipTest, FromSamplesRefusesWhatCannotPlay) {
    struct Case {
        std::size_t samples;
        int channels, rate;
    };
    // In turn: no samples, three samples that do not fill stereo frames, too many channels, a rate
    // too low and one too high.
    for (auto [samples, channels, rate] :
         {Case{0, 1, 44100}, {3, 2, 44100}, {4, 3, 44100}, {4, 1, 100}, {4, 1, 400000}}) {
        std::string error;
        EXPECT_EQ(AudioClip::FromSamples(std::vector<std::int16_t>(samples), channels, rate, "c", &error),
                  nullptr)
            << samples << " " << channels << " " << rate;
        EXPECT_EQ(error.rfind("c: ", 0), 0u) << error;
    }
    const float wild[] = {2.f, -2.f, std::numeric_limits<float>::quiet_NaN(), 0.5f};
    auto clip = AudioClip::FromFloatSamples(wild, 1, 44100);
    ASSERT_NE(clip, nullptr);
    // 2 and -2 are clamped to 1 and -1 and scaled by 32767, so the lowest value is -32767 rather
    // than -32768; NaN becomes silence, and 0.5 gives 16383.5, rounded to 16384.
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{32767, -32767, 0, 16384}));
}

TEST_F(AudioClipTest, SaveToAnUnwritablePlaceFailsAndLeavesNothing) {
    auto clip = AudioClip::FromSamples({1, 2, 3}, 1, 44100);
    std::string error;
    // Saving does not create missing folders, and dir itself was not made in this test, so there
    // is nowhere to put the file.
    EXPECT_FALSE(clip->SaveWav(dir / "no" / "such" / "dir.wav", &error));
    EXPECT_NE(error.find("dir.wav"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
}

}  // namespace
}  // namespace engine

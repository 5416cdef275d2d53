// Listens, by measuring, to every sound recipe the game ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "synth_test_support.h"

namespace synth {
namespace {

namespace fs = std::filesystem;
using namespace test;

// The environment variable wins over the path built into the test, so the same binary can check
// another source tree.
fs::path SoundsDir() {
    const char* root = std::getenv("TJ_SOURCE_DIR");
    return fs::path(root ? root : TJ_DEFAULT_SOURCE_DIR) / "assets" / "sounds";
}

struct Rendered {
    Recipe recipe;
    std::vector<std::int16_t> samples;
};

// Walks subfolders too and keys each result by file stem alone, the name the tests look up; the
// folder is not part of the key. A recipe that fails to load is reported and skipped, so the
// others are still rendered and checked.
std::map<std::string, Rendered> RenderAll() {
    std::map<std::string, Rendered> all;
    for (const auto& entry : fs::recursive_directory_iterator(SoundsDir())) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        auto recipe = LoadRecipe(entry.path(), &error);
        EXPECT_TRUE(recipe) << error;
        if (!recipe) continue;
        auto samples = Synthesise(*recipe, &error);
        EXPECT_FALSE(samples.empty()) << entry.path() << ": " << error;
        all[entry.path().stem().string()] = {*recipe, std::move(samples)};
    }
    return all;
}

// Checks each rendered recipe against the same limits, then checks its ends by kind: a tune has to
// join its own start, while an effect has to begin and finish near zero.
TEST(SoundAssetsTest, EveryRecipeIsAudibleUnclippedAndCentred) {
    const auto all = RenderAll();
    for (const char* needed : {"click", "toggle", "slider_tick", "pop", "close"})
        EXPECT_TRUE(all.contains(needed)) << needed << ".json is missing";
    for (const auto& [name, sound] : all) {
        const Measures m = Measure(sound.samples);
        EXPECT_LE(m.peakDb, kMaxPeakDb) << name;
        EXPECT_GT(m.rmsDb, -40) << name << " is nearly silent";
        EXPECT_LT(std::abs(m.dcOffset), 0.002) << name << " sits off centre";
        if (sound.recipe.tune) {
            // The step from last sample to first may be as large as the steep parts of the
            // waveform itself, but no larger; a bigger jump would stand out on every pass.
            const Joins joins = MeasureJoins(sound.samples);
            EXPECT_LE(joins.acrossLoop, joins.largestInside) << name << " clicks where it loops";
        } else {
            // An effect starts and ends at rest, so playing it never clicks.
            const int peak = static_cast<int>(std::pow(10, m.peakDb / 20) * 32768);
            // Integer limits: a sound peaking at -1 dBFS reaches about 29203, so its first and
            // last samples must stay below 292.
            EXPECT_LT(std::abs(sound.samples.front()), peak / 100) << name;
            EXPECT_LT(std::abs(sound.samples.back()), peak / 100) << name;
        }
    }
}

TEST(SoundAssetsTest, InterfaceSoundsAreShortAndEachItsOwn) {
    const auto all = RenderAll();
    struct Print {
        std::string name;
        double seconds, pitch;
    };
    std::vector<Print> prints;
    for (const char* name : {"click", "toggle", "slider_tick", "pop", "close"}) {
        auto it = all.find(name);
        // A missing sound is already reported by the test above; here it just drops out of the
        // comparison.
        if (it == all.end()) continue;
        const auto& x = it->second.samples;
        const double seconds = double(x.size()) / kSampleRate;
        EXPECT_LT(seconds, 0.8) << name << " is long for a tap";
        // Crossings over the whole sound stand in for brightness. For a tone that is twice its
        // frequency, which cancels out in the ratios below.
        prints.push_back({name, seconds, CrossingRate(x, 0, seconds)});
    }
    // Two sounds are told apart when their lengths or their brightness differ by a fifth.
    for (std::size_t i = 0; i < prints.size(); ++i)
        for (std::size_t j = i + 1; j < prints.size(); ++j) {
            const auto& a = prints[i];
            const auto& b = prints[j];
            // Larger over smaller, so the order of the pair doesn't matter. Lengths of 0.10 s and
            // 0.13 s give 1.3 and pass; 0.10 s and 0.11 s give 1.1 and must differ in pitch
            // instead.
            const bool length = std::max(a.seconds, b.seconds) / std::min(a.seconds, b.seconds) > 1.2;
            const bool pitch = std::max(a.pitch, b.pitch) / std::min(a.pitch, b.pitch) > 1.2;
            EXPECT_TRUE(length || pitch) << a.name << " and " << b.name << " sound alike";
        }
}

}  // namespace
}  // namespace synth

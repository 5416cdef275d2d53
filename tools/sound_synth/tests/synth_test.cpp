/*
 * Tests the synthesiser from recipe text to finished samples, without touching files. Most tests
 * render a small JSON recipe and then measure windows of the result: loudness by RMS, pitch by
 * counting sign changes. Since the output is scaled to the recipe's peak, levels are mostly
 * compared as ratios within one sound. The remaining tests cover note names and the messages for
 * bad recipes.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "synth_test_support.h"

namespace synth {
namespace {

using namespace test;

TEST(NoteNamesTest, NamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        double hz;
    };
    // A-1 lies five octaves below A4: 440 / 32 = 13.75. The octave number changes at C, so Cb4 is
    // the same pitch as B3, not B4. A name wrongly refused becomes 0 and fails the comparison.
    for (auto [name, hz] : {Case{"A4", 440},
                            {"A5", 880},
                            {"A-1", 13.75},
                            {"C4", 261.6256},
                            {"C#4", 277.1826},
                            {"Db4", 277.1826},
                            {"B3", 246.9417},
                            {"Cb4", 246.9417},
                            {"G9", 12543.85}})
        EXPECT_NEAR(NoteHz(name).value_or(0), hz, 0.01) << name;
    // Names must match in full: lower case, a missing octave, a trailing space and octaves beyond
    // the range are all refused.
    for (const char* bad : {"", "A", "H4", "a4", "A10", "A#", "Ax4", "A4 ", "4A", "A-2"})
        EXPECT_FALSE(NoteHz(bad)) << bad;
}

TEST(SynthTest, EveryWaveSoundsAtItsPitch) {
    for (const char* wave : {"sine", "triangle", "square"}) {
        // Doubled braces are fmt's escape for the literal ones JSON needs; the single pair takes
        // the wave's name.
        const auto x = Render(fmt::format(
            R"({{"voices": [{{"wave": "{}", "pitch": "A4", "duration": 0.5, "envelope": {{"sustain": 1}}}}]}})",
            wave));
        // A 440 Hz tone changes sign 880 times a second. The window leaves out the attack and the
        // release, and over its 0.4 s one crossing more or less shifts the rate by 2.5.
        EXPECT_NEAR(CrossingRate(x, 0.05, 0.45), 880, 15) << wave;
    }
}

TEST(SynthTest, GlideAndVibratoMovePitch) {
    const auto up = Render(R"({"voices": [{"pitch": 220, "glide": {"to": "A4", "time": 0.4}, "duration": 0.6,
                                           "envelope": {"sustain": 1}}]})");
    // Glides move evenly in semitones, not in hertz. Halfway through this window, at 0.025 s of
    // 0.4 s, the pitch has risen 0.75 of 12 semitones, so about 459 crossings a second are
    // expected. One crossing in so short a window counts for 20, hence the wide tolerance.
    EXPECT_NEAR(CrossingRate(up, 0.0, 0.05), 2 * 220 * std::pow(2, 0.025 / 0.4), 25);
    // Once its time is up, the glide holds its target.
    EXPECT_NEAR(CrossingRate(up, 0.42, 0.58), 880, 15);
    const auto down = Render(R"({"voices": [{"pitch": "A4", "glide": {"semitones": -12, "time": 0.1},
                                             "duration": 0.4, "envelope": {"sustain": 1}}]})");
    EXPECT_NEAR(CrossingRate(down, 0.15, 0.35), 440, 10);
    // A wide vibrato swings the pitch: the crossing rate over short windows spreads out.
    const auto wobble =
        Render(R"({"voices": [{"pitch": "A4", "vibrato": {"rate": 4, "depth": 2}, "duration": 1,
                                               "envelope": {"sustain": 1}}]})");
    double lowest = 1e9, highest = 0;
    // Each window covers 0.02 s of a 0.25 s vibrato cycle, short enough to catch the pitch near
    // its extremes.
    for (double t = 0.2; t < 0.9; t += 0.02) {
        const double rate = CrossingRate(wobble, t, t + 0.02);
        lowest = std::min(lowest, rate);
        highest = std::max(highest, rate);
    }
    // A depth of 2 swings two semitones each way, four in all, a ratio of about 1.26. Asking for
    // three, about 1.19, leaves room for the coarse count: one crossing in a window is worth 50 a
    // second.
    EXPECT_GT(highest / lowest, std::pow(2, 3.0 / 12));
}

TEST(SynthTest, FiltersShapeNoise) {
    // `filter` is spliced in straight after the duration, so it has to be empty or begin with a
    // comma.
    auto noise = [](const char* filter) {
        return Render(fmt::format(
            R"({{"voices": [{{"wave": "noise", "duration": 0.5 {}, "envelope": {{"sustain": 1}}}}]}})",
            filter));
    };
    // Unfiltered noise changes sign at about every second sample, some 22050 times a second. A
    // low-pass makes neighbouring samples alike and lowers that rate; a high-pass raises it.
    const double plain = CrossingRate(noise(""), 0.05, 0.45);
    EXPECT_LT(CrossingRate(noise(R"(, "lowpass": 500)"), 0.05, 0.45), plain / 2);
    EXPECT_GT(CrossingRate(noise(R"(, "highpass": 8000)"), 0.05, 0.45), plain * 1.2);
}

TEST(SynthTest, EnvelopeSetsLengthAndShape) {
    const auto x = Render(R"({"voices": [{"pitch": "A5", "duration": 0.3,
                                          "envelope": {"attack": 0.05, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})");
    // The release comes after the duration: 0.3 + 0.2 s.
    EXPECT_NEAR(double(x.size()) / kSampleRate, 0.5, 0.01);
    // The first window straddles the top of the attack at 0.05 s. The second begins after the
    // decay has ended at 0.15 s, so it sees the sustain level alone.
    const double peak = Rms(x, 0.045, 0.055), sustained = Rms(x, 0.2, 0.3);
    EXPECT_NEAR(sustained / peak, 0.5, 0.05);
    EXPECT_LT(Rms(x, 0, 0.01), peak / 3) << "attack rises";
    EXPECT_LT(Rms(x, 0.45, 0.5), sustained / 10) << "release falls";
    // Exact zeros: the attack starts from level 0, and the closing fade multiplies the last sample
    // by 0.
    EXPECT_EQ(x.front(), 0);
    EXPECT_EQ(x.back(), 0);
}

TEST(SynthTest, EchoRepeatsFainter) {
    const auto x = Render(R"({"voices": [{"pitch": "A5", "duration": 0.02, "envelope": {"release": 0.02}}],
                              "echo": {"delay": 0.2, "feedback": 0.5, "mix": 0.5}})");
    // The note lasts 0.04 s, so each 0.05 s window holds one whole repeat. Their levels run 1,
    // 0.5, 0.25: the first step comes from the mix and the second from the feedback, which is why
    // both ratios are checked.
    const double first = Rms(x, 0, 0.05), second = Rms(x, 0.2, 0.25), third = Rms(x, 0.4, 0.45);
    EXPECT_LT(Rms(x, 0.08, 0.18), first / 50) << "quiet between repeats";
    EXPECT_NEAR(second / first, 0.5, 0.05);
    EXPECT_NEAR(third / second, 0.5, 0.05);
}

TEST(SynthTest, PeakLevelIsTheRecipesAndNeverAboveMinusOneDb) {
    const auto loud = Render(R"({"voices": [{"wave": "square", "pitch": 100, "gain": 4, "duration": 0.2},
                                            {"wave": "noise", "gain": 4, "duration": 0.2}]})");
    // The two loud voices together go far past full scale and must be scaled down, not clipped at
    // it. The exact check below matters because rounding a sample up could pass the limit by a
    // hair.
    EXPECT_NEAR(Measure(loud).peakDb, -1.0, 0.01);
    EXPECT_LE(Measure(loud).peakDb, -1.0);
    const auto soft = Render(R"({"peak_db": -9, "voices": [{"pitch": "C5", "duration": 0.2}]})");
    EXPECT_NEAR(Measure(soft).peakDb, -9.0, 0.01);
}

TEST(SynthTest, RenderingIsDeterministicAndTheSeedChangesNoise) {
    // Filled in by snprintf rather than fmt, so the JSON braces stay single. The text has to fit
    // the 200-byte buffer in the lambda.
    const char* recipe = R"({"seed": %d, "voices": [{"wave": "noise", "duration": 0.1}]})";
    auto with = [&](int seed) {
        char text[200];
        std::snprintf(text, sizeof text, recipe, seed);
        return Render(text);
    };
    EXPECT_EQ(with(3), with(3));
    EXPECT_NE(with(3), with(4));
}

TEST(SynthTest, TuneRingsAcrossItsLoopPointAndJoinsSmoothly) {
    // The last note is held into the loop's end and has an echo: both must carry over the join.
    const auto x = Render(R"({"tune": {"tempo": 120, "loop_beats": 4, "tracks": [
        {"instrument": {"wave": "triangle", "envelope": {"attack": 0.01, "decay": 0.3, "sustain": 0.6, "release": 0.3}},
         "notes": "C5:1 E5:1 G5:2", "legato": 1},
        {"instrument": {"envelope": {"release": 0.1}}, "notes": "C3:1", "repeat": true}]},
        "echo": {"delay": 0.25, "feedback": 0.4, "mix": 0.3}})");
    // Two seconds. G5 starts at 1 s and is held to the very end, so its 0.3 s release and its
    // echoes fall past the loop and are folded onto the start.
    ASSERT_EQ(x.size(), 2u * kSampleRate) << "four beats at 120 a minute";
    const Joins joins = MeasureJoins(x);
    EXPECT_LE(joins.acrossLoop, joins.largestInside);
    // These first 5 ms fall inside the new C5's 10 ms attack, while it is still rising.
    EXPECT_GT(Rms(x, 0, 0.005), 0.02) << "the held note's release sounds at the start";
    // One crossing in 0.02 s counts for 50, so the tolerance allows a difference of eight.
    EXPECT_NEAR(CrossingRate(x, 0.0, 0.02), CrossingRate(x, 1.98, 2.0), 400)
        << "the same ringing on both sides";
}

TEST(SynthTest, RepeatedTrackFillsTheLoop) {
    const auto x = Render(R"({"tune": {"tempo": 240, "loop_beats": 8, "tracks": [
        {"notes": "A4:0.5 r:1.5", "repeat": true}]}})");
    // A beat lasts 0.25 s, and the rest counts towards the track's length: 0.5 + 1.5 = 2 beats, so
    // it repeats four times in the 8-beat loop, every 0.5 s.
    for (int bar = 0; bar < 4; ++bar) EXPECT_GT(Rms(x, bar * 0.5, bar * 0.5 + 0.1), 0.05) << bar;
    EXPECT_LT(Rms(x, 0.25, 0.45), 0.01) << "rests are silent";
}

TEST(RecipeTest, BadRecipesNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The tune cases turn on arithmetic as well as spelling: 5 beats overrun a 4-beat loop, 3
    // repeated beats don't divide into it, and 1000 beats at 20 a minute would last 3000 s.
    const Case cases[] = {
        {"{", "test.json: not valid JSON"},
        {"[]", "must be an object"},
        {"{}", "needs either 'voices'"},
        {R"({"voices": [], "tune": {}})", "needs either 'voices'"},
        {R"({"voices": []})", "voices: must be a list"},
        {R"({"voices": [{"pich": "A4"}]})", "voices[0].pich: unknown key"},
        {R"({"voices": [{"pitch": "H4"}]})", "voices[0].pitch: 'H4' is not a note"},
        {R"({"voices": [{"pitch": 5}]})", "voices[0].pitch: must lie in 20..20000"},
        {R"({"voices": [{"wave": "saw"}]})", "voices[0].wave: must be sine"},
        {R"({"voices": [{"envelope": {"sustain": 2}}]})", "voices[0].envelope.sustain: must lie in 0..1"},
        {R"({"voices": [{"envelope": {"attack": "slow"}}]})", "voices[0].envelope.attack: must be a number"},
        {R"({"voices": [{"glide": {"time": 1}}]})", "voices[0].glide: needs either 'to' or 'semitones'"},
        {R"({"voices": [{}], "peak_db": 0})", "peak_db: must lie in -60..-1"},
        {R"({"voices": [{}], "echo": {"feedback": 1.5, "delay": 0.1}})", "echo.feedback: must lie in 0..0.9"},
        {R"({"voices": [{"gain": 0}]})", "renders only silence"},
        {R"({"tune": {"tracks": []}})", "tune: needs loop_beats"},
        {R"({"tune": {"loop_beats": 4, "tracks": [{"notes": "C4:5"}]}})", "tune.tracks[0]: is 5 beats long"},
        {R"({"tune": {"loop_beats": 4, "tracks": [{"notes": "C4:3", "repeat": true}]}})",
         "do not fill the loop"},
        {R"({"tune": {"loop_beats": 4, "tracks": [{"notes": "C4"}]}})", "'C4' needs a length in beats"},
        {R"({"tune": {"loop_beats": 4, "tracks": [{"notes": "C4:x"}]}})", "'C4:x': the length must be"},
        {R"({"tune": {"loop_beats": 4, "tracks": [{"notes": "C4+Q4:1"}]}})", "'Q4' is not a note"},
        {R"({"tune": {"loop_beats": 4, "tracks": [{"notes": [1]}]}})", "tracks[0].notes: must be a string"},
        {R"({"tune": {"loop_beats": 4, "tracks": [{"notes": "C4:1", "instrument": {"pitch": 3}}]}})",
         "tracks[0].instrument.pitch: unknown key"},
        {R"({"tune": {"loop_beats": 1000, "tempo": 20, "tracks": [{"notes": "C4:1"}]}})",
         "more than 300 seconds"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto recipe = ParseRecipe(c.json, "test.json", &error);
        // Silence shows only in rendering, so a recipe that parses is rendered too. One accepted
        // by mistake leaves the error empty and fails the check below.
        if (recipe) Synthesise(*recipe, &error);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n  gave: " << error;
        // Parse errors must begin with the file's name. Rendering errors don't carry it, as
        // Synthesise isn't told the name; its caller adds it.
        EXPECT_TRUE(recipe || error.rfind("test.json: ", 0) == 0) << error;
    }
}

}  // namespace
}  // namespace synth

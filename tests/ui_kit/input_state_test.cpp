// The press tracker: edges for exactly one frame, taps against holds, and holding stretched past
// a release.
#include <gtest/gtest.h>

#include <string>

#include "ui_kit/input/input_state.h"

namespace {

using KluvUtils::InputState;

/// Runs a signal written as a string ('#' pressed, '.' not) at 0.1 s a frame and records, per
/// frame, what the tracker reports as "P" pressed, "R" released, "T" tap, "H" hold-released and
/// "h" holding.
std::string Trace(const std::string& signal, float delay, float extend) {
    InputState state(delay, extend);
    std::string out;
    for (char c : signal) {
        state.Tick(c == '#', 0.1f);
        std::string frame;
        if (state.OnPressed) frame += 'P';
        if (state.OnReleased) frame += 'R';
        if (state.OnTap()) frame += 'T';
        if (state.OnHoldReleased()) frame += 'H';
        if (state.IsHolding()) frame += 'h';
        out += (frame.empty() ? "-" : frame) + " ";
    }
    return out;
}

TEST(InputStateTest, TapsHoldsAndTheStretchAfterARelease) {
    struct Case {
        const char* signal;
        float delay, extend;
        const char* want;
    };
    const Case cases[] = {
        // Released within the 0.35 s delay: a tap, holding only through the 0.2 s stretch after.
        {"##....", 0.35f, 0.2f, "P - RTh h - - "},
        // Held past the delay: holding once it ran out, a hold-release, then the stretch.
        {"######..", 0.35f, 0.2f, "P - - - h h RHh h "},
        // A signal that never changes starts nothing.
        {"....", 0.35f, 0.2f, "- - - - "},
    };
    for (const Case& c : cases) EXPECT_EQ(Trace(c.signal, c.delay, c.extend), c.want) << c.signal;
}

TEST(InputStateTest, HoldingTimeCountsFromTheEndOfTheDelay) {
    InputState state(0.3f, 0.1f);
    state.Tick(true, 0.1f);
    EXPECT_TRUE(state.IsDelaying) << "the frame of the press already delays";
    EXPECT_NEAR(state.HoldingTime(), -0.3f, 1e-5f);
    for (int i = 0; i < 2; ++i) state.Tick(true, 0.1f);
    EXPECT_NEAR(state.HoldingTime(), -0.1f, 1e-5f);
    EXPECT_FALSE(state.IsHolding());
}

}  // namespace

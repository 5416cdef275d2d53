/*
 * Pins down the two ways a tween can shape its progress: the fixed formulas behind EaseValue and
 * the keyed Curve. The ease tests combine relations that hold across whole families with a few
 * absolute values, since relations alone would accept a wrong formula that is wrong consistently.
 * The curve tests compare Evaluate with values worked out by hand, inside the keys and beyond
 * them. Both types are also read through FieldCodec, where a LoadContext gathers the errors that
 * the tests count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumpsAtTheEnds) {
    // Relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Exact comparison, because an animation has to land on its end value and not merely near
        // it. Times outside 0 to 1 give the end values too.
        EXPECT_EQ(EaseValue(ease, 0), 0.f);
        EXPECT_EQ(EaseValue(ease, 1), 1.f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.f);
        // Close to the ends the curve is close to its end values: no formula jumps there.
        EXPECT_NEAR(EaseValue(ease, 1e-5f), 0.f, 0.01f);
        // The tolerance leaves room for curves that are steep at an end: a quarter circle has
        // already moved by about 0.0045 at a distance of 1e-5.
        EXPECT_NEAR(EaseValue(ease, 1 - 1e-5f), 1.f, 0.01f);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    // Names are matched with their case; an unknown one gives nullopt rather than some default
    // ease.
    EXPECT_EQ(ParseEase("outquad"), std::nullopt);
}

TEST(EaseTest, FamiliesMirrorAndInOutPassesTheMiddle) {
    struct Family {
        Ease in, out, inOut;
    };
    for (auto [in, out, inOut] : {Family{Ease::InSine, Ease::OutSine, Ease::InOutSine},
                                  {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                                  {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                                  {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
                                  {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
                                  {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
                                  {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
                                  {Ease::InBack, Ease::OutBack, Ease::InOutBack},
                                  {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
                                  {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}}) {
        SCOPED_TRACE(std::string(EaseName(in)));
        EXPECT_NEAR(EaseValue(inOut, 0.5f), 0.5f, 1e-4f);
        for (float t : {0.1f, 0.3f, 0.7f}) {
            // Out is In turned by half a circle. For the quadratic pair at 0.3, In gives 0.09 and
            // Out at 0.7 gives 0.91, and 1 - 0.91 is 0.09 again.
            EXPECT_NEAR(EaseValue(in, t), 1 - EaseValue(out, 1 - t), 2e-3f) << t;
            // The first half of InOut is In squeezed into half the time and half the height (Back
            // and Elastic widen their shape for InOut).
            if (in != Ease::InBack && in != Ease::InElastic)
                EXPECT_NEAR(EaseValue(inOut, t / 2), EaseValue(in, t) / 2, 2e-3f) << t;
        }
    }
    // Absolute values, because the mirror checks would also pass with In and Out swapped or with
    // another power: 1 - 0.5^2 is 0.75 and 0.5^3 is 0.125.
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InCubic, 0.5f), 0.125f, 1e-6f);
}

TEST(EaseTest, BackOvershootsByItsSettingAndElasticRings) {
    float peak = 0, peakWide = 0;
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.f;
        peak = std::max(peak, EaseValue(Ease::OutBack, t));
        // The third argument sets the overshoot; 3 must swing at least 0.1 further than the
        // default.
        peakWide = std::max(peakWide, EaseValue(Ease::OutBack, t, 3.f, 0));
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);  // the default overshoot swings about 10% past the end
    EXPECT_GT(peakWide, peak + 0.1f);
    int crossings = 0;
    for (int i = 1; i < 1000; ++i) {
        // Between the samples, never on them: the swings cross 1 at round times.
        float a = EaseValue(Ease::OutElastic, (i - 0.5f) / 1000),
              b = EaseValue(Ease::OutElastic, (i + 0.5f) / 1000);
        // The product is negative when the two neighbours lie on opposite sides of 1, and the
        // comparison then adds 1. A sample of exactly 1 would make it zero and lose that crossing.
        crossings += (a - 1) * (b - 1) < 0;
    }
    EXPECT_GE(crossings, 3);
}

TEST(CurveTest, HermiteSegmentsFollowTheirTangents) {
    Curve line = Curve::Linear(0, 0, 2, 4);
    // The line climbs 4 over 2 units of time, a slope of 2, so 0.5 gives 1 and 1.5 gives 3.
    EXPECT_NEAR(line.Evaluate(0.5f), 1.f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.f, 1e-5f);
    Curve flat = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3s^2 - 2s^3
    // Keys out of order are sorted; a steep out tangent lifts the start of the segment.
    Curve steep({{1, 1, 0, 0}, {0, 0, 0, 4}});
    EXPECT_EQ(steep.Keys().front().time, 0.f);
    // At 0.1 the flat curve has reached 0.028. The out tangent of 4 adds 4 * 0.081 = 0.324 to
    // that, well over the 0.2 asked for.
    EXPECT_GT(steep.Evaluate(0.1f), flat.Evaluate(0.1f) + 0.2f);
    // Without keys a curve is 0 everywhere; with a single key it holds that key's value at any
    // time, even before it.
    EXPECT_EQ(Curve().Evaluate(3), 0.f);
    EXPECT_EQ(Curve({{2, 7, 0, 0}}).Evaluate(-1), 7.f);
}

TEST(CurveTest, WrapModesRepeatOrMirrorOutsideTheKeys) {
    struct Case {
        CurveWrap wrap;
        float time, value;
    };
    // The curve's value equals its time from 0 to 2, so the expected value is the wrapped time
    // itself. Loop takes 2.5 to 0.5 and -0.25 to 1.75; PingPong runs back from the end, taking 2.5
    // to 1.5 and -0.5 to 0.5.
    for (auto [wrap, time, value] : {Case{CurveWrap::Clamp, 3.5f, 2},
                                     {CurveWrap::Clamp, -1, 0},
                                     {CurveWrap::Loop, 2.5f, 0.5f},
                                     {CurveWrap::Loop, -0.25f, 1.75f},
                                     {CurveWrap::PingPong, 2.5f, 1.5f},
                                     {CurveWrap::PingPong, -0.5f, 0.5f}}) {
        Curve curve = Curve::Linear(0, 0, 2, 2);
        curve.SetPreWrap(wrap);
        curve.SetPostWrap(wrap);
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-4f) << static_cast<int>(wrap) << " at " << time;
    }
}

TEST(CurveTest, LoadsFromDataAndReportsBadKeys) {
    Curve curve;
    LoadContext ctx("test.json");
    // A key is time, value, in tangent and out tangent, and the two tangents may be left out. The
    // later key comes first here to show that loading sorts them.
    auto json = nlohmann::ordered_json::parse(R"({"keys": [[1, 2, 0.35, 0.5], [0, 0]], "postWrap": "loop"})");
    FieldCodec<Curve>::Read(json, curve, ctx);
    EXPECT_EQ(ctx.ErrorCount(), 0);
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[1], (Keyframe{1, 2, 0.35f, 0.5f}));
    EXPECT_EQ(curve.PostWrap(), CurveWrap::Loop);
    // The data has no preWrap, so that side keeps its default.
    EXPECT_EQ(curve.PreWrap(), CurveWrap::Clamp);

    nlohmann::ordered_json written;
    SaveContext save;
    FieldCodec<Curve>::Write(written, curve, save);
    Curve again;
    FieldCodec<Curve>::Read(written, again, ctx);
    EXPECT_EQ(again, curve);
    // Widened to double, the float 0.35 would be written as 0.3499999940395355.
    EXPECT_EQ(written["keys"][1][2].dump(), "0.35");  // a float in its own shortest form

    // One mistake must give one error, not a string of follow-ups. The key with three numbers is
    // bad because tangents come as a pair or not at all.
    for (const char* bad : {R"({"keys": [[1, "x"]]})", R"({"keys": [[1, 2, 3]]})", R"({"keys": 5})",
                            R"({"keys": [], "wrap": "bounce"})", R"([1, 2])"}) {
        // A new context for each document, since the error count adds up within one.
        LoadContext errors("bad.json");
        Curve loaded = Curve::Linear(0, 0, 1, 1);
        FieldCodec<Curve>::Read(nlohmann::ordered_json::parse(bad), loaded, errors);
        EXPECT_EQ(errors.ErrorCount(), 1) << bad;
    }
}

TEST(EaseTest, EaseLoadsByNameOrNumber) {
    LoadContext ctx("test.json");
    Ease ease = Ease::Linear;
    FieldCodec<Ease>::Read(nlohmann::ordered_json("InOutBack"), ease, ctx);
    EXPECT_EQ(ease, Ease::InOutBack);
    FieldCodec<Ease>::Read(nlohmann::ordered_json(static_cast<int>(Ease::OutSine)), ease, ctx);
    EXPECT_EQ(ease, Ease::OutSine);
    EXPECT_EQ(ctx.ErrorCount(), 0);
    FieldCodec<Ease>::Read(nlohmann::ordered_json("Wobble"), ease, ctx);
    // kEaseCount is one past the last valid number, the nearest value that must be refused.
    FieldCodec<Ease>::Read(nlohmann::ordered_json(kEaseCount), ease, ctx);
    EXPECT_EQ(ctx.ErrorCount(), 2);
    // A failed read leaves the target as it was, here with the value from the last good read.
    EXPECT_EQ(ease, Ease::OutSine);
}

}  // namespace
}  // namespace engine

// The simulated balance's stages: eased curves both ways, the next amount with its random factor,
// ceiling and last-step rules, and the keyed store that moves stages forward.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "rewards/frb/frb_trend_ctrl.h"
#include "rewards/frb/frb_trend_data.h"
#include "rewards/frb/frb_trend_strategy.h"
#include "utils/kit_engine_fixture.h"

namespace {

// A stage without progress: steps, paid value and reservation keep their defaults, so a test sets
// only what it is about.
FRBTrendData Stage(int easing, float maxTimes, int maxValue) {
    FRBTrendData data;
    data.key = "stage";
    data.easing = easing;
    data.maxTimes = maxTimes;
    data.maxValue = maxValue;
    return data;
}

// The stage the game ships with.
FRBTrendData ShippedStage() {
    // Easing 1 is the sine curve, here from 0 to 10000 in 1500 steps. Against a normal step, a big
    // one counts 1.5 and a small one 0.1.
    FRBTrendData data = Stage(1, 1500, 10000);
    data.maxRate = 1.5f;
    data.minRate = 0.1f;
    return data;
}

}  // namespace

// The engine is started because the strategy draws its random factor from the engine's generator,
// which Scaled seeds to predict a draw.
class FrbTrendTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override { StartEngine(); }

    /// The amount a base of `base` becomes under the factor that the engine draws next after `seed`.
    int Scaled(uint64_t seed, float base) {
        // The generator is seeded twice: once to see the factor, and again so that the strategy's
        // next draw repeats it. Nothing else may draw between this call and the strategy's. The
        // cast cuts the fraction off, so a base of 10 with a factor of 1.17 gives 11.
        engine->Random().Seed(seed);
        const float factor = engine->Random().Range(0.8f, 1.2f);
        engine->Random().Seed(seed);
        return static_cast<int>(base * factor);
    }

    FRBTrendStrategy strategy;
};

TEST_F(FrbTrendTest, CurvesEaseOutAndInvertBackToTheirSteps) {
    // The sine curve at half its steps: sin(pi / 4) = sqrt(0.5), about 0.707.
    const double half = std::sqrt(0.5);
    struct Case {
        int easing;
        float atHalf;
    };
    // Halfway, easing 2 gives 1 - 0.5^2 = 0.75, 3 gives 1 - 0.5^3 = 0.875 and 4, a quarter circle,
    // sqrt(1 - 0.5^2). Both 0 and 5 follow the straight line.
    for (auto [easing, atHalf] :
         {Case{1, float(half)}, {2, 0.75f}, {3, 0.875f}, {4, float(std::sqrt(0.75))}, {0, 0.5f}, {5, 0.5f}}) {
        const FRBTrendData data = Stage(easing, 1500, 10000);
        // GetProgress has no stage parameter and reads it through this raw pointer, so the pointer
        // must be renewed for each pass's local record.
        strategy.data = &data;
        EXPECT_FLOAT_EQ(strategy.GetProgress(750), atHalf) << "easing " << easing;
        EXPECT_EQ(strategy.GetProgress(0), 0.f) << "easing " << easing;
        EXPECT_EQ(strategy.GetProgress(1500), 1.f) << "easing " << easing;
        // Steps beyond the last stay at the end of the curve instead of following it down again or
        // past 1.
        EXPECT_EQ(strategy.GetProgress(2000), 1.f) << "easing " << easing;
        for (float steps : {1.f, 7.f, 300.f, 750.f, 1200.f}) {
            strategy.data = &data;
            const float value = strategy.GetProgress(steps) * 10000;
            // The curves flatten towards the top, where a small rounding of the value turns into a
            // larger one of the steps, so the way back is compared with a tolerance.
            EXPECT_NEAR(strategy.GetBaseTimes(data, value), steps, 0.01f) << "easing " << easing;
        }
    }
}

TEST_F(FrbTrendTest, ShippedStageStartsWithShakenStepsOfEachSize) {
    FRBTrendData data = ShippedStage();
    struct Case {
        E_FRBTrendValue size;
        float base;
        int least, most;
    };
    // The normal base is 10000 * sin(pi / 2 / 1500) = 10.47. Times 0.8 and 1.2 that is 8.4 and
    // 12.6, cut to 8 and 12. A big step gives 12.6 to 18.9, and a small one 0.84 to 1.26, so a
    // small step can pay 0.
    for (auto [size, base, least, most] : {Case{E_FRBTrendValue::Normal, 10.47f, 8, 12},
                                           {E_FRBTrendValue::Big, 15.71f, 12, 18},
                                           {E_FRBTrendValue::Small, 1.05f, 0, 1}}) {
        std::map<int, int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            const int amount = strategy.GetValue(data, size);
            // nextBase is the rise before the random factor, so it stays the same in each draw
            // while the amount varies.
            EXPECT_NEAR(strategy.nextBase, base, 0.01f);
            ASSERT_GE(amount, least);
            ASSERT_LE(amount, most);
            ++seen[amount];
        }
        // The random factor spreads the amounts over the whole range.
        EXPECT_EQ(seen.begin()->first, least);
        EXPECT_EQ(seen.rbegin()->first, most);
    }
    // Asking never moves the stage.
    EXPECT_EQ(data.currentTimes, 0.f);
    EXPECT_EQ(data.currentValue, 0);
    EXPECT_EQ(data.predeterminedValue, 0);
}

// A straight stage of 8 steps to 80 rises by exactly 10 a step.
TEST_F(FrbTrendTest, AmountsStopAtTheCeilingAndTheLastStepTakesASmallRemainder) {
    FRBTrendData data = Stage(0, 8, 80);
    data.currentValue = 60;
    data.predeterminedValue = 9;  // 11 left
    int seen = 0;
    // Bit n of seen stands for a draw of 8 + n. The loop ends once all four from 8 to 11 have come
    // up, or when the seeds run out.
    for (uint64_t seed = 1; seed < 200 && seen != 0b1111; ++seed) {
        const int scaled = Scaled(seed, 10);
        // The last step pays the 11 left whenever less than a fifth of a step (2) would remain.
        data.currentTimes = 7;
        // With 11 left, a draw of 10 would leave 1, which is less than 2, so 11 is paid. A draw of
        // 9 leaves exactly 2 and stays 9.
        EXPECT_EQ(strategy.GetValue(data, E_FRBTrendValue::Normal), scaled >= 10 ? 11 : scaled) << scaled;
        EXPECT_EQ(strategy.valueUsed, 69);
        // An earlier step pays what it drew, and at most what is left.
        engine->Random().Seed(seed);
        data.currentTimes = 3;
        // Away from the last step a small remainder is left standing: a draw of 10 pays 10 and
        // leaves 1.
        EXPECT_EQ(strategy.GetValue(data, E_FRBTrendValue::Normal), scaled) << scaled;
        seen |= 1 << (scaled - 8);
    }
    EXPECT_EQ(seen, 0b1111) << "every draw from 8 to 11 was tried";

    struct Case {
        float steps;
        int paid, reserved, amount;
    };
    // Paid and reserved count together against the ceiling of 80: 70 + 9 leaves 1, which cuts down
    // each draw from 8 to 11, and 90 gives 0 rather than a negative amount.
    for (auto [steps, paid, reserved, amount] : {Case{3, 70, 9, 1},  // one short of the ceiling
                                                 {3, 71, 9, 0},      // at it
                                                 {3, 90, 0, 0},      // beyond it
                                                 {8, 50, 0, 0},      // every step taken: no rise left
                                                 {12, 50, 0, 0}})
        for (int draw = 0; draw < 20; ++draw) {
            data.currentTimes = steps;
            data.currentValue = paid;
            data.predeterminedValue = reserved;
            // Repeated without a fixed seed, because in these cases the random factor must make no
            // difference.
            EXPECT_EQ(strategy.GetValue(data, E_FRBTrendValue::Normal), amount)
                << steps << " steps, " << paid << " + " << reserved;
        }
}

TEST_F(FrbTrendTest, StepsAndReservationsMoveTheStageAlongItsCurve) {
    FRBTrendCtrl ctrl;
    // The store shares this object, so the test can read the effects straight from its own
    // pointer.
    auto record = std::make_shared<FRBTrendData>(Stage(2, 100, 1000));
    record->maxRate = 1.5f;
    record->minRate = 0.25f;
    ctrl.AddData(record);

    ctrl.AddValue("stage", 10, E_FRBTrendValue::Big);
    ctrl.AddValue("stage", 10, E_FRBTrendValue::Normal);
    ctrl.AddValue("stage", 10, E_FRBTrendValue::Small);
    // Steps are added by size and not by amount: 1.5 + 1 + 0.25 = 2.75, although each payment was
    // 10.
    EXPECT_FLOAT_EQ(record->currentTimes, 2.75f);
    EXPECT_EQ(record->currentValue, 30);
    EXPECT_TRUE(ctrl.isDirty);

    ctrl.AddPredetermineValue("stage", 20, E_FRBTrendValue::Big);
    ctrl.AddPredetermineValue("stage", 20, E_FRBTrendValue::Small);
    // Reservations take the same steps as payments: 2.75 + 1.5 + 0.25 = 4.5.
    EXPECT_FLOAT_EQ(record->currentTimes, 4.5f);
    ctrl.AddPredetermineValue("stage", 260, E_FRBTrendValue::Custom);
    EXPECT_FLOAT_EQ(record->currentTimes, 4.5f) << "setting aside by value takes no step";
    EXPECT_EQ(record->predeterminedValue, 300);

    // A custom payment places the stage where paid plus set aside lies: 1 - sqrt(1 - 500 / 1000).
    ctrl.AddValue("stage", 170, E_FRBTrendValue::Custom);
    EXPECT_EQ(record->currentValue, 200);
    // The position jumps from 4.5 to about 29.3 steps, since a custom payment replaces the step
    // count where the other sizes add to it.
    EXPECT_NEAR(record->currentTimes, (1 - std::sqrt(0.5)) * 100, 1e-3);

    // Cleared first, so the check below shows that giving back a reservation marks the store as
    // changed by itself.
    ctrl.isDirty = false;
    ctrl.SubPredetermineValue("stage", 300);
    EXPECT_EQ(record->predeterminedValue, 0);
    // Only the paid 200 remains, and 1 - sqrt(1 - 200 / 1000) puts the stage at about 10.6 steps.
    EXPECT_NEAR(record->currentTimes, (1 - std::sqrt(0.8)) * 100, 1e-3);
    EXPECT_TRUE(ctrl.isDirty);
}

TEST_F(FrbTrendTest, StoreKeepsTheFirstRecordOfAKeyAndIgnoresUnknownKeys) {
    FRBTrendCtrl ctrl;
    auto first = std::make_shared<FRBTrendData>(Stage(0, 10, 100));
    first->key = "a";
    auto again = std::make_shared<FRBTrendData>(*first);
    auto other = std::make_shared<FRBTrendData>(*first);
    other->key = "b";
    // Both records have the key "a" but are separate objects, so comparing pointers tells which of
    // them the store answers with.
    ctrl.Init({first, again});
    EXPECT_TRUE(Logged("already contain key : a"));
    EXPECT_EQ(ctrl.GetData("a"), first);

    ctrl.AddData(again);
    ctrl.AddData(other);
    // Three entries for two keys: the list holds one repeated "a" after two attempts to add it,
    // while the lookup still gives the first.
    ASSERT_EQ(ctrl.itemList.size(), 3u);
    EXPECT_EQ(ctrl.itemList.back(), other);
    EXPECT_EQ(ctrl.GetData("b"), other);

    logLines.clear();
    EXPECT_EQ(ctrl.GetData("x"), nullptr);
    EXPECT_EQ(ctrl.GetValue("x", E_FRBTrendValue::Normal), 0);
    ctrl.AddValue("x", 5, E_FRBTrendValue::Normal);
    ctrl.AddPredetermineValue("x", 5, E_FRBTrendValue::Normal);
    ctrl.SubPredetermineValue("x", 5);
    // The flag has not been reset in this test, so filling the store leaves it clear as well.
    EXPECT_FALSE(ctrl.isDirty);
    // Each of the five calls logs one line, which is why the log was emptied just before.
    EXPECT_EQ(logLines.size(), 5u);
    EXPECT_TRUE(Logged("do not contain key : x"));
}

TEST_F(FrbTrendTest, ValuesOffTheStageOrAnEmptyStageGiveNeutralAnswers) {
    // Over the ceiling or below nothing, each curve stands at its end or its start.
    for (int easing : {1, 2, 3, 4, 0}) {
        const FRBTrendData data = Stage(easing, 100, 1000);
        // 1500 of 1000 is 1.5 and has no inverse on the sine or the circle, so the value has to be
        // limited before it is turned back into steps.
        EXPECT_EQ(strategy.GetBaseTimes(data, 1500), 100.f) << "easing " << easing;
        EXPECT_EQ(strategy.GetBaseTimes(data, -500), 0.f) << "easing " << easing;
        EXPECT_EQ(strategy.GetProgress(-5), 0.f) << "easing " << easing;
    }
    // Giving back more than was set aside leaves a stage that still counts.
    FRBTrendCtrl ctrl;
    auto record = std::make_shared<FRBTrendData>(Stage(4, 100, 1000));
    ctrl.AddData(record);
    // Nothing was set aside, so the reservation drops to -50 and the stage's total lies below
    // zero.
    ctrl.SubPredetermineValue("stage", 50);
    EXPECT_EQ(record->currentTimes, 0.f);
    // A step count that was not a number would fail this check. From 0 the first step of the
    // quarter circle rises by about 141 of 1000.
    EXPECT_GT(ctrl.GetValue("stage", E_FRBTrendValue::Normal), 0);

    // One stage has no steps and the other no ceiling. Either would be a divisor of zero on the
    // curve, so the answer has to be 0 before that.
    for (FRBTrendData empty : {Stage(1, 0, 1000), Stage(1, 100, 0)}) {
        EXPECT_EQ(strategy.GetValue(empty, E_FRBTrendValue::Normal), 0);
        EXPECT_EQ(strategy.GetBaseTimes(empty, 10), 0.f);
    }
}

TEST_F(FrbTrendTest, RecordReadsFromDesignJson) {
    FRBTrendData data;
    // The unknown "note" does not make the read fail, and maxRate is left out on purpose for the
    // default checked below.
    ASSERT_TRUE(wire::Read(R"({"key": "s2", "maxTimes": 20, "currentTimes": 2.5, "maxValue": 500,
        "currentValue": 40, "predeterminedValue": 3, "easing": 3, "minRate": 0.5, "note": "x"})",
                           data));
    EXPECT_EQ(data.key, "s2");
    EXPECT_EQ(data.maxTimes, 20.f);
    EXPECT_EQ(data.currentTimes, 2.5f);
    EXPECT_EQ(data.maxValue, 500);
    EXPECT_EQ(data.currentValue, 40);
    EXPECT_EQ(data.predeterminedValue, 3);
    EXPECT_EQ(data.easing, 3);
    EXPECT_EQ(data.maxRate, 1.f) << "absent keys keep their defaults";
    EXPECT_EQ(data.minRate, 0.5f);
}

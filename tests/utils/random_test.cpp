/*
 * Checks the static random helpers of MyRandom against fixed seeds, so that a failure can be
 * repeated. The generator is one shared state: SetSeed restarts it and drawing helpers move it on,
 * so a test that compares sequences has to seed first and keep its calls in order. Two local
 * helpers make that state comparable, one as a list of wide integer draws and one as a count of
 * the draws an operation took. The other tests check exact values where the result is forced and
 * properties such as bounds, sums or distinctness where it is not.
 */
#include "utils/my_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <set>

namespace KluvUtils {
namespace {

using R = MyRandom;

// The wide range makes it very unlikely that two positions of a sequence hold the same value,
// which lets DrawsUsedBy recognise a position by its value alone.
std::vector<int> Draws(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(R::Range(0, 1 << 30));
    return out;
}

/// How many primitive draws an operation consumed: the seeded sequence is replayed until the
/// draw after the operation lines up.
int DrawsUsedBy(const std::function<void()>& operation) {
    // For an operation that takes 2 draws, next is the third value of seed 77, and the replay
    // meets it at used = 2, after Draws(2) has skipped two values. This relies on Range with these
    // bounds costing one draw itself.
    R::SetSeed(77);
    operation();
    const int next = R::Range(0, 1 << 30);
    for (int used = 0; used < 8; ++used) {
        R::SetSeed(77);
        Draws(used);
        if (R::Range(0, 1 << 30) == next) return used;
    }
    // Reached when the operation took more than 7 draws. No case in the table expects -1, so this
    // shows up as a mismatch.
    return -1;
}

TEST(MyRandomTest, IntegerRangeExcludesTheMaximumAndAnEmptyOrReversedRangeGivesMin) {
    R::SetSeed(1);
    std::set<int> seen;
    // 200 tries make it practically certain that both possible values turn up, so the set
    // comparison checks the lower bound as well as the excluded upper one.
    for (int i = 0; i < 200; ++i) seen.insert(R::Range(0, 2));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(R::Range(3, 3), 3);
    EXPECT_EQ(R::Range(5, 2), 5);
    // The width of this range, 2^32 - 1, does not fit in an int, so a plain max - min inside Range
    // would overflow here.
    for (int i = 0; i < 200; ++i) {
        const int v = R::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(MyRandomTest, FloatRangeStaysInsideAndNonFiniteBoundsGiveZero) {
    R::SetSeed(2);
    for (int i = 0; i < 500; ++i) {
        const float v = R::Range(-2.f, 3.f);
        EXPECT_GE(v, -2.f);
        EXPECT_LE(v, 3.f);
    }
    // One bad bound is enough to give 0, whichever side it is on, while equal finite bounds give
    // that bound.
    EXPECT_EQ(R::Range(0.f, std::numeric_limits<float>::infinity()), 0.f);
    EXPECT_EQ(R::Range(std::nanf(""), 1.f), 0.f);
    EXPECT_EQ(R::Range(4.f, 4.f), 4.f);
}

TEST(MyRandomTest, SameSeedSameSequenceAndResetSeedLeavesIt) {
    R::SetSeed(211);
    const auto first = Draws(10);
    R::SetSeed(211);
    EXPECT_EQ(Draws(10), first);
    R::ResetSeed();
    EXPECT_NE(Draws(10), first);
    // Two resets must not lead to the same sequence either, so a reset to some fixed seed would
    // fail here.
    R::ResetSeed();
    const auto a = Draws(10);
    R::ResetSeed();
    EXPECT_NE(Draws(10), a);
}

TEST(MyRandomTest, EachOperationConsumesTheDrawsItShould) {
    // A seeded caller relies on exactly these counts: a single element costs nothing, an empty
    // weighted pick still costs one.
    struct Case {
        const char* what;
        std::function<void()> operation;
        int draws;
    };
    // The costs differ between operations that look alike. Range(3, 3) spends a draw although its
    // result is forced, a list of one spends none, SplitInt spends one less than its pieces (3
    // pieces, 2 draws) and SplitFloat one per piece. Changing a count shifts every later value of
    // a seeded sequence.
    const std::vector<Case> cases = {
        {"List of one", [] { R::List(std::vector<int>{4}); }, 0},
        {"List of none", [] { R::List(std::vector<int>{}); }, 0},
        {"List of three", [] { R::List(std::vector<int>{1, 2, 3}); }, 1},
        {"ListMult of one, count 5", [] { R::ListMult(std::vector<int>{4}, 5); }, 0},
        {"ListMult of five, count 2", [] { R::ListMult(std::vector<int>{1, 2, 3, 4, 5}, 2); }, 2},
        {"ListMult count 0", [] { R::ListMult(std::vector<int>{1, 2, 3}, 0); }, 0},
        {"WeightIndex of 0, 0", [] { R::WeightIndex({0, 0}, 0); }, 1},
        {"WeightIndex of nothing", [] { R::WeightIndex({}, 0); }, 1},
        {"ListWeight of one", [] { R::ListWeight(std::vector<int>{4}, {1}); }, 0},
        {"Range 3, 3", [] { R::Range(3, 3); }, 1},
        {"SplitInt 10 in 1", [] { R::SplitInt(10, 1); }, 0},
        {"SplitInt 10 in 3", [] { R::SplitInt(10, 3); }, 2},
        {"SplitFloat 1 in 3", [] { R::SplitFloat(1.f, 3); }, 3},
        {"Circle2D", [] { R::Circle2D(1.f, 2.f); }, 2},
        {"ListMultWeight of one", [] { R::ListMultWeight(std::vector<int>{1}, {5}, 3); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawsUsedBy(c.operation), c.draws) << c.what;
}

TEST(MyRandomTest, ListMultDrawsDistinctElementsCappedAtTheListLength) {
    const std::vector<int> five = {1, 2, 3, 4, 5};
    R::SetSeed(3);
    auto all = R::ListMult(five, 9);
    ASSERT_EQ(all.size(), 5u);
    // The order of a full pick is random, so it is sorted before it is compared with the source
    // list.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, five);
    EXPECT_TRUE(R::ListMult(five, 0).empty());
    EXPECT_TRUE(R::ListMult(five, -3).empty());
    EXPECT_EQ(R::ListMult(std::vector<int>{8}, 5), std::vector<int>{8});
    for (int seed = 0; seed < 50; ++seed) {
        R::SetSeed(seed);
        auto three = R::ListMult(five, 3);
        EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    }
    // The customers of a level: the same pick for the same seed.
    R::SetSeed(5 * 111 + 100);
    // The two calls build separate but equal lists, so the pick may depend on the contents and the
    // seed (5 * 111 + 100 = 655) but not on the list object.
    const auto customers = R::ListMult(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}, 3);
    R::SetSeed(5 * 111 + 100);
    EXPECT_EQ(R::ListMult(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}, 3), customers);
}

TEST(MyRandomTest, WeightIndexFindsTheFirstIndexReachingTheDraw) {
    struct Case {
        std::vector<int> weights;
        int limit;
        std::set<int> possible;
    };
    // A positive limit considers just that many leading weights: {0, 5, 5} with limit 1 sees a
    // total of 0 and gives -1, with limit 2 it can give only index 1. A limit of 0 or less, or one
    // beyond the end, takes the whole list. Negative weights are never picked, and without a
    // positive weight the result is -1.
    const std::vector<Case> cases = {
        {{0, 0, 5}, 0, {2}},  {{0, 0}, 0, {-1}},          {{}, 0, {-1}},          {{5, 0, 0}, 0, {0}},
        {{0, 5, 5}, 1, {-1}}, {{0, 5, 5}, 2, {1}},        {{0, 5, 5}, 9, {1, 2}}, {{-5, 3}, 0, {1}},
        {{-5, -1}, 0, {-1}},  {{1, 1, 1}, -2, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        R::SetSeed(9);
        for (int i = 0; i < 300; ++i) seen.insert(R::WeightIndex(c.weights, c.limit));
        EXPECT_EQ(seen, c.possible) << ::testing::PrintToString(c.weights) << " limit " << c.limit;
    }
    R::SetSeed(10);
    int heavy = 0;
    for (int i = 0; i < 4000; ++i) heavy += R::WeightIndex({1, 3}, 0) == 1;
    // Index 1 holds 3 of the 4 weight units, hence 0.75. The standard deviation over 4000 picks is
    // about 0.007, so 0.03 leaves ample room for chance.
    EXPECT_NEAR(heavy / 4000.0, 0.75, 0.03);
}

TEST(MyRandomTest, WeightedPicksFallBackToTheLastElement) {
    R::SetSeed(11);
    EXPECT_EQ(R::ListWeight(std::vector<int>{1, 2, 3}, {0, 0, 0}), 3);
    EXPECT_EQ(R::ListWeight(std::vector<int>{1, 2, 3}, {}), 3);
    // The weights may be shorter than the list: index 1 carries all the weight and selects the
    // value 2, while the unweighted 3 is not reached.
    EXPECT_EQ(R::ListWeight(std::vector<int>{1, 2, 3}, {0, 7}), 2);
    EXPECT_EQ(R::ListWeight(std::vector<int>{}, {1}), 0);
}

TEST(MyRandomTest, ListMultWeightTakesCertainOnesFirstAndNeverMoreThanAsked) {
    const std::vector<int> items = {10, 20, 30, 40};
    R::SetSeed(12);
    // Two neighbouring certain elements are both taken.
    EXPECT_EQ(R::ListMultWeight(items, {100, 100, 1, 1}, 2), (std::vector<int>{10, 20}));
    EXPECT_EQ(R::ListMultWeight(items, {100, 100, 100, 1}, 2).size(), 2u);
    // The certain element comes first, then the zero weights fill up the rest, so asking for 9
    // still ends at the 4 items there are.
    auto picked = R::ListMultWeight(items, {0, 0, 100, 0}, 9);
    ASSERT_EQ(picked.size(), 4u);
    EXPECT_EQ(picked[0], 30);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, items);
    // Weights of 0 everywhere still give distinct elements (the last remaining each time).
    EXPECT_EQ(R::ListMultWeight(items, {0, 0, 0, 0}, 2), (std::vector<int>{40, 30}));
    EXPECT_TRUE(R::ListMultWeight(items, {1, 1, 1, 1}, 0).empty());
}

TEST(MyRandomTest, NoRepeatIdListSkipsZeroAndStopsWhenTheRangeRunsOut) {
    R::SetSeed(13);
    // The upper bound is excluded and 0 is never an id, so 0 to 4 leaves 1, 2 and 3. Asking for
    // more than that must end with a shorter list rather than loop on.
    auto ids = R::GetNoRepeatIdList(3, 0, 4);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(R::GetNoRepeatIdList(5, 0, 4).size(), 3u);
    EXPECT_TRUE(R::GetNoRepeatIdList(2, 0, 1).empty());
    EXPECT_TRUE(R::GetNoRepeatIdList(2, 0, 0).empty());
    // Equal bounds still offer one id, as Range(7, 7) gives 7; for 0 and 0 that single id is the
    // skipped zero.
    EXPECT_EQ(R::GetNoRepeatIdList(2, 7, 7), std::vector<int>{7});
    EXPECT_TRUE(R::GetNoRepeatIdList(-1, 1, 9).empty());
    auto negative = R::GetNoRepeatIdList(4, -2, 3);
    std::sort(negative.begin(), negative.end());
    EXPECT_EQ(negative, (std::vector<int>{-2, -1, 1, 2}));
}

TEST(MyRandomTest, SplitsAddUpToTheSum) {
    struct Case {
        int sum, piece;
    };
    // Only the first entry names Case, because the element type of the list is deduced from it.
    // The entries include more pieces than units (1 in 5) and a negative sum.
    for (auto [sum, piece] : {Case{10, 1}, {10, 0}, {10, 3}, {1, 5}, {0, 4}, {-9, 3}, {1000, 12}}) {
        for (int seed = 0; seed < 20; ++seed) {
            R::SetSeed(seed);
            const auto parts = R::SplitInt(sum, piece);
            // A piece count of 0 is treated as 1, so {10, 0} has to give one part that holds the
            // whole sum.
            EXPECT_EQ(parts.size(), static_cast<size_t>(std::max(piece, 1))) << sum << "/" << piece;
            EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), sum) << sum << "/" << piece;
        }
    }
    EXPECT_EQ(R::SplitInt(10, 1), std::vector<int>{10});
    R::SetSeed(14);
    const auto floats = R::SplitFloat(6.f, 4);
    ASSERT_EQ(floats.size(), 4u);
    EXPECT_NEAR(std::accumulate(floats.begin(), floats.end(), 0.f), 6.f, 1e-4);
    EXPECT_EQ(R::SplitFloat(2.5f, 1), std::vector<float>{2.5f});
    for (float part : R::SplitFloat(std::numeric_limits<float>::infinity(), 3)) EXPECT_EQ(part, 0.f);
}

TEST(MyRandomTest, PointsLieInTheirShapes) {
    R::SetSeed(15);
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 p = R::Circle2D(1.f, 2.f);
        const float r = std::hypot(p.x, p.y);
        // The small tolerance absorbs the rounding of sine, cosine and hypot at the rim of the
        // ring.
        EXPECT_GE(r, 1.f - 1e-5f);
        EXPECT_LE(r, 2.f + 1e-5f);
        const glm::vec2 q = R::RectCenter2D(4.f, 2.f);
        // The sizes are full widths around the origin, so 4 by 2 allows at most 2 and 1 to either
        // side.
        EXPECT_LE(std::abs(q.x), 2.f);
        EXPECT_LE(std::abs(q.y), 1.f);
    }
    EXPECT_EQ(R::Circle3D(1.f, 1.f, {0, 1, 0}).y, 0.f);
    EXPECT_EQ(R::Circle3D(1.f, 1.f, {0, -1, 0}).y, 0.f);
    EXPECT_EQ(R::Circle3D(1.f, 1.f, {0, 0.9f, 0}).z, 0.f);
    // The radius is drawn before the angle.
    R::SetSeed(16);
    // With the same seed, this Range call takes the very draw that Circle2D uses for its radius.
    // If the angle were drawn first, the lengths would differ.
    const float radius = R::Range(1.f, 3.f);
    R::SetSeed(16);
    const glm::vec2 p = R::Circle2D(1.f, 3.f);
    EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-5);
}

TEST(MyRandomTest, ShuffleKeepsTheElementsAndCanMoveTheLastOne) {
    const std::vector<int> items = {1, 2, 3, 4};
    bool lastMoved = false;
    for (int seed = 0; seed < 40; ++seed) {
        R::SetSeed(seed);
        auto shuffled = R::Shuffle(items);
        // A loop that never touched the last slot would still keep all elements and pass the
        // sorted comparison, so the last position is watched separately over the 40 seeds.
        lastMoved |= shuffled.back() != 4;
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, items);
    }
    EXPECT_TRUE(lastMoved);
    std::vector<int> self = items;
    R::ShuffleSelf(self);
    std::sort(self.begin(), self.end());
    EXPECT_EQ(self, items);
}

TEST(MyRandomTest, CodeTextHasTheLengthAskedForFromItsAlphabet) {
    R::SetSeed(17);
    EXPECT_EQ(R::String(0), "");
    EXPECT_EQ(R::String(-4), "");
    const std::string code = R::String(12);
    ASSERT_EQ(code.size(), 12u);
    for (char c : code) EXPECT_NE(std::string_view(MyRandom::kCodeAlphabet).find(c), std::string_view::npos);
    EXPECT_EQ(code.find(','), std::string::npos);
    int trues = 0;
    for (int i = 0; i < 400; ++i) trues += R::Bool();
    // A fair coin gives about 200 with a standard deviation of 10, so these bounds catch a strong
    // bias and not chance.
    EXPECT_GT(trues, 120);
    EXPECT_LT(trues, 280);
}

}  // namespace
}  // namespace KluvUtils

/*
 * Pins down the numeric results of the plane and space geometry helpers, the number helpers and
 * the two-dimensional array helpers. Most tests are tables of input and expected value, run by one
 * loop that prints the failing row. The rows dwell on borders: excluded ends, empty ranges, halves
 * that must be rounded, integer limits and ragged or empty grids. The array tests also redirect
 * the shared log for a while and put it back before their local variables go away.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/log.h"
#include "utils/array_tool.h"
#include "utils/math3d.h"
#include "utils/math_tool.h"

namespace KluvUtils {
namespace {

constexpr float kTolerance = 1e-5f;

// Compares axis by axis, so a failure shows which coordinate is off; the label tells which table
// row it came from.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

TEST(Math3dTest, CircleMeetsRectangleByCornerOrCentreWithFarEdgesExcluded) {
    const engine::Rect2 board{0, 0, 10, 10};
    struct Case {
        engine::Rect2 rect;
        glm::vec2 center;
        float radius;
        bool meets;
    };
    // The circle is judged by its centre and the corners of the square around it. Around (11, 11)
    // with radius 1.5 the square has a corner at (9.5, 9.5), inside the board. Around (-2, 5) with
    // radius 2 its corners lie at x = 0, which still counts, while around (12, 5) they lie at x =
    // 10, which is already outside.
    const Case cases[] = {
        {board, {5, 5}, 1, true},
        {board, {11, 11}, 1.5f, true},           // one corner inside
        {board, {-2, 5}, 2, true},               // a corner on the near (left) edge counts
        {board, {5, -2}, 2, true},               // and on the bottom edge
        {board, {12, 5}, 2, false},              // a corner on the right edge does not
        {board, {5, 12}, 2, false},              // nor on the top edge
        {{1, 1, 0.5f, 0.5f}, {0, 0}, 3, false},  // the square encloses the rectangle: still false
        {board, {20, 20}, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Math3d::RectCircleIntersect(c.rect, c.center, c.radius), c.meets)
            << c.center.x << "," << c.center.y << " r " << c.radius;
}

TEST(Math3dTest, PointsMapAndTurn) {
    // The corner of the square must land on the unit circle: two coordinates of √0.5 give length
    // 1. A point on an axis stays where it is.
    const glm::vec2 corner = Math3d::SquareToCircle({1, 1});
    EXPECT_NEAR(corner.x, std::sqrt(0.5f), kTolerance);
    EXPECT_NEAR(corner.y, std::sqrt(0.5f), kTolerance);
    EXPECT_EQ(Math3d::SquareToCircle({1, 0}), glm::vec2(1, 0));
    // For input outside the unit square no exact value is promised, just a result without NaN or
    // infinity.
    const glm::vec2 far = Math3d::SquareToCircle({2, 2});
    EXPECT_TRUE(std::isfinite(far.x) && std::isfinite(far.y));

    ExpectNear(Math3d::RotateRound({1, 0, 0}, {0, 0, 0}, {0, 0, 1}, 90), {0, 1, 0}, "about the origin");
    // The offset from the centre, (1, 0, 0), turns into (0, 1, 0) and is added back to (1, 1, 0),
    // giving (1, 2, 0). The axis has length 5, which must not stretch the result; an axis of
    // length zero leaves the point alone.
    ExpectNear(Math3d::RotateRound({2, 1, 0}, {1, 1, 0}, {0, 0, 5}, 90), {1, 2, 0},
               "about a point, long axis");
    ExpectNear(Math3d::RotateRound({2, 1, 0}, {1, 1, 0}, {0, 0, 0}, 90), {2, 1, 0}, "no axis");
}

TEST(Math3dTest, SegmentsMeetIncludingTheirEnds) {
    struct Case {
        glm::vec2 a1, a2, b1, b2;
        bool meet;
    };
    // A shared end counts as meeting, as at (1, 0) in the second row. In the last row the lines
    // would cross at (1.5, 1.5), beyond the first segment's end at (1, 1), so the segments do not
    // meet.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {{0, 0}, {1, 0}, {1, 0}, {1, 1}, true},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},  // parallel, even overlapping
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Math3d::IsLineLineIntersection(c.a1, c.a2, c.b1, c.b2), c.meet) << c.b1.x << "," << c.b1.y;
}

TEST(Math3dTest, CrossingPointOfTwoSegments) {
    struct Case {
        glm::vec3 aStart, aEnd, bStart, bEnd, point;
        std::string what;
    };
    // Vertical segments stand in first, second and both places because they have no finite slope:
    // x = 1 meets y = x at (1, 1). Where there is no crossing the expected point is (0, 0, 0).
    const Case cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, {1, 1, 0}, "crossing"},
        {{1, -1, 0}, {1, 3, 0}, {0, 0, 0}, {2, 2, 0}, {1, 1, 0}, "first vertical"},
        {{0, 0, 0}, {2, 2, 0}, {1, -1, 0}, {1, 3, 0}, {1, 1, 0}, "second vertical"},
        {{0, 0, 0}, {0, 2, 0}, {1, 0, 0}, {1, 2, 0}, {0, 0, 0}, "both vertical"},
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, {0, 0, 0}, "both horizontal"},
        {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, {0, 0, 0}, "lines cross beyond the segments"},
        {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, {0, 0, 0}, "parallel"},
        // A real crossing at the origin reads the same as none.
        {{-1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {0, 0, 0}, "diagonals through the origin"},
    };
    for (const Case& c : cases)
        ExpectNear(Math3d::LineLineIntersectionPoint(c.aStart, c.aEnd, c.bStart, c.bEnd), c.point, c.what);
}

TEST(Math3dTest, ProjectionsOntoLinesAndSegments) {
    // Mind the argument order. With a vec2 the point comes last and the ends may be given either
    // way round. The vec3 results fit the point coming first: (1, 1, 1) lies between (0, 0, 0) and
    // (2, 2, 2), while (1, 1, 3) has a z outside that span.
    EXPECT_TRUE(Math3d::IsInsideLine(glm::vec3(2, 2, 0), glm::vec3(0, 0, 0), glm::vec2(1, 1)));
    EXPECT_TRUE(Math3d::IsInsideLine(glm::vec3(0, 0, 0), glm::vec3(2, 2, 0), glm::vec2(2, 2)));
    EXPECT_FALSE(Math3d::IsInsideLine(glm::vec3(0, 0, 0), glm::vec3(2, 2, 0), glm::vec2(3, 1)));
    EXPECT_TRUE(Math3d::IsInsideLine(glm::vec3(1, 1, 1), glm::vec3(0, 0, 0), glm::vec3(2, 2, 2)));
    EXPECT_FALSE(Math3d::IsInsideLine(glm::vec3(1, 1, 3), glm::vec3(0, 0, 0), glm::vec3(2, 2, 2)));

    // This call takes the point first and then two ends, whereas ProjectPointOnLine takes a point
    // on the line, its direction and the point last. Two equal ends give that end back instead of
    // a division by zero length.
    ExpectNear(Math3d::GetNormalPointOnLine({1, 1, 0}, {0, 0, 0}, {2, 0, 0}), {1, 0, 0}, "foot");
    ExpectNear(Math3d::GetNormalPointOnLine({1, 1, 0}, {3, 3, 3}, {3, 3, 3}), {3, 3, 3}, "no line");
    ExpectNear(Math3d::ProjectPointOnLine({0, 0, 0}, {1, 0, 0}, {3, 4, 0}), {3, 0, 0}, "line");

    const glm::vec3 e1(0, 0, 0), e2(2, 0, 0);
    struct Side {
        float x;
        int side;
    };
    // Side 0 means on the segment, 1 before it and 2 beyond it. The borders differ: the end at x =
    // 2 is still side 0, but the start at x = 0 already reads as side 1.
    for (auto [x, side] : {Side{1, 0}, {2, 0}, {0, 1}, {-1, 1}, {3, 2}})
        EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(e1, e2, {x, 0, 0}), side) << x;
    ExpectNear(Math3d::ProjectPointOnLineSegment(e1, e2, {1, 5, 0}), {1, 0, 0}, "on the segment");
    // Outside the segment the result is the nearer end, not the foot on the endless line; with two
    // equal ends it is that single point.
    ExpectNear(Math3d::ProjectPointOnLineSegment(e1, e2, {-3, 1, 0}), e1, "before end 1");
    ExpectNear(Math3d::ProjectPointOnLineSegment(e1, e2, {5, 1, 0}), e2, "beyond end 2");
    ExpectNear(Math3d::ProjectPointOnLineSegment(e1, e1, {5, 1, 0}), e1, "no segment");
}

TEST(MathToolTest, MapsLerpsAndScales) {
    EXPECT_FLOAT_EQ(MathTool::Map(5.f, 0, 10, 0, 100), 50);
    // Values outside the source range are carried on, not clamped: 15 in 0..10 becomes 150 in
    // 0..100. A source range of no width gives the start of the target range.
    EXPECT_FLOAT_EQ(MathTool::Map(15.f, 0, 10, 0, 100), 150);
    EXPECT_FLOAT_EQ(MathTool::Map(15.f, 3, 3, 7, 100), 7);
    struct IntCase {
        int x, xMin, xMax, yMin, yMax, mapped;
    };
    // The integer form rounds, and halves go to the even neighbour: 1.5 becomes 2, 3.5 becomes 4,
    // but 2.5 becomes 2. An empty source range again gives yMin, here 9.
    for (auto c : {IntCase{5, 0, 10, 0, 3, 2}, {7, 0, 10, 0, 5, 4}, {5, 0, 10, 0, 5, 2}, {1, 4, 4, 9, 20, 9}})
        EXPECT_EQ(MathTool::Map(c.x, c.xMin, c.xMax, c.yMin, c.yMax), c.mapped) << c.x << " of " << c.yMax;

    EXPECT_DOUBLE_EQ(MathTool::Lerp(2, 4, 0.5), 3);
    EXPECT_DOUBLE_EQ(MathTool::Lerp(2, 4, 1), 4);
    // A fraction outside 0..1 gives the start value on either side, so 1.5 yields 2 and not the
    // end value 4.
    EXPECT_DOUBLE_EQ(MathTool::Lerp(2, 4, 1.5), 2);
    EXPECT_DOUBLE_EQ(MathTool::Lerp(2, 4, -0.1), 2);

    struct Power {
        int v, next;
    };
    // Zero and negative input give 1, and a power of two is returned as it is. Above 1 << 30 the
    // next power no longer fits in an int, so the answer is 0.
    for (auto [v, next] : {Power{-5, 1},
                           {0, 1},
                           {1, 1},
                           {3, 4},
                           {1024, 1024},
                           {1025, 2048},
                           {1 << 30, 1 << 30},
                           {(1 << 30) + 1, 0},
                           {INT_MAX, 0}})
        EXPECT_EQ(MathTool::GetNextPowerOfTwo(v), next) << v;

    // The values fit 1 + x from zero upwards and 1 / (1 - x) below it: -3 gives 1 / 4.
    EXPECT_FLOAT_EQ(MathTool::MapScaler(0), 1);
    EXPECT_FLOAT_EQ(MathTool::MapScaler(1), 2);
    EXPECT_FLOAT_EQ(MathTool::MapScaler(-1), 0.5f);
    EXPECT_FLOAT_EQ(MathTool::MapScaler(-3), 0.25f);
}

TEST(MathToolTest, SnapsWrapsAndAverages) {
    struct Snap {
        float input, gap, start, nearest, floor, ceil;
    };
    // Steps are counted from start: 8 with gap 5 and start 1 lies 1.4 steps up, so it snaps to 6
    // and its ceiling is 11. Halves go to the even step, so 7.5 (1.5 steps) and 12.5 (2.5 steps)
    // both become 10. A gap of 0 returns the input.
    for (auto c : {Snap{7, 5, 0, 5, 5, 10},
                   {7.5f, 5, 0, 10, 5, 10},
                   {12.5f, 5, 0, 10, 10, 15},
                   {8, 5, 1, 6, 6, 11},
                   {-1, 5, 0, 0, -5, 0},
                   {3.3f, 0, 1, 3.3f, 3.3f, 3.3f}}) {
        EXPECT_FLOAT_EQ(MathTool::SnapTo(c.input, c.gap, c.start), c.nearest) << c.input;
        EXPECT_FLOAT_EQ(MathTool::SnapToFloor(c.input, c.gap, c.start), c.floor) << c.input;
        EXPECT_FLOAT_EQ(MathTool::SnapToCeil(c.input, c.gap, c.start), c.ceil) << c.input;
    }

    struct Wrap {
        int value, min, max, wrapped;
    };
    // The upper bound is excluded, so 5 in 0..5 becomes 0. For 7 in 2..5 the width is 3, 7 - 2 = 5
    // leaves 2, and the result is 4. An empty or reversed range gives 0. The last two rows have a
    // width that does not fit in an int.
    for (auto c : {Wrap{-1, 0, 5, 4},
                   {7, 2, 5, 4},
                   {5, 0, 5, 0},
                   {-12, -3, 3, 0},
                   {3, 5, 5, 0},
                   {9, 5, 1, 0},
                   {INT_MIN, INT_MIN, INT_MAX, INT_MIN},
                   {INT_MAX, INT_MIN, INT_MAX, INT_MIN}})
        EXPECT_EQ(MathTool::Wrap(c.value, c.min, c.max), c.wrapped)
            << c.value << " in " << c.min << ".." << c.max;

    struct Part {
        float a, b, start, percent;
    };
    // The start is taken off the first value but not off the divisor: (3 - 2) / 10 is 0.1. Results
    // are held within 0..1, a start above b gives 1, and 0 / 0 gives 0.
    for (auto c : {Part{5, 10, 0, 0.5f},
                   {11, 10, 0, 1},
                   {-1, 10, 0, 0},
                   {5, 10, 11, 1},
                   {3, 10, 2, 0.1f},
                   {0, 0, 0, 0}})
        EXPECT_FLOAT_EQ(MathTool::Percent(c.a, c.b, c.start), c.percent) << c.a << "/" << c.b;

    EXPECT_FLOAT_EQ(MathTool::Average(std::vector<float>{1, 2, 4}), 7.f / 3);
    EXPECT_FLOAT_EQ(MathTool::Average(std::vector<float>{}), 0);
    // Integer averages drop the fraction towards zero: 7 / 3 is 2 and -7 / 2 is -3. The INT_MAX
    // pair fails if the sum is kept in an int. An empty list gives 0.
    EXPECT_EQ(MathTool::Average(std::vector<int>{1, 2, 4}), 2);
    EXPECT_EQ(MathTool::Average(std::vector<int>{-3, -4}), -3);
    EXPECT_EQ(MathTool::Average(std::vector<int>{INT_MAX, INT_MAX}), INT_MAX);
    EXPECT_EQ(MathTool::Average(std::vector<int>{}), 0);
}

using Grid = std::vector<std::vector<int>>;

TEST(ArrayToolTest, TurnsByQuarters) {
    // A quarter turn is clockwise: the first column read upwards, 4 then 1, becomes the first row,
    // so a 2 by 3 grid becomes 3 by 2. Grids that are not square reveal mixed-up row and column
    // counts.
    const Grid a = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(ArrayTool::Turn90d(a), (Grid{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(ArrayTool::Turn180d(a), (Grid{{6, 5, 4}, {3, 2, 1}}));
    EXPECT_EQ(ArrayTool::Turn270d(a), (Grid{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(ArrayTool::Turn90d(ArrayTool::Turn90d(ArrayTool::Turn90d(ArrayTool::Turn90d(a)))), a);

    struct Case {
        int degrees;
        Grid turned;
    };
    // Angles are taken modulo a full turn, negative ones included: 450 is 90 and -90 is 270.
    const Case cases[] = {{90, ArrayTool::Turn90d(a)},
                          {-90, ArrayTool::Turn270d(a)},
                          {450, ArrayTool::Turn90d(a)},
                          {-180, ArrayTool::Turn180d(a)},
                          {0, a},
                          {360, a}};
    for (const Case& c : cases) EXPECT_EQ(ArrayTool::Rotate2D(a, c.degrees), c.turned) << c.degrees;

    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so it must be reset before the test
    // returns.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // An angle between quarters gives the grid back unchanged and logs one error.
    EXPECT_EQ(ArrayTool::Rotate2D(a, 45), a);
    engine::Log::SetSink({});
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid input; degrees must be a multiple of 90"});

    // A short row reads as default elements rather than past its end; no rows, no result.
    EXPECT_EQ(ArrayTool::Turn90d(Grid{{1, 2}, {3}}), (Grid{{3, 1}, {0, 2}}));
    EXPECT_TRUE(ArrayTool::Turn270d(Grid{}).empty());
}

TEST(ArrayToolTest, ChunksSwapsFlipsAndLogs) {
    const std::vector<int> seven = {1, 2, 3, 4, 5, 6, 7};
    // The last chunk keeps the remainder and is not padded. A chunk size of 0, or no input, gives
    // no chunks.
    EXPECT_EQ(ArrayTool::DivideArray(seven, 3), (Grid{{1, 2, 3}, {4, 5, 6}, {7}}));
    EXPECT_EQ(ArrayTool::DivideArray(seven, 7), (Grid{seven}));
    EXPECT_TRUE(ArrayTool::DivideArray(seven, 0).empty());
    EXPECT_TRUE(ArrayTool::DivideArray(std::vector<int>{}, 2).empty());

    std::vector<int> row = {1, 2, 3};
    ArrayTool::Exchange(row, 0, 2);
    // Index 3 is one past the end and -1 is before the start; both calls must leave the row as the
    // first swap made it.
    ArrayTool::Exchange(row, 0, 3);
    ArrayTool::Exchange(row, -1, 1);
    EXPECT_EQ(row, (std::vector<int>{3, 2, 1}));

    Grid grid = {{1, 2}, {3, 4, 5}};
    // Flipping reverses the order of the rows, mirroring reverses the items inside each row. Rows
    // of different length keep their own length in both.
    ArrayTool::Flip2D(grid);
    EXPECT_EQ(grid, (Grid{{3, 4, 5}, {1, 2}}));
    ArrayTool::Mirror2D(grid);
    EXPECT_EQ(grid, (Grid{{5, 4, 3}, {2, 1}}));

    // Arrays of object references copy the references into new rows.
    int apple = 1, pear = 2;
    const std::vector<std::vector<int*>> refs = {{&apple, &pear}};
    auto copy = ArrayTool::DeepCopyArray2D(refs);
    copy[0][0] = &pear;
    EXPECT_EQ(refs[0][0], &apple);
    EXPECT_EQ(ArrayTool::Rotate2D(refs, 90), (std::vector<std::vector<int*>>{{&apple}, {&pear}}));

    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Whether logging is on is shared state, so it is remembered and restored; the lines checked
    // here appear only if it is on.
    const bool wasEnabled = engine::Log::Enabled();
    engine::Log::SetEnabled(true);
    ArrayTool::LogArray2D(Grid{{1, 2}, {3}});
    ArrayTool::LogArray2D(refs);
    engine::Log::SetEnabled(wasEnabled);
    engine::Log::SetSink({});
    // Each grid is logged as one message, however many rows it has. The assertion stops the test
    // before lines[0] is read from an empty vector.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "__________________\n1,2\n3\n");
}

}  // namespace
}  // namespace KluvUtils

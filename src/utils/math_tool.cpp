/*
 * Maps, snaps, wraps and averages numbers, giving a fixed answer for an empty range or list
 * instead of dividing by zero. Whole-number mapping runs through Map, RoundToEven and SaturatedInt
 * in turn, and the three snapping functions differ only in the rounding they hand to Snap. No
 * state is kept.
 */
#include "utils/math_tool.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace KluvUtils {

namespace {

// Converting a double outside int's range is undefined behaviour, so the limits and NaN are dealt
// with before the cast.
int SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The snapping operations share their guard: no gap (or no finite one) leaves the input.
template <class Round>
float Snap(float input, float gap, float start, Round round) {
    if (gap == 0 || !std::isfinite(gap)) return input;
    // Rounds the number of gaps from start: input 7 with gap 5 and start 0 is 1.4 gaps, which
    // gives 5 to the nearest or the floor and 10 to the ceiling.
    return start + gap * static_cast<float>(round(static_cast<double>(input - start) / gap));
}

}  // namespace

double MathTool::RoundToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    // Exactly halfway, the even neighbour wins: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

float MathTool::Map(float x, float xMin, float xMax, float yMin, float yMax) {
    if (xMax == xMin) return yMin;
    // x is not clamped, so 15 mapped from 0..10 to 0..100 gives 150.
    return (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

int MathTool::MapWhole(int x, int xMin, int xMax, int yMin, int yMax) {
    const float mapped = Map(static_cast<float>(x), static_cast<float>(xMin), static_cast<float>(xMax),
                             static_cast<float>(yMin), static_cast<float>(yMax));
    return SaturatedInt(RoundToEven(mapped));
}

double MathTool::Lerp(double a, double b, double t) {
    if (t >= 0 && t <= 1) return a + (b - a) * t;
    return a;
}

int MathTool::GetNextPowerOfTwo(int v) {
    if (v <= 0) return 1;
    constexpr int kLargest = 1 << 30;
    // 2^30 is the largest power of two an int holds; above it 0 is returned, and the loop below
    // cannot overflow.
    if (v > kLargest) return 0;
    int power = 1;
    while (power < v) power <<= 1;
    return power;
}

// Opposite inputs give reciprocal scales: 1 gives 2, -1 gives 0.5, and 0 gives 1.
float MathTool::MapScaler(float v) { return v > 0 ? v + 1 : 1 / (std::fabs(v) + 1); }

float MathTool::SnapTo(float input, float gap, float start) {
    return Snap(input, gap, start, [](double q) { return RoundToEven(q); });
}

float MathTool::SnapToFloor(float input, float gap, float start) {
    return Snap(input, gap, start, [](double q) { return std::floor(q); });
}

float MathTool::SnapToCeil(float input, float gap, float start) {
    return Snap(input, gap, start, [](double q) { return std::ceil(q); });
}

int MathTool::Wrap(int value, int min, int max) {
    if (max <= min) return 0;
    // In 64 bits, so that the widest ranges do not overflow.
    const int64_t range = int64_t{max} - min;
    // % keeps the sign of its left side, so range is added and % taken again: -1 in 0..5 goes from
    // -1 to 4. max itself wraps to min.
    const int64_t offset = ((int64_t{value} - min) % range + range) % range;
    return static_cast<int>(min + offset);
}

float MathTool::Percent(float a, float b, float start) {
    if (a > b || b < start) return 1;
    if (a < start) return 0;
    if (b == 0) return 0;
    return (a - start) / b;
}

float MathTool::Average(const std::vector<float>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (float value : values) sum += value;
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

int MathTool::Average(const std::vector<int>& values) {
    if (values.empty()) return 0;
    int64_t sum = 0;
    for (int value : values) sum += value;
    // The count is made signed, since an unsigned one would turn a negative sum into a huge
    // number. The division drops the fraction towards zero: 1 and 2 average to 1.
    return static_cast<int>(sum / static_cast<int64_t>(values.size()));
}

}  // namespace KluvUtils

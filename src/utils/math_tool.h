#pragma once
// Scalar mapping, snapping and wrapping. A zero divisor or an empty list gives a neutral value.
#include <concepts>
#include <vector>

namespace KluvUtils {

class MathTool {
public:
    /// (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin, unclamped; yMin when xMin == xMax.
    static float Map(float x, float xMin, float xMax, float yMin, float yMax);
    /// The float mapping taken to the nearest integer, halves to the even neighbour. Chosen only
    /// when every argument is an int, so Map(0.5f, 0, 1, 0, 10) maps floats.
    template <std::same_as<int> I>
    static int Map(I x, I xMin, I xMax, I yMin, I yMax) {
        return MapWhole(x, xMin, xMax, yMin, yMax);
    }
    /// a + (b - a) * t for t in [0, 1]; a for any other t.
    static double Lerp(double a, double b, double t);
    /// v when it is a power of two, else the next one above; 1 for v <= 0, and 0 when the answer
    /// does not fit an int.
    static int GetNextPowerOfTwo(int v);
    /// v + 1 above 0, else 1 / (|v| + 1): 0 gives 1, 1 gives 2, -1 gives 0.5.
    static float MapScaler(float v);
    /// The nearest point start + k * gap (halves to the even k); the input when gap is 0.
    static float SnapTo(float input, float gap, float start = 0);
    static float SnapToFloor(float input, float gap, float start = 0);
    static float SnapToCeil(float input, float gap, float start = 0);
    /// The value brought into [min, max) by whole turns of (max - min); 0 when max <= min.
    static int Wrap(int value, int min, int max);
    /// 1 when a > b or b < start, 0 when a < start, else (a - start) / b (0 when b is 0).
    static float Percent(float a, float b, float start = 0);
    /// 0 for an empty list.
    static float Average(const std::vector<float>& values);
    /// The integer mean, truncated toward zero; 0 for an empty list.
    static int Average(const std::vector<int>& values);

    /// The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static double RoundToEven(double value);

private:
    static int MapWhole(int x, int xMin, int xMax, int yMin, int yMax);
};

}  // namespace KluvUtils

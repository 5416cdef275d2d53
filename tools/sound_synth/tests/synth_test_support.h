#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "recipe.h"
#include "synth.h"

namespace synth::test {

inline std::vector<std::int16_t> Render(const std::string& json) {
    std::string error;
    auto recipe = ParseRecipe(json, "test.json", &error);
    EXPECT_TRUE(recipe) << error;
    if (!recipe) return {};
    auto samples = Synthesise(*recipe, &error);
    EXPECT_FALSE(samples.empty()) << error;
    return samples;
}

/// Sign changes a second over [from, to) seconds: twice the frequency of a tone.
inline double CrossingRate(const std::vector<std::int16_t>& x, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kSampleRate),
               b = std::min(x.size(), static_cast<std::size_t>(to * kSampleRate));
    int crossings = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        if ((x[i - 1] < 0) != (x[i] < 0)) ++crossings;
    return crossings * double(kSampleRate) / double(b - a);
}

inline double Rms(const std::vector<std::int16_t>& x, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kSampleRate),
               b = std::min(x.size(), static_cast<std::size_t>(to * kSampleRate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += double(x[i]) * x[i];
    return b > a ? std::sqrt(sum / double(b - a)) / 32768 : 0;
}

/// The largest step between neighbouring samples, and the step from the last sample to the first
/// as a loop plays it.
struct Joins {
    int largestInside = 0;
    int acrossLoop = 0;
};
inline Joins MeasureJoins(const std::vector<std::int16_t>& x) {
    Joins j;
    for (std::size_t i = 1; i < x.size(); ++i)
        j.largestInside = std::max(j.largestInside, std::abs(x[i] - x[i - 1]));
    j.acrossLoop = std::abs(x.front() - x.back());
    return j;
}

}  // namespace synth::test

#pragma once
// The engine's global random generator: integer ranges exclude the maximum, float ranges include it.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    /// A whole number in [min, max); min when max <= min.
    int Range(int min, int max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int64_t> pick(min, int64_t(max) - 1);
        return static_cast<int>(pick(engine_));
    }
    /// A number in [min, max].
    float Range(float min, float max) {
        if (!(max > min)) return min;
        std::uniform_real_distribution<double> pick(0.0, 1.0);
        double t = pick(engine_);
        return static_cast<float>(min + (max - min) * t);
    }
    /// A number in [0, 1].
    float Value() { return Range(0.f, 1.f); }
    std::mt19937_64& Generator() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine

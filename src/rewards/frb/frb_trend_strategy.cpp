#include "rewards/frb/frb_trend_strategy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/scene/engine.h"

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

float RandomFactor() {
    if (!engine::Engine::Exists()) return 1.f;
    return engine::Engine::Current().Random().Range(0.8f, 1.2f);
}

// Truncates toward zero; an amount at or above what is left stands for all of it, so a large
// ceiling cannot overflow the conversion.
int64_t Truncate(float amount, int64_t left) {
    if (!std::isfinite(amount)) return 0;
    if (amount >= static_cast<float>(left)) return left;
    if (amount <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int64_t>(amount);
}

int ToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

float FRBTrendStrategy::Weight(const FRBTrendData& record, E_FRBTrendValue size) {
    switch (size) {
        case E_FRBTrendValue::Big:
            return record.maxRate;
        case E_FRBTrendValue::Normal:
            return 1;
        case E_FRBTrendValue::Small:
            return record.minRate;
        case E_FRBTrendValue::Custom:
            break;
    }
    return 0;
}

float FRBTrendStrategy::GetProgress(float steps) const {
    if (!data) return 0;
    const FRBTrendData& record = *data;
    // A stage without steps is finished from the start.
    if (steps >= record.maxTimes || !(record.maxTimes > 0)) return 1;
    // Steps before the start stand at the start: the circular curve has no value there.
    const float t = std::max(0.f, steps / record.maxTimes);
    const float u = t - 1;
    switch (record.easing) {
        case 1:
            if (t == 0 || t == 1) return t;
            return static_cast<float>(std::sin(t * kHalfPi));
        case 2:
            return -t * (t - 2);
        case 3:
            return u * u * u + 1;
        case 4:
            return std::sqrt(1 - u * u);
        default:
            return t;
    }
}

float FRBTrendStrategy::GetBaseTimes(const FRBTrendData& record, float value) {
    data = &record;
    if (!(record.maxValue > 0)) return 0;
    // A value beyond the ceiling (or below nothing) has no place on the curves; it stands at the end
    // (or the start) of the stage.
    const float q = std::clamp(value / static_cast<float>(record.maxValue), 0.f, 1.f);
    float t = q;
    switch (record.easing) {
        case 1:
            if (q != 0 && q != 1) t = static_cast<float>(std::asin(q) / kHalfPi);
            break;
        case 2:
            t = 1 - std::sqrt(1 - q);
            break;
        case 3:
            t = 1 - std::pow(1 - q, 1.f / 3.f);
            break;
        case 4:
            t = 1 - std::sqrt(1 - q * q);
            break;
        default:
            break;
    }
    return t * record.maxTimes;
}

int FRBTrendStrategy::GetValue(const FRBTrendData& record, E_FRBTrendValue size) {
    data = &record;
    const int64_t used = int64_t{record.currentValue} + record.predeterminedValue;
    valueUsed = ToInt(used);
    if (used >= record.maxValue) return 0;

    const float weight = Weight(record, size);
    if (size != E_FRBTrendValue::Custom)
        nextBase = (GetProgress(record.currentTimes + weight) - GetProgress(record.currentTimes)) *
                   static_cast<float>(record.maxValue);

    const int64_t left = int64_t{record.maxValue} - used;
    int64_t amount = Truncate(nextBase * RandomFactor(), left);
    // On the step that ends the stage, a remainder under a fifth of a step is not left for later.
    if (record.currentTimes + weight >= record.maxTimes &&
        nextBase * 0.2f > static_cast<float>(left - amount))
        amount = left;
    return ToInt(amount + used < record.maxValue ? amount : left);
}

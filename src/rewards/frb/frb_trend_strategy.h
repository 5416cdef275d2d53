#pragma once
// Decides the next amount of a stage: the rise of its eased curve over the coming step, shaken by a
// random factor, never past the ceiling, and with a small remainder paid at once on the last step.
#include "rewards/frb/frb_trend_data.h"
#include "rewards/frb/frb_trend_value.h"

class FRBTrendStrategy {
public:
    /// The record of the last computation.
    const FRBTrendData* data = nullptr;
    /// The rise of the curve over the last computed step, before the random factor.
    float nextBase = 0;
    /// Paid plus set aside, as the last computation found it.
    int valueUsed = 0;

    /// The amount for a step of size `size`; 0 once the ceiling is reached. The record is unchanged.
    /// A custom step has no width of its own and reuses the rise of the previous computation.
    int GetValue(const FRBTrendData& record, E_FRBTrendValue size);
    /// The steps after which the record's curve reaches `value` (clamped to the stage).
    float GetBaseTimes(const FRBTrendData& record, float value);
    /// Where the current record's curve stands, 0 to 1, after `steps` steps.
    float GetProgress(float steps) const;

    /// Normal steps that a step of `size` counts for on `record`; 0 for a custom step.
    static float Weight(const FRBTrendData& record, E_FRBTrendValue size);
};

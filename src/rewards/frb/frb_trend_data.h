#pragma once
// The progress of one stage of the simulated balance: a curve from 0 to `maxValue` over `maxTimes`
// normal steps, how many steps were taken and how much was paid or set aside so far.
#include <string>

#include "backend/records/wire_json.h"

struct FRBTrendData {
    static constexpr const char* kTypeName = "FRBTrendData";

    std::string key;
    /// Normal steps from the start of the stage to its ceiling.
    float maxTimes = 0;
    /// Steps taken so far; big and small steps make it fractional.
    float currentTimes = 0;
    int maxValue = 0;
    /// Paid out so far.
    int currentValue = 0;
    /// Set aside before it is paid; it counts as reached.
    int predeterminedValue = 0;
    /// 1 sine, 2 quadratic, 3 cubic, 4 circular (all easing out); anything else is a straight line.
    int easing = 0;
    /// Normal steps that one big step counts for.
    float maxRate = 1;
    /// Normal steps that one small step counts for.
    float minRate = 1;

    static void Describe(engine::TypeInfo<FRBTrendData>& type) {
        wire::Fields(type)
            .Field("key", &FRBTrendData::key)
            .Field("maxTimes", &FRBTrendData::maxTimes)
            .Field("currentTimes", &FRBTrendData::currentTimes)
            .Field("maxValue", &FRBTrendData::maxValue)
            .Field("currentValue", &FRBTrendData::currentValue)
            .Field("predeterminedValue", &FRBTrendData::predeterminedValue)
            .Field("easing", &FRBTrendData::easing)
            .Field("maxRate", &FRBTrendData::maxRate)
            .Field("minRate", &FRBTrendData::minRate);
    }
};

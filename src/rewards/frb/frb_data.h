#pragma once
// The design data of the simulated balance: stage progress records and fixed amount lists.
#include <vector>

#include "backend/records/wire_json.h"
#include "rewards/frb/frb_fixed_data.h"
#include "rewards/frb/frb_trend_data.h"

struct FRBData {
    static constexpr const char* kTypeName = "FRBData";

    std::vector<FRBTrendData> trendDatas;
    std::vector<FRBFixedData> fixedDatas;

    static void Describe(engine::TypeInfo<FRBData>& type) {
        wire::Fields(type)
            .Field("trendDatas", &FRBData::trendDatas)
            .Field("fixedDatas", &FRBData::fixedDatas);
    }
};

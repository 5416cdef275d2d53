#pragma once
// Counters a report of the remote data would carry: ads watched and the savings pot's earnings.
#include "backend/records/wire_json.h"

struct DotDataSave {
    static constexpr const char* kTypeName = "DotDataSave";

    int adTimes = 0;
    int savingPotEarning = 0;

    static void Describe(engine::TypeInfo<DotDataSave>& type) {
        wire::Fields(type)
            .Field("adTimes", &DotDataSave::adTimes)
            .Field("savingPotEarning", &DotDataSave::savingPotEarning);
    }
};

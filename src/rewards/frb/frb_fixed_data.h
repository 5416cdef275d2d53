#pragma once
// A list of fixed amounts under one key, each with a state beside it (1: counted).
#include <string>
#include <vector>

#include "backend/records/wire_json.h"

struct FRBFixedData {
    static constexpr const char* kTypeName = "FRBFixedData";
    static constexpr int kCounted = 1;

    std::string key;
    std::vector<int> itemList;
    /// Runs beside `itemList`; it may be shorter.
    std::vector<int> itemStateList;

    static void Describe(engine::TypeInfo<FRBFixedData>& type) {
        wire::Fields(type)
            .Field("key", &FRBFixedData::key)
            .Field("itemList", &FRBFixedData::itemList)
            .Field("itemStateList", &FRBFixedData::itemStateList);
    }
};

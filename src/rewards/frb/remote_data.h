#pragma once
// The player's data as a server copy would hold it: each part as the JSON text of its own record.
#include <string>

#include "backend/records/wire_json.h"

struct RemoteData {
    static constexpr const char* kTypeName = "RemoteData";

    std::string accountData;
    std::string fRBData;
    std::string savingPot;
    std::string rBData;
    std::string gameData;
    std::string taskData;
    std::string levelData;
    std::string dotData;
    std::string timeData;

    static void Describe(engine::TypeInfo<RemoteData>& type) {
        wire::Fields(type)
            .Field("accountData", &RemoteData::accountData)
            .Field("fRBData", &RemoteData::fRBData)
            .Field("savingPot", &RemoteData::savingPot)
            .Field("rBData", &RemoteData::rBData)
            .Field("gameData", &RemoteData::gameData)
            .Field("taskData", &RemoteData::taskData)
            .Field("levelData", &RemoteData::levelData)
            .Field("dotData", &RemoteData::dotData)
            .Field("timeData", &RemoteData::timeData);
    }
};

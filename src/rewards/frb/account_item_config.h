#pragma once
// One stage of the simulated balance as the game ships it. Its curve fields carry the names of the
// stage's progress record, so a fresh record is filled from it field by field.
#include <string>
#include <utility>

#include "backend/records/wire_json.h"
#include "rewards/frb/withdraw_mission_false_data.h"

struct AccountItemConfig {
    static constexpr const char* kTypeName = "AccountItemConfig";

    std::string key;
    float maxTimes = 0;
    /// The stage ends once the balance reaches it.
    int maxValue = 0;
    int easing = 0;
    float maxRate = 0;
    float minRate = 0;
    /// What a withdrawal at this stage would ask of the player.
    KluvNative::Ads::WithDrawJsonMissionFalseData falseData;

    AccountItemConfig() = default;
    AccountItemConfig(std::string key, float maxTimes, int maxValue, int easing, float maxRate, float minRate)
        : key(std::move(key)),
          maxTimes(maxTimes),
          maxValue(maxValue),
          easing(easing),
          maxRate(maxRate),
          minRate(minRate) {}

    static void Describe(engine::TypeInfo<AccountItemConfig>& type) {
        wire::Fields(type)
            .Field("key", &AccountItemConfig::key)
            .Field("maxTimes", &AccountItemConfig::maxTimes)
            .Field("maxValue", &AccountItemConfig::maxValue)
            .Field("easing", &AccountItemConfig::easing)
            .Field("maxRate", &AccountItemConfig::maxRate)
            .Field("minRate", &AccountItemConfig::minRate)
            .Field("falseData", &AccountItemConfig::falseData);
    }
};

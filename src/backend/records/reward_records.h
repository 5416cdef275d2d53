#pragma once
// The server-side reward: its request, and the answer that also comes back with every rewarded ad.
#include <cstdint>
#include <string>

#include "backend/records/public_response_data.h"

struct RewardRequestData {
    static constexpr const char* kTypeName = "RewardRequestData";
    /// "COMMON", or "DOUBLE" for the doubled reward.
    std::string scene;
    float ecpm = 0;
    std::string atid;
    std::string auid;
    int64_t pbTs = 0;
    int64_t peTs = 0;
    int64_t pDur = 0;
    std::string adPlatform;
    std::string adFormat;
    std::string adNetwork;
    std::string userSrc;
    std::string lastC;

    static void Describe(engine::TypeInfo<RewardRequestData>& type) {
        wire::Fields(type)
            .Field("scene", &RewardRequestData::scene)
            .Field("ecpm", &RewardRequestData::ecpm)
            .Field("atid", &RewardRequestData::atid)
            .Field("auid", &RewardRequestData::auid)
            .Field("pbTs", &RewardRequestData::pbTs)
            .Field("peTs", &RewardRequestData::peTs)
            .Field("pDur", &RewardRequestData::pDur)
            .Field("adPlatform", &RewardRequestData::adPlatform)
            .Field("adFormat", &RewardRequestData::adFormat)
            .Field("adNetwork", &RewardRequestData::adNetwork)
            .Field("userSrc", &RewardRequestData::userSrc)
            .Field("lastC", &RewardRequestData::lastC);
    }
};

/// Every amount comes as text.
struct RewardData {
    static constexpr const char* kTypeName = "RewardData";
    static constexpr const char* kResponseName = "RewardResponseData";
    /// The new cash balance, "." as separator (read with ParseDecimalText).
    std::string udAmount;
    std::string rewardAmount;
    /// The new coin balance, a whole number (read with ParseWholeText).
    std::string udCoin;
    std::string rewardCoin;
    std::string currencyCode;
    std::string doubleSwitch;

    static void Describe(engine::TypeInfo<RewardData>& type) {
        wire::Fields(type)
            .Field("udAmount", &RewardData::udAmount)
            .Field("rewardAmount", &RewardData::rewardAmount)
            .Field("udCoin", &RewardData::udCoin)
            .Field("rewardCoin", &RewardData::rewardCoin)
            .Field("currencyCode", &RewardData::currencyCode)
            .Field("doubleSwitch", &RewardData::doubleSwitch);
    }
};

using RewardResponseData = ResponseOf<RewardData>;

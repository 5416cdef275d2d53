#pragma once
// The earning layer's saved state: the backend token, the balances the backend last reported, the
// last ad strategy, the ad pacing counters, one-time flags, the saved ad app keys, the cash-out
// count and the native query id. Its JSON keys are what earlier versions of the game stored,
// misspellings included, so they must not change.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/records/strategy_records.h"
#include "backend/saved_optional.h"
#include "utils/serializable_dictionary.h"

struct OSDataSave {
    static constexpr const char* kTypeName = "OSDataSave";

    /// Cash-out counts by key. No field holds one; kept with the record it belongs to.
    using WithDrawList = KluvUtils::SerializableDictionary<std::string, int32_t>;

    /// Missing before the first login and while a re-login runs. Saved as the empty text when
    /// missing, and the empty text counts as a token: a save made in between lets requests go on.
    SavedOptional<std::string> access_token;
    int32_t st = 0;
    int32_t udCoin = 0;
    float udAmount = 0;
    /// Made on first read (OSDataManager::cid).
    std::string cid;
    /// Missing until a strategy is applied; a record read back from a save always has one.
    SavedOptional<ADStrategyResponseData> aDStrategyResponseData;
    int32_t passLvNotShowADNum = 0;
    int32_t failNum_Ad = 0;
    int32_t resetNum_Ad = 0;
    bool isTutorial_WithDraw = false;
    bool isRate = false;
    bool isLogin = false;
    bool isFistLookAd = false;
    int32_t tenjinConnectCount = 0;
    std::string maxAppKey;
    std::string topOnAppKey;
    bool loginRecordStrategy = false;
    int32_t withdrawalCount = 0;
    std::string smdid;

    static void Describe(engine::TypeInfo<OSDataSave>& type) {
        type.Field("access_token", &OSDataSave::access_token)
            .Field("st", &OSDataSave::st)
            .Field("udCoin", &OSDataSave::udCoin)
            .Field("udAmount", &OSDataSave::udAmount)
            .Field("cid", &OSDataSave::cid)
            .Field("aDStrategyResponseData", &OSDataSave::aDStrategyResponseData)
            .Field("passLvNotShowADNum", &OSDataSave::passLvNotShowADNum)
            .Field("failNum_Ad", &OSDataSave::failNum_Ad)
            .Field("resetNum_Ad", &OSDataSave::resetNum_Ad)
            .Field("isTutorial_WithDraw", &OSDataSave::isTutorial_WithDraw)
            .Field("isRate", &OSDataSave::isRate)
            .Field("isLogin", &OSDataSave::isLogin)
            .Field("isFistLookAd", &OSDataSave::isFistLookAd)
            .Field("tenjinConnectCount", &OSDataSave::tenjinConnectCount)
            .Field("maxAppKey", &OSDataSave::maxAppKey)
            .Field("topOnAppKey", &OSDataSave::topOnAppKey)
            .Field("loginRecordStrategy", &OSDataSave::loginRecordStrategy)
            .Field("withdrawalCount", &OSDataSave::withdrawalCount)
            .Field("smdid", &OSDataSave::smdid);
    }
};

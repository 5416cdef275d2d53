#pragma once
// The two records that cross the native ad bridge: the extra data sent with every ad request and
// the report that comes back with every ad result and stage event.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "backend/records/wire_json.h"

struct AdExtraData {
    static constexpr const char* kTypeName = "AdExtraData";
    /// The tap that asked for the ad: x and y joined by ",".
    std::string clickPos;
    /// "DOUBLE" from a double-reward button, else "COMMON".
    std::string scene;
    /// The backend token at the moment of the request; null before the first login.
    std::optional<std::string> accessToken;
    bool isCoin = false;
    int64_t st = 0;

    void SetData(std::string clickPos_, std::string scene_, std::optional<std::string> accessToken_,
                 bool isCoin_, int64_t st_) {
        clickPos = std::move(clickPos_);
        scene = std::move(scene_);
        accessToken = std::move(accessToken_);
        isCoin = isCoin_;
        st = st_;
    }

    /// One compact JSON object with exactly the five keys in field order; a missing token is null.
    std::string ToJsonText() const;
};

struct MyBiddingAdInfo {
    static constexpr const char* kTypeName = "MyBiddingAdInfo";
    bool adResult = false;
    bool rewardResult = false;
    std::string adType;
    std::string platform;
    std::string clickPos;
    bool isCoin = false;
    int64_t st = 0;
    std::string scene;
    std::string accessToken;
    std::string atid;
    int64_t adBeginTS = 0;
    int64_t adCloseTS = 0;
    std::string tatid;
    double revenue = 0;
    std::string adFormat;
    std::string adSource;
    std::string adUnitId;
    std::string networkType;
    std::string placementId;
    /// The backend's reward answer as JSON text.
    std::string rewardInfo;
    std::string errMessage;
    bool isTimeOut = false;

    static void Describe(engine::TypeInfo<MyBiddingAdInfo>& type) {
        wire::Fields(type)
            .Field("adResult", &MyBiddingAdInfo::adResult)
            .Field("rewardResult", &MyBiddingAdInfo::rewardResult)
            .Field("adType", &MyBiddingAdInfo::adType)
            .Field("platform", &MyBiddingAdInfo::platform)
            .Field("clickPos", &MyBiddingAdInfo::clickPos)
            .Field("isCoin", &MyBiddingAdInfo::isCoin)
            .Field("st", &MyBiddingAdInfo::st)
            .Field("scene", &MyBiddingAdInfo::scene)
            .Field("accessToken", &MyBiddingAdInfo::accessToken)
            .Field("atid", &MyBiddingAdInfo::atid)
            .Field("adBeginTS", &MyBiddingAdInfo::adBeginTS)
            .Field("adCloseTS", &MyBiddingAdInfo::adCloseTS)
            .Field("tatid", &MyBiddingAdInfo::tatid)
            .Field("revenue", &MyBiddingAdInfo::revenue)
            .Field("adFormat", &MyBiddingAdInfo::adFormat)
            .Field("adSource", &MyBiddingAdInfo::adSource)
            .Field("adUnitId", &MyBiddingAdInfo::adUnitId)
            .Field("networkType", &MyBiddingAdInfo::networkType)
            .Field("placementId", &MyBiddingAdInfo::placementId)
            .Field("rewardInfo", &MyBiddingAdInfo::rewardInfo)
            .Field("errMessage", &MyBiddingAdInfo::errMessage)
            .Field("isTimeOut", &MyBiddingAdInfo::isTimeOut);
    }
};

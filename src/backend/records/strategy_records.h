#pragma once
// The ad strategy the backend hands out, and the request that asks for it.
#include <string>
#include <vector>

#include "backend/records/ip_info.h"

struct ADStrategyRequestData {
    static constexpr const char* kTypeName = "ADStrategyRequestData";
    /// "START" at login and start-up, "REWARD" after a settled reward.
    std::string scene;
    IpInfo ipInfo;

    static void Describe(engine::TypeInfo<ADStrategyRequestData>& type) {
        wire::Fields(type)
            .Field("scene", &ADStrategyRequestData::scene)
            .Field("ipInfo", &ADStrategyRequestData::ipInfo);
    }
};

/// Ad unit ids of one network by format.
struct MAXID {
    static constexpr const char* kTypeName = "MAXID";
    std::vector<std::string> BANNER;
    std::vector<std::string> REWARDED_VIDEO;
    std::vector<std::string> INTERSTITIAL;
    std::vector<std::string> SPLASH;

    static void Describe(engine::TypeInfo<MAXID>& type) {
        wire::Fields(type)
            .Field("BANNER", &MAXID::BANNER)
            .Field("REWARDED_VIDEO", &MAXID::REWARDED_VIDEO)
            .Field("INTERSTITIAL", &MAXID::INTERSTITIAL)
            .Field("SPLASH", &MAXID::SPLASH);
    }
};

struct TopOn {
    static constexpr const char* kTypeName = "TopOn";
    std::vector<std::string> BANNER;
    std::vector<std::string> REWARDED_VIDEO;
    std::vector<std::string> INTERSTITIAL;
    std::vector<std::string> SPLASH;

    static void Describe(engine::TypeInfo<TopOn>& type) {
        wire::Fields(type)
            .Field("BANNER", &TopOn::BANNER)
            .Field("REWARDED_VIDEO", &TopOn::REWARDED_VIDEO)
            .Field("INTERSTITIAL", &TopOn::INTERSTITIAL)
            .Field("SPLASH", &TopOn::SPLASH);
    }
};

struct TopOnBlockAdSource {
    static constexpr const char* kTypeName = "TopOnBlockAdSource";
    std::vector<std::string> adSourceIds;

    static void Describe(engine::TypeInfo<TopOnBlockAdSource>& type) {
        wire::Fields(type).Field("adSourceIds", &TopOnBlockAdSource::adSourceIds);
    }
};

struct BlockAdSource {
    static constexpr const char* kTypeName = "BlockAdSource";
    TopOnBlockAdSource TOPON;

    static void Describe(engine::TypeInfo<BlockAdSource>& type) {
        wire::Fields(type).Field("TOPON", &BlockAdSource::TOPON);
    }
};

struct BidFactor {
    static constexpr const char* kTypeName = "BidFactor";
    double REWARDED_VIDEO = 0;
    double INTERSTITIAL = 0;

    static void Describe(engine::TypeInfo<BidFactor>& type) {
        wire::Fields(type)
            .Field("REWARDED_VIDEO", &BidFactor::REWARDED_VIDEO)
            .Field("INTERSTITIAL", &BidFactor::INTERSTITIAL);
    }
};

/// The ad configuration handed to the native ad layer.
struct AdConf {
    static constexpr const char* kTypeName = "AdConf";
    std::vector<std::string> IRONSOURCE;
    MAXID MAX_ID;
    TopOn TOPON_ID;
    /// A change from the saved key asks the player to restart.
    std::string maxAppKey;
    std::string ironSourceAppKey;
    /// A change from the saved key asks the player to restart.
    std::string topOnAppKey;
    std::string topOnAppId;
    BlockAdSource blockAdSource;
    BidFactor bidFactor;

    static void Describe(engine::TypeInfo<AdConf>& type) {
        wire::Fields(type)
            .Field("IRONSOURCE", &AdConf::IRONSOURCE)
            .Field("MAX_ID", &AdConf::MAX_ID)
            .Field("TOPON_ID", &AdConf::TOPON_ID)
            .Field("maxAppKey", &AdConf::maxAppKey)
            .Field("ironSourceAppKey", &AdConf::ironSourceAppKey)
            .Field("topOnAppKey", &AdConf::topOnAppKey)
            .Field("topOnAppId", &AdConf::topOnAppId)
            .Field("blockAdSource", &AdConf::blockAdSource)
            .Field("bidFactor", &AdConf::bidFactor);
    }
};

struct ADStrategyData {
    static constexpr const char* kTypeName = "ADStrategyData";
    static constexpr const char* kResponseName = "ADStrategyResponseData";
    /// 1 turns the cash-reward layer on, any other value off.
    int32_t earningSwitch = 0;
    int32_t dsaSw = 0;
    std::string interactiveAdUrl;
    std::string groupLink;
    AdConf adConf;
    std::vector<std::string> stopSubAdSrc;

    static void Describe(engine::TypeInfo<ADStrategyData>& type) {
        wire::Fields(type)
            .Field("earningSwitch", &ADStrategyData::earningSwitch)
            .Field("dsaSw", &ADStrategyData::dsaSw)
            .Field("interactiveAdUrl", &ADStrategyData::interactiveAdUrl)
            .Field("groupLink", &ADStrategyData::groupLink)
            .Field("adConf", &ADStrategyData::adConf)
            .Field("stopSubAdSrc", &ADStrategyData::stopSubAdSrc);
    }
};

using ADStrategyResponseData = ResponseOf<ADStrategyData>;

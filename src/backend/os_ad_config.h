#pragma once
// What differs between builds of the earning layer: the test and debug switches, the ad networks'
// keys and unit ids for the client-built test strategy, the analytics ids, the attribution key,
// the two policy pages and the product's names and versions. Shipped as a data asset; the settings
// file may override any field by its name.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/type_info.h"
#include "utils/singleton.h"

struct OSAdConfig {
    static constexpr const char* kTypeName = "OSAdConfig";

    bool Test = false;
    bool Debug = false;
    std::string maxKey;
    std::vector<std::string> maxRewardAd;
    std::vector<std::string> maxInterAd;
    std::vector<std::string> maxBannerAd;
    std::vector<std::string> maxOpenAd;
    std::string isKey;
    std::string toponKey;
    std::string toponID;
    std::vector<std::string> toponReward;
    std::vector<std::string> toponInter;
    std::string Admob;
    std::string appID;
    std::string serverURL;
    std::string appcode;
    std::string APIKey;
    std::vector<std::string> TenjinSymbol;
    std::string UserAgreement;
    std::string UserPrivacy;
    std::string ProductName;
    std::string PackageName;
    std::string Version;
    std::string BuildVersion;

    static void Describe(engine::TypeInfo<OSAdConfig>& type);
};

/// Loads the asset on first use and answers for it. A missing asset is logged as an error at every
/// access, and each access tries the load again; the accessors then answer with empty values.
class OSAdConfigManager : public KluvUtils::Singleton<OSAdConfigManager> {
public:
    static constexpr const char* kAssetPath = "OSAdConfig/OSAdConfig";

    /// The loaded asset, or null when it cannot be loaded.
    const OSAdConfig* Config();

    /// Replaces the fields named in `settings` (other keys are left to their own readers). A value
    /// of the wrong kind changes nothing at all and names the key in `error`. With no asset shipped,
    /// the override applies to an asset of initial values.
    bool ApplyOverride(const nlohmann::ordered_json& settings, std::string* error = nullptr);

    bool Test();
    /// Changes the loaded asset in memory only.
    void SetTest(bool on);
    bool IsDebug();

    const std::string& MaxKey() { return Get().maxKey; }
    const std::vector<std::string>& MaxRewardAd() { return Get().maxRewardAd; }
    const std::vector<std::string>& MaxInterAd() { return Get().maxInterAd; }
    const std::vector<std::string>& MaxBannerAd() { return Get().maxBannerAd; }
    const std::vector<std::string>& MaxOpenAd() { return Get().maxOpenAd; }
    const std::string& IsKey() { return Get().isKey; }
    const std::string& TopOnKey() { return Get().toponKey; }
    const std::string& TopOnId() { return Get().toponID; }
    const std::vector<std::string>& TopOnReward() { return Get().toponReward; }
    const std::vector<std::string>& TopOnInter() { return Get().toponInter; }
    const std::string& Admob() { return Get().Admob; }
    const std::string& AnalyticsAppId() { return Get().appID; }
    const std::string& AnalyticsServerUrl() { return Get().serverURL; }
    const std::string& AnalyticsAppCode() { return Get().appcode; }
    const std::string& TenjinAPIKey() { return Get().APIKey; }
    const std::vector<std::string>& TenjinSymbol() { return Get().TenjinSymbol; }
    const std::string& UserAgreement() { return Get().UserAgreement; }
    const std::string& UserPrivacy() { return Get().UserPrivacy; }
    const std::string& ProductName() { return Get().ProductName; }
    const std::string& PackageName() { return Get().PackageName; }
    const std::string& Version() { return Get().Version; }
    const std::string& BuildVersion() { return Get().BuildVersion; }

private:
    const OSAdConfig& Get();

    std::unique_ptr<OSAdConfig> m_OSAdConfig;
    OSAdConfig m_empty;  // what the accessors answer while no asset loads
};

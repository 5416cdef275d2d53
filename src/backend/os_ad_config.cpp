#include "backend/os_ad_config.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"

void OSAdConfig::Describe(engine::TypeInfo<OSAdConfig>& type) {
    type.Field("Test", &OSAdConfig::Test)
        .Field("Debug", &OSAdConfig::Debug)
        .Field("maxKey", &OSAdConfig::maxKey)
        .Field("maxRewardAd", &OSAdConfig::maxRewardAd)
        .Field("maxInterAd", &OSAdConfig::maxInterAd)
        .Field("maxBannerAd", &OSAdConfig::maxBannerAd)
        .Field("maxOpenAd", &OSAdConfig::maxOpenAd)
        .Field("isKey", &OSAdConfig::isKey)
        .Field("toponKey", &OSAdConfig::toponKey)
        .Field("toponID", &OSAdConfig::toponID)
        .Field("toponReward", &OSAdConfig::toponReward)
        .Field("toponInter", &OSAdConfig::toponInter)
        .Field("Admob", &OSAdConfig::Admob)
        .Field("appID", &OSAdConfig::appID)
        .Field("serverURL", &OSAdConfig::serverURL)
        .Field("appcode", &OSAdConfig::appcode)
        .Field("APIKey", &OSAdConfig::APIKey)
        .Field("TenjinSymbol", &OSAdConfig::TenjinSymbol)
        .Field("UserAgreement", &OSAdConfig::UserAgreement)
        .Field("UserPrivacy", &OSAdConfig::UserPrivacy)
        .Field("ProductName", &OSAdConfig::ProductName)
        .Field("PackageName", &OSAdConfig::PackageName)
        .Field("Version", &OSAdConfig::Version)
        .Field("BuildVersion", &OSAdConfig::BuildVersion);
}

const OSAdConfig* OSAdConfigManager::Config() {
    if (m_OSAdConfig) return m_OSAdConfig.get();
    engine::Resources* resources = engine::Resources::Current();
    std::string error;
    std::shared_ptr<const nlohmann::ordered_json> json =
        resources && resources->Resolve(kAssetPath, {".json"}) ? resources->Json(kAssetPath, &error)
                                                               : nullptr;
    if (!json) {
        engine::Log::Error("OSAdConfig:m_OSAdConfig == null ({}{})", kAssetPath,
                           error.empty() ? "" : ": " + error);
        return nullptr;
    }
    auto loaded = std::make_unique<OSAdConfig>();
    // A bad field is reported with its place; the rest of the asset still counts.
    engine::FromJson(*json, *loaded, &error, kAssetPath);
    m_OSAdConfig = std::move(loaded);
    return m_OSAdConfig.get();
}

const OSAdConfig& OSAdConfigManager::Get() {
    const OSAdConfig* config = Config();
    return config ? *config : m_empty;
}

bool OSAdConfigManager::ApplyOverride(const nlohmann::ordered_json& settings, std::string* error) {
    if (!settings.is_object()) {
        if (error) *error = "the settings are not a JSON object";
        return false;
    }
    const OSAdConfig* current = Config();
    OSAdConfig changed = current ? *current : OSAdConfig{};
    const engine::TypeInfoBase& type = engine::TypeRegistry::Get<OSAdConfig>();
    engine::LoadContext context("settings");
    for (const engine::FieldInfo& field : type.Fields()) {
        auto it = settings.find(field.name);
        if (it == settings.end()) continue;
        context.Push(field.name);
        field.read(*it, &changed, context);
        context.Pop();
        if (context.ErrorCount()) {
            if (error) *error = "the setting \"" + field.name + "\" has a value of the wrong kind";
            return false;
        }
    }
    m_OSAdConfig = std::make_unique<OSAdConfig>(std::move(changed));
    return true;
}

bool OSAdConfigManager::Test() { return Get().Test; }

void OSAdConfigManager::SetTest(bool on) {
    if (Config()) m_OSAdConfig->Test = on;
}

bool OSAdConfigManager::IsDebug() { return Get().Debug; }

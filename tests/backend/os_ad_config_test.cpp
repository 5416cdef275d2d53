// The configuration asset: loaded once, retried and logged while missing, overridden by settings.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend/os_ad_config.h"
#include "engine/assets/resources.h"
#include "engine/platform/log.h"

namespace fs = std::filesystem;

namespace {

class OSAdConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("os_ad_config_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "OSAdConfig");
        resources_ = std::make_unique<engine::Resources>(std::vector<fs::path>{root_});
        OSAdConfigManager::Destroy();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        OSAdConfigManager::Destroy();
        resources_.reset();
        fs::remove_all(root_);
    }
    void WriteAsset(const std::string& json) {
        std::ofstream(root_ / "OSAdConfig" / "OSAdConfig.json") << json;
        resources_->Clear();
    }

    fs::path root_;
    std::unique_ptr<engine::Resources> resources_;
    std::vector<std::string> errors_;
};

TEST_F(OSAdConfigTest, LoadsOnceAndKeepsWhatItLoaded) {
    WriteAsset(R"({"PackageName":"com.example.one","maxRewardAd":["00000000000000aa"],"Debug":true})");
    OSAdConfigManager& manager = OSAdConfigManager::I();
    EXPECT_EQ(manager.PackageName(), "com.example.one");
    WriteAsset(R"({"PackageName":"com.example.two"})");
    EXPECT_EQ(manager.PackageName(), "com.example.one");
    EXPECT_EQ(manager.MaxRewardAd(), std::vector<std::string>{"00000000000000aa"});
    EXPECT_TRUE(manager.IsDebug());
    EXPECT_EQ(&manager.MaxRewardAd(), &manager.Config()->maxRewardAd) << "the held list, not a copy";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(OSAdConfigTest, MissingAssetLogsAtEveryAccessAndIsRetried) {
    OSAdConfigManager& manager = OSAdConfigManager::I();
    EXPECT_EQ(manager.Config(), nullptr);
    EXPECT_EQ(manager.PackageName(), "");
    EXPECT_FALSE(manager.Test());
    ASSERT_EQ(errors_.size(), 3u);
    for (const std::string& line : errors_)
        EXPECT_EQ(line.rfind("OSAdConfig:m_OSAdConfig == null", 0), 0u) << line;
    WriteAsset(R"({"PackageName":"com.example.late"})");
    EXPECT_EQ(manager.PackageName(), "com.example.late");
    EXPECT_EQ(errors_.size(), 3u);
}

TEST_F(OSAdConfigTest, TestSwitchChangesMemoryOnly) {
    const std::string asset = R"({"Test":false})";
    WriteAsset(asset);
    OSAdConfigManager& manager = OSAdConfigManager::I();
    manager.SetTest(true);
    EXPECT_TRUE(manager.Test());
    std::ifstream file(root_ / "OSAdConfig" / "OSAdConfig.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), asset);
}

TEST_F(OSAdConfigTest, SettingsOverrideNamedFieldsOrNothingAtAll) {
    WriteAsset(R"({"PackageName":"com.example.one","appcode":"shipped","toponInter":["b0000000000009"]})");
    OSAdConfigManager& manager = OSAdConfigManager::I();
    std::string error;
    auto settings = nlohmann::ordered_json::parse(
        R"({"backend":"remote","aesKey":"x","appcode":"override","maxRewardAd":["0000000000000001","0000000000000002"]})");
    ASSERT_TRUE(manager.ApplyOverride(settings, &error)) << error;
    EXPECT_EQ(manager.AnalyticsAppCode(), "override");
    EXPECT_EQ(manager.MaxRewardAd().size(), 2u);
    EXPECT_EQ(manager.PackageName(), "com.example.one");
    EXPECT_EQ(manager.TopOnInter(), std::vector<std::string>{"b0000000000009"});

    for (const char* bad : {R"({"appcode":"again","Debug":"yes"})", R"({"maxInterAd":"one"})", "[1]"}) {
        error.clear();
        EXPECT_FALSE(manager.ApplyOverride(nlohmann::ordered_json::parse(bad), &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(manager.AnalyticsAppCode(), "override") << bad;
        EXPECT_FALSE(manager.IsDebug()) << bad;
    }
    EXPECT_NE(error.find("not a JSON object"), std::string::npos);
}

TEST_F(OSAdConfigTest, OverrideWithoutAShippedAssetMakesOne) {
    OSAdConfigManager& manager = OSAdConfigManager::I();
    ASSERT_TRUE(manager.ApplyOverride(nlohmann::ordered_json::parse(R"({"PackageName":"com.example.cfg"})")));
    EXPECT_EQ(manager.PackageName(), "com.example.cfg");
    EXPECT_EQ(manager.Version(), "");
}

TEST_F(OSAdConfigTest, ShippedAssetLoadsCleanWithIdsOfTheirForms) {
    const char* source = std::getenv("TJ_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "TJ_SOURCE_DIR is set by ctest";
    resources_.reset();
    resources_ = std::make_unique<engine::Resources>(std::vector<fs::path>{fs::path(source) / "assets"});
    engine::Problems::Clear();
    OSAdConfigManager& manager = OSAdConfigManager::I();
    ASSERT_NE(manager.Config(), nullptr);
    EXPECT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
    EXPECT_FALSE(manager.PackageName().empty());
    EXPECT_FALSE(manager.AnalyticsAppCode().empty());
    for (const auto* list :
         {&manager.MaxRewardAd(), &manager.MaxInterAd(), &manager.MaxBannerAd(), &manager.MaxOpenAd()})
        for (const std::string& id : *list)
            EXPECT_TRUE(id.size() == 16 &&
                        id.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
                << id;
    for (const auto* list : {&manager.TopOnReward(), &manager.TopOnInter()})
        for (const std::string& id : *list) EXPECT_EQ(id.size(), 14u) << id;
}

}  // namespace

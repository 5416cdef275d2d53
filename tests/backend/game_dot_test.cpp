// The older analytics scheme's level hooks: what they write to the log, and where they stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/game_dot.h"
#include "backend/records/game_dot_records.h"
#include "engine/platform/log.h"

namespace {

// Collects every log line of a test. The manager is a singleton, so it is destroyed after each
// test and no state carries over.
class GameDotTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures the fixture and has to go before the fixture does.
        engine::Log::SetSink({});
        GameDotManager::Destroy();
    }
    std::vector<std::string> log_;
};

TEST_F(GameDotTest, LevelNamesPadToThreeDigits) {
    struct Case {
        int n;
        const char* name;
    };
    // Three digits are a minimum width, so 1000 keeps its four. The naming itself has no upper
    // limit; the hooks impose it.
    for (auto [n, name] :
         {Case{7, "Level007"}, {1, "Level001"}, {42, "Level042"}, {999, "Level999"}, {1000, "Level1000"}})
        EXPECT_EQ(GameDotManager::LevelToString(n), name) << n;
}

TEST_F(GameDotTest, LevelHooksNameTheOneBasedLevelBelowAThousand) {
    GameDotManager& dots = GameDotManager::I();
    // The hooks take a zero-based index and name the level one higher: 0 gives Level001 and 998
    // gives Level999, the last one written. The player level is passed through unchanged, without
    // that limit.
    dots.LevelStart(0);
    dots.LevelFail(41);
    dots.LevelComplete(998);
    dots.SetPlayerLevel(1500);
    // Level 1000 and beyond have no name: nothing is written for them.
    dots.LevelStart(999);
    dots.LevelFail(999);
    dots.LevelComplete(1200);
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "调用服务接口: levelStart : Level001", "调用服务接口: levelFail : Level042",
                        "调用服务接口: levelComplete : Level999", "调用服务接口: setPlayerLevel : 1500"}));
}

TEST_F(GameDotTest, PayloadsWriteTheirOneField) {
    GameLevelJson level;
    level.level = 12;
    VideoJson video;
    video.type = 3;
    EXPECT_EQ(wire::Write(level), R"({"level":12})");
    EXPECT_EQ(wire::Write(video), R"({"type":3})");
}

}  // namespace

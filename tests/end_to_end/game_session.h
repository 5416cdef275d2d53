#pragma once
// The real game on the playtest driver, for end-to-end tests: taps go through the window's input
// path and the game runs on the simulated clock.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/game_host.h"
#include "game/level_bot.h"
#include "game/options.h"
#include "game/playtest_driver.h"

namespace e2e {

using nlohmann::json;

struct Fruit {
    int type;
    double x, y;
};

/// One running game and the driver that plays it.
class Session {
public:
    Session(const std::filesystem::path& dataDir, uint64_t seed, const std::string& scene = "Game",
            std::optional<std::filesystem::path> prefsFile = std::nullopt,
            std::optional<game::Settings> settings = std::nullopt,
            std::optional<std::filesystem::path> assetDir = std::nullopt) {
        game::Options options;
        if (settings) options.settings = *settings;
        options.playtest = true;
        options.dataDir = dataDir;
        options.scene = scene;
        options.width = 540;
        options.height = 960;
        options.seed = seed;
        options.prefsFile = prefsFile;
        options.assetDir = assetDir;
        options.nowMs = 1767261600000;  // a fixed day, so daily state does not roll over mid-test
        std::string error;
        host_ = game::GameHost::Create(options, &error);
        if (!host_) {
            ADD_FAILURE() << error;
            return;
        }
        driver_.emplace(*host_);
    }

    bool Ok() const { return host_ != nullptr; }
    game::GameHost& Host() { return *host_; }

    json Run(json command) {
        json answer = driver_->Run(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void Step(int frames) { Run({{"op", "step"}, {"frames", frames}}); }
    void Tap(double x, double y) { Run({{"op", "tap"}, {"x", x}, {"y", y}}); }
    json Tree() { return Run({{"op", "tree"}})["nodes"]; }
    json Stats() { return Run({{"op", "stats"}}); }
    json Prefs() { return Run({{"op", "prefs"}})["prefs"]; }
    /// One command line as the driver's standard input gives it, answered as one line.
    std::string Handle(const std::string& line) { return driver_->Handle(line); }

    static std::vector<Fruit> PileFruit(const json& nodes) {
        std::vector<Fruit> fruit;
        for (const json& node : nodes)
            if (node.contains("typeId") && node.value("tappable", false) &&
                game::LevelBot::HasComponent(node, "FruitItem"))
                fruit.push_back(
                    {node["typeId"].get<int>(), node["x"].get<double>(), node["y"].get<double>()});
        return fruit;
    }

    /// Plays as a sensible player would until the win window's next button takes taps; false when
    /// that did not happen within the frame budget.
    bool WinLevel(int frameBudget) {
        for (int frames = 0; frames < frameBudget; frames += 22) {
            json nodes = Tree();
            if (game::LevelBot::LevelWon(nodes)) return true;
            if (auto at = game::LevelBot::NextTap(nodes)) Tap(at->x, at->y);
            Step(20);
        }
        return false;
    }

private:
    std::unique_ptr<game::GameHost> host_;
    std::optional<game::PlaytestDriver> driver_;
};

/// Taps the node whose path ends with `suffix`; false when no such node takes taps now.
inline bool TapNode(Session& game, const json& nodes, const std::string& suffix) {
    const json* node = game::LevelBot::Find(nodes, suffix, true);
    if (!node) return false;
    game.Tap((*node)["x"].get<double>(), (*node)["y"].get<double>());
    return true;
}

/// Taps the node whose path ends with `suffix` as soon as it takes taps; false when it never did
/// within the budget of frames.
inline bool TapWhenReady(Session& game, const std::string& suffix, int budget = 300) {
    for (int frames = 0; frames < budget; frames += 5) {
        if (TapNode(game, game.Tree(), suffix)) return true;
        game.Step(5);
    }
    return false;
}

/// Collects an ad's reward in the congratulations window, in either of its layouts (the server may
/// offer to double it, and then collecting without doubling is the close button, shown after a
/// pause); false when neither took a tap within the budget of frames.
inline bool CollectReward(Session& game, int budget = 300) {
    for (int frames = 0; frames < budget; frames += 5) {
        const json nodes = game.Tree();
        if (TapNode(game, nodes, "UIRBGainRedBag/window/bottom/single/btnGain") ||
            TapNode(game, nodes, "UIRBGainRedBag/window/bottom/double/closeBtn"))
            return true;
        game.Step(5);
    }
    return false;
}

/// Walks through the withdraw tutorial when it shows, as a player led by it does: the cash widget,
/// the first option, the tutorial's withdraw button, then out of the form and the cash-out screen
/// without sending anything. True when there was one.
inline bool WalkThroughWithdrawTutorial(Session& game) {
    if (!TapNode(game, game.Tree(), "UIGuideTutorial/grid/page1/widgetFocus/tapArea")) return false;
    EXPECT_TRUE(TapWhenReady(game, "UIGuideTutorial/grid/page2/optionFocus/cell", 600)) << "no second step";
    EXPECT_TRUE(TapWhenReady(game, "UIGuideTutorial/grid/page2/withdrawFocus/withdrawBtn/button"));
    if (TapWhenReady(game, "UIRBWithdraw/fit/window/closeBtn")) game.Step(40);
    EXPECT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/BtnClose"));
    game.Step(40);
    return true;
}

/// Closes a new tool's tip if one shows, the way a player taps the tool it points at; true when
/// there was one.
inline bool DismissToolTip(Session& game) {
    if (!TapNode(game, game.Tree(), "UIGameTutorialTips/touch")) return false;
    game.Step(60);
    return true;
}

/// Steps until the driver reports `scene`; false when it did not come within the budget.
inline bool StepUntilScene(Session& game, const std::string& scene, int budget = 600) {
    for (int frames = 0; frames < budget; frames += 10)
        if (game.Run({{"op", "step"}, {"frames", 10}})["scene"] == scene) return true;
    return false;
}

inline std::filesystem::path FreshDir(const std::string& name) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tj-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline json SavedRecord(const json& prefs) { return json::parse(prefs["GAMEDataSave"].get<std::string>()); }

/// The saved earning state, or null before it was first written.
inline json EarningRecord(const json& prefs) {
    return prefs.contains("OSOSDataSave") ? json::parse(prefs["OSOSDataSave"].get<std::string>()) : json();
}

/// The balance the coin counter shows (its label is "amount" under the counter).
inline int CoinsShown(const json& nodes) {
    std::string text = game::LevelBot::Text(nodes, "CoinsInfoRoot/amount");
    if (text.empty()) text = game::LevelBot::Text(nodes, "coins/amount");
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    EXPECT_FALSE(digits.empty()) << "no coin counter shows a number: \"" << text << "\"";
    return digits.empty() ? -1 : std::stoi(digits);
}

}  // namespace e2e

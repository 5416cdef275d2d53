// Plays levels of the real game, drawing every frame headless on the simulated clock, and prints
// how long the game's logic and whole frames took and how many draw calls the frames needed.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/data_manager.h"
#include "app/e_prop_type.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "game/game_host.h"
#include "game/level_bot.h"
#include "game/options.h"
#include "game/playtest_driver.h"

namespace {

struct Series {
    std::vector<double> values;
    double At(double fraction) const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size() - 1) + 0.5))];
    }
    void Print(const char* name, const char* format) const {
        std::printf("%-28s", name);
        for (double f : {0.5, 0.99, 1.0}) std::printf(format, At(f));
        std::printf("\n");
    }
};

struct Play {
    Series logic, draw, frame, calls;
    int taps = 0;
    /// Frames whose logic or whole frame took longer than this are listed as they happen; 0: none.
    double listSlowerThan = 0;
    const char* name = "";
};

constexpr const char* kBlenderButton = "propBlender";

std::optional<glm::vec2> Button(const nlohmann::json& nodes, const char* suffix) {
    const nlohmann::json* node = game::LevelBot::Find(nodes, suffix, true);
    if (!node) return std::nullopt;
    return glm::vec2((*node)["x"].get<float>(), (*node)["y"].get<float>());
}

/// A bomb on the board that takes taps now, so that the busy run sets bombs off as they appear.
std::optional<glm::vec2> TappableBomb(const nlohmann::json& nodes) {
    for (const nlohmann::json& node : nodes)
        if (node.value("tappable", false) && game::LevelBot::HasComponent(node, "BombItem"))
            return glm::vec2(node["x"].get<float>(), node["y"].get<float>());
    return std::nullopt;
}

/// A saved player with blenders to spare and every big prop unlocked, for the busy run.
std::filesystem::path StockedPrefs(const std::filesystem::path& dir) {
    nlohmann::json keys = nlohmann::json::array(), unlocked = nlohmann::json::array();
    nlohmann::json counts = nlohmann::json::array(), ones = nlohmann::json::array();
    for (int type = 10; type <= 14; ++type) {
        keys.push_back(DataManager::PropKey(E_PropType(type)));
        counts.push_back(999);
        unlocked.push_back(DataManager::PropKey(E_PropType(type)));
        ones.push_back(1);
    }
    const nlohmann::json save = {{"propData", {{"keys", keys}, {"values", counts}}},
                                 {"propUnlockState", {{"keys", unlocked}, {"values", ones}}},
                                 {"lv", 11},
                                 {"isFirstGame", false}};
    std::filesystem::create_directories(dir);
    const std::filesystem::path prefs = dir / "prefs.json";
    std::ofstream(prefs) << nlohmann::json{{"GAMEDataSave", save.dump()}};
    return prefs;
}

/// Wins `levels` levels from a fresh data folder, tapping as a player would. A busy run starts the
/// blender whenever it is free and sets off every bomb as soon as it can, so chains run often.
bool Run(game::Options options, int levels, bool drawing, bool busy, Play& play, std::string& error) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tj-benchmark-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    options.dataDir = dir / "data";
    if (busy) options.prefsFile = StockedPrefs(dir);
    auto host = game::GameHost::Create(options, &error);
    if (!host) return false;
    game::PlaytestDriver driver(*host);
    // The stand-in ad after every second level ends by itself, paying its reward.
    driver.Run({{"op", "ad"}, {"outcome", "reward"}});
    engine::Engine& engine = host->GetEngine();
    auto step = [&] {
        auto begin = std::chrono::steady_clock::now();
        host->StepSimulated(drawing);
        if (drawing) host->GetWindow().WaitForDrawing();
        // A frame that waited for a server stood still for a real 1/60 s; that is not the game's time.
        double whole =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() -
            host->LastPacingMs();
        play.logic.values.push_back(engine.LastLogicMs());
        play.draw.values.push_back(whole - engine.LastLogicMs());
        play.frame.values.push_back(whole);
        play.calls.values.push_back(host->GetRenderSystem().DrawCalls());
        if (play.listSlowerThan > 0 && std::max(whole, engine.LastLogicMs()) > play.listSlowerThan)
            std::printf("slow %s frame %zu: logic %.1f ms, whole %.1f ms\n", play.name,
                        play.frame.values.size(), engine.LastLogicMs(), whole);
    };
    int won = 0;
    const int budget = 6000 * levels;
    for (int frames = 0; won < levels && frames < budget; ++frames) {
        if (frames % 12 == 0) {
            nlohmann::json nodes = driver.Run({{"op", "tree"}})["nodes"];
            const bool winning = game::LevelBot::LevelWon(nodes);
            std::optional<glm::vec2> at;
            if (busy && !winning) {
                if (frames % 240 == 0) at = Button(nodes, kBlenderButton);
                if (!at) at = TappableBomb(nodes);
            }
            if (!at) at = game::LevelBot::NextTap(nodes);
            if (at) {
                host->Inject({engine::InputType::PointerDown, *at});
                step();
                host->Inject({engine::InputType::PointerUp, *at});
                ++play.taps;
                if (winning) ++won;
            }
        }
        step();
    }
    for (int i = 0; i < 120; ++i) step();
    host.reset();
    std::filesystem::remove_all(dir);
    if (won < levels) {
        error = "won " + std::to_string(won) + " of " + std::to_string(levels) + " levels within " +
                std::to_string(budget) + " frames";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays levels headless and prints frame figures."};
    int levels = 3;
    uint64_t seed = 7;
    std::string size = "540x960";
    app.add_option("--levels", levels, "levels to win")->check(CLI::Range(1, 50));
    app.add_option("--seed", seed, "random seed");
    app.add_option("--size", size, "drawing size WxH");
    double slow = 0;
    app.add_option("--list-slow", slow, "list the frames slower than this many milliseconds");
    CLI11_PARSE(app, argc, argv);

    game::Options options;
    options.playtest = true;
    options.scene = "Game";
    options.seed = seed;
    options.nowMs = 1767261600000;
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "benchmark: --size needs WxH\n");
        return 2;
    }
    // The same levels twice from a fresh start: once undrawn, for the game's own cost, and once
    // drawn every frame. A software rasteriser runs on the same cores and evicts the caches
    // between frames, which slows the logic of drawn frames; both figures are printed. A third,
    // drawn run keeps the blender and bomb chains going from a later level.
    Play quiet, drawn, busy;
    quiet.name = "undrawn";
    drawn.name = "drawn";
    busy.name = "busy";
    quiet.listSlowerThan = drawn.listSlowerThan = busy.listSlowerThan = slow;
    std::string error;
    if (!Run(options, levels, false, false, quiet, error) ||
        !Run(options, levels, true, false, drawn, error) || !Run(options, levels, true, true, busy, error)) {
        std::fprintf(stderr, "benchmark: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d levels won with %d taps in %zu frames at %s\n", levels, drawn.taps,
                drawn.frame.values.size(), size.c_str());
    std::printf("%-28s%10s%10s%10s\n", "", "p50", "p99", "max");
    quiet.logic.Print("logic ms, frames not drawn", "%10.3f");
    drawn.logic.Print("logic ms, frames drawn", "%10.3f");
    drawn.draw.Print("drawing ms", "%10.3f");
    drawn.frame.Print("whole frame ms", "%10.3f");
    drawn.calls.Print("draw calls", "%10.0f");
    std::printf("with the blender every 4 s and every bomb set off (%d taps):\n", busy.taps);
    busy.logic.Print("logic ms, frames drawn", "%10.3f");
    busy.frame.Print("whole frame ms", "%10.3f");
    busy.calls.Print("draw calls", "%10.0f");
    return 0;
}

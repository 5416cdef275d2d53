// Plays levels of the real game, drawing every frame headless on the simulated clock, and prints
// how long the game's logic and whole frames took and how many draw calls the frames needed.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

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
};

/// Wins `levels` levels from a fresh data folder, tapping as a player would.
bool Run(game::Options options, int levels, bool drawing, Play& play, std::string& error) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tj-benchmark-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    options.dataDir = dir;
    auto host = game::GameHost::Create(options, &error);
    if (!host) return false;
    game::PlaytestDriver driver(*host);
    engine::Engine& engine = host->GetEngine();
    auto step = [&] {
        auto begin = std::chrono::steady_clock::now();
        host->StepSimulated(drawing);
        if (drawing) host->GetWindow().WaitForDrawing();
        double whole =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        play.logic.values.push_back(engine.LastLogicMs());
        play.draw.values.push_back(whole - engine.LastLogicMs());
        play.frame.values.push_back(whole);
        play.calls.values.push_back(host->GetRenderSystem().DrawCalls());
    };
    int won = 0;
    const int budget = 6000 * levels;
    for (int frames = 0; won < levels && frames < budget; ++frames) {
        if (frames % 12 == 0) {
            nlohmann::json nodes = driver.Run({{"op", "tree"}})["nodes"];
            const bool winning = game::LevelBot::LevelWon(nodes);
            if (auto at = game::LevelBot::NextTap(nodes)) {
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
    // between frames, which slows the logic of drawn frames; both figures are printed.
    Play quiet, drawn;
    std::string error;
    if (!Run(options, levels, false, quiet, error) || !Run(options, levels, true, drawn, error)) {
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
    return 0;
}

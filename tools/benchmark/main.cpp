// Plays levels of the real game, drawing every frame headless on the simulated clock, and prints
// how long the game's logic and whole frames took and how many draw calls the frames needed; how
// long a launch takes to its first picture and each scene change takes; how much memory stays
// resident; and, over a long run, whether anything grows from level to level.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/data_manager.h"
#include "app/e_prop_type.h"
#include "engine/async/routine.h"
#include "engine/render/draw_log.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_system.h"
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

/// One change of the active scene: the frame that made it, and the new scene's first frame.
struct SceneChange {
    std::string from, to;
    double changeMs = 0, changeLogicMs = 0, firstMs = 0, firstLogicMs = 0;
};

struct Play {
    Series logic, draw, frame, calls;
    int taps = 0;
    /// Frames whose logic or whole frame took longer than this are listed as they happen; 0: none.
    double listSlowerThan = 0;
    const char* name = "";
    std::vector<SceneChange> changes;
    /// Resident memory at the end of the run and the most it reached during it, in MB.
    double residentMb = 0;
    double peakMb = 0;
    /// The draw calls of the frame that needed most, when the draw log is on.
    std::vector<std::string> worstDraws;
    size_t worstFrame = 0;
};

/// A line of /proc/self/status in MB ("VmRSS", "VmHWM"), 0 when absent.
double StatusMb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':')
            return std::strtod(line.c_str() + length + 1, nullptr) / 1024.0;
    return 0;
}

/// Counts the peak resident size ("VmHWM") afresh from now on, from what the run starts with.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// A host on the simulated clock with a fresh data folder, removed again at the end.
class Session {
public:
    Session(game::Options options, const std::filesystem::path& prefs, std::string& error)
        : dir_(std::filesystem::temp_directory_path() /
               ("tj-benchmark-" + std::to_string(::getpid()) + "-" + std::to_string(++count_))) {
        std::filesystem::remove_all(dir_);
        options.dataDir = dir_ / "data";
        if (!prefs.empty()) options.prefsFile = prefs;
        host = game::GameHost::Create(options, &error);
    }
    ~Session() {
        host.reset();
        std::filesystem::remove_all(dir_);
    }
    const std::filesystem::path& Dir() const { return dir_; }
    std::unique_ptr<game::GameHost> host;

private:
    std::filesystem::path dir_;
    static inline int count_ = 0;
};

/// Steps one host, timing each frame into `play` and noting every change of the active scene.
class Stepper {
public:
    Stepper(game::GameHost& host, Play& play) : host_(host), play_(play) {}

    void Step(bool drawing) {
        engine::Engine& engine = host_.GetEngine();
        const std::string before = engine.Scenes().ActiveName();
        auto begin = std::chrono::steady_clock::now();
        host_.StepSimulated(drawing);
        if (drawing) host_.GetWindow().WaitForDrawing();
        // A frame that waited for a server stood still for a real 1/60 s; that is not the game's time.
        double whole =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() -
            host_.LastPacingMs();
        const double logic = engine.LastLogicMs();
        play_.logic.values.push_back(logic);
        play_.draw.values.push_back(whole - logic);
        play_.frame.values.push_back(whole);
        play_.calls.values.push_back(host_.GetRenderSystem().DrawCalls());
        if (drawing && engine::draw_log::Enabled() &&
            engine::draw_log::LastFrame().size() > play_.worstDraws.size()) {
            play_.worstDraws = engine::draw_log::LastFrame();
            play_.worstFrame = play_.frame.values.size();
        }
        if (play_.listSlowerThan > 0 && std::max(whole, logic) > play_.listSlowerThan)
            std::printf("slow %s frame %zu (%s): logic %.1f ms, whole %.1f ms\n", play_.name,
                        play_.frame.values.size(), engine.Scenes().ActiveName().c_str(), logic, whole);
        if (firstOfScene_) {
            play_.changes.back().firstMs = whole;
            play_.changes.back().firstLogicMs = logic;
            firstOfScene_ = false;
        }
        if (engine.Scenes().ActiveName() != before) {
            play_.changes.push_back({before, engine.Scenes().ActiveName(), whole, logic, 0, 0});
            firstOfScene_ = true;
        }
    }

private:
    game::GameHost& host_;
    Play& play_;
    bool firstOfScene_ = false;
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

/// What a long run samples every ten levels.
struct Sample {
    int level = 0;
    size_t nodes = 0, tweens = 0, routines = 0;
    int textures = 0;
    double residentMb = 0;
    /// What the heap has handed out and not had back, and what it holds from the system for it, in
    /// MB, over every thread's arena; resident memory beyond what it holds is the libraries' own.
    double heapMb = 0, heldMb = 0;
};

/// The heap's totals over every arena, from its own report: handed out, and held from the system.
std::pair<double, double> HeapMb() {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = ::open_memstream(&text, &size);
    if (!out) return {0, 0};
    ::malloc_info(0, out);
    std::fclose(out);
    const std::string report(text, size);
    std::free(text);
    // After the last arena come the totals.
    const size_t last = report.rfind("</heap>");
    const std::string totals = report.substr(last == std::string::npos ? 0 : last);
    auto bytes = [&](const std::string& tag) {
        const size_t at = totals.find(tag);
        if (at == std::string::npos) return 0.0;
        const size_t value = totals.find("size=\"", at);
        return value == std::string::npos ? 0.0 : std::strtod(totals.c_str() + value + 6, nullptr);
    };
    const double mapped = bytes("<total type=\"mmap\"");
    const double held = bytes("<system type=\"current\"") + mapped;
    const double free = bytes("<total type=\"fast\"") + bytes("<total type=\"rest\"");
    constexpr double kMb = 1024.0 * 1024.0;
    return {(held - free) / kMb, held / kMb};
}

/// Wins `levels` levels from a fresh data folder, tapping as a player would, drawing one frame in
/// `drawEvery` (0: none). A busy run starts the blender whenever it is free and sets off every bomb
/// as soon as it can, so chains run often. `sampled` hears of every tenth level won.
bool Run(const game::Options& options, int levels, int drawEvery, bool busy, Play& play, std::string& error,
         const std::function<void(game::GameHost&, int won)>& sampled = {}) {
    const std::filesystem::path prefsDir =
        std::filesystem::temp_directory_path() / ("tj-benchmark-prefs-" + std::to_string(::getpid()));
    ResetPeak();
    Session session(options, busy ? StockedPrefs(prefsDir) : std::filesystem::path(), error);
    std::filesystem::remove_all(prefsDir);
    if (!session.host) return false;
    game::GameHost& host = *session.host;
    game::PlaytestDriver driver(host);
    // The stand-in ad after every second level ends by itself, paying its reward.
    driver.Run({{"op", "ad"}, {"outcome", "reward"}});
    Stepper stepper(host, play);
    int frame = 0;
    auto step = [&] { stepper.Step(drawEvery > 0 && frame++ % drawEvery == 0); };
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
                host.Inject({engine::InputType::PointerDown, *at});
                step();
                host.Inject({engine::InputType::PointerUp, *at});
                ++play.taps;
                if (winning && ++won % 10 == 0 && sampled) sampled(host, won);
            }
        }
        step();
    }
    for (int i = 0; i < 120; ++i) step();
    play.residentMb = StatusMb("VmRSS");
    play.peakMb = StatusMb("VmHWM");
    if (won < levels) {
        error = "won " + std::to_string(won) + " of " + std::to_string(levels) + " levels within " +
                std::to_string(budget) + " frames";
        return false;
    }
    return true;
}

/// Taps the node whose path ends with `suffix` once a tap would reach it, stepping meanwhile.
bool TapWhenReady(game::GameHost& host, game::PlaytestDriver& driver, Stepper& stepper,
                  const std::string& suffix) {
    for (int frames = 0; frames < 600; frames += 6) {
        nlohmann::json nodes = driver.Run({{"op", "tree"}})["nodes"];
        if (auto at = Button(nodes, suffix.c_str())) {
            host.Inject({engine::InputType::PointerDown, *at});
            stepper.Step(true);
            host.Inject({engine::InputType::PointerUp, *at});
            stepper.Step(true);
            return true;
        }
        for (int i = 0; i < 6; ++i) stepper.Step(true);
    }
    return false;
}

/// From launch to home, then into a level and back home `trips` times, drawing every frame.
bool Trips(const game::Options& launch, int trips, Play& play, std::string& error) {
    game::Options options = launch;
    options.scene.clear();
    ResetPeak();
    Session session(options, {}, error);
    if (!session.host) return false;
    game::GameHost& host = *session.host;
    game::PlaytestDriver driver(host);
    Stepper stepper(host, play);
    auto until = [&](const char* scene) {
        for (int i = 0; i < 900; ++i) {
            if (host.GetEngine().Scenes().ActiveName() == scene) return true;
            stepper.Step(true);
        }
        error = std::string("the scene ") + scene + " did not open";
        return false;
    };
    if (!until("Home")) return false;
    for (int trip = 0; trip < trips; ++trip) {
        for (int i = 0; i < 120; ++i) stepper.Step(true);
        if (!TapWhenReady(host, driver, stepper, "UIHome/play") || !until("Game")) return false;
        for (int i = 0; i < 300; ++i) stepper.Step(true);
        // Home through the settings window, as a player leaves a level.
        bool left = false;
        for (int attempt = 0; attempt < 5 && !left; ++attempt) {
            nlohmann::json nodes = driver.Run({{"op", "tree"}})["nodes"];
            if (!game::LevelBot::Find(nodes, "mapBtn", true) &&
                !TapWhenReady(host, driver, stepper, "TopRoot/settingbtn"))
                continue;
            left = TapWhenReady(host, driver, stepper, "mapBtn") && until("Home");
        }
        if (!left) {
            error = "could not leave the level for home";
            return false;
        }
    }
    for (int i = 0; i < 120; ++i) stepper.Step(true);
    play.residentMb = StatusMb("VmRSS");
    play.peakMb = StatusMb("VmHWM");
    return true;
}

/// The child's side of the launch measure: from nothing to the first frame that drew something,
/// finished; prints the steady clock then, in milliseconds.
int FirstPicture(const game::Options& launch) {
    game::Options options = launch;
    options.scene.clear();
    std::string error;
    Session session(options, {}, error);
    if (!session.host) {
        std::fprintf(stderr, "benchmark: %s\n", error.c_str());
        return 1;
    }
    for (int frame = 0; frame < 60; ++frame) {
        session.host->StepSimulated(true);
        if (session.host->GetRenderSystem().DrawCalls() > 0) break;
    }
    session.host->GetWindow().WaitForDrawing();
    std::printf("%.3f\n", NowMs());
    std::fflush(stdout);
    return 0;
}

/// Real time from starting a fresh process of this program to its first finished picture.
std::optional<double> LaunchToFirstPicture(const std::string& arguments) {
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string command = "'" + self + "' --first-picture " + arguments + " 2>/dev/null";
    const double begin = NowMs();
    std::FILE* child = ::popen(command.c_str(), "r");
    if (!child) return std::nullopt;
    double shown = 0;
    const bool read = std::fscanf(child, "%lf", &shown) == 1;
    ::pclose(child);
    if (!read) return std::nullopt;
    return shown - begin;
}

nlohmann::json ToJson(const Play& play) {
    nlohmann::json changes = nlohmann::json::array();
    for (const SceneChange& c : play.changes)
        changes.push_back({c.from, c.to, c.changeMs, c.changeLogicMs, c.firstMs, c.firstLogicMs});
    return {{"logic", play.logic.values},   {"draw", play.draw.values}, {"frame", play.frame.values},
            {"calls", play.calls.values},   {"taps", play.taps},        {"changes", changes},
            {"resident", play.residentMb},  {"peak", play.peakMb},      {"worstDraws", play.worstDraws},
            {"worstFrame", play.worstFrame}};
}

void FromJson(const nlohmann::json& in, Play& play) {
    in.at("logic").get_to(play.logic.values);
    in.at("draw").get_to(play.draw.values);
    in.at("frame").get_to(play.frame.values);
    in.at("calls").get_to(play.calls.values);
    play.taps = in.at("taps").get<int>();
    play.changes.clear();
    for (const nlohmann::json& c : in.at("changes"))
        play.changes.push_back({c[0].get<std::string>(), c[1].get<std::string>(), c[2].get<double>(),
                                c[3].get<double>(), c[4].get<double>(), c[5].get<double>()});
    play.residentMb = in.at("resident").get<double>();
    play.peakMb = in.at("peak").get<double>();
    in.at("worstDraws").get_to(play.worstDraws);
    play.worstFrame = in.at("worstFrame").get<size_t>();
}

/// Runs `body` in a process of its own, as the game runs, so that the memory a run reports is what
/// that run needed and not also what an earlier run left in the heap or the GL driver. The child
/// sends `play` back through a pipe.
bool InChild(Play& play, std::string& error, const std::function<bool(Play&, std::string&)>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        error = "no pipe for a child run";
        return false;
    }
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0) {
        error = "could not start a child run";
        return false;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string childError;
        const bool ok = body(play, childError);
        nlohmann::json out = ToJson(play);
        out["ok"] = ok;
        out["error"] = childError;
        const std::string text = out.dump();
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t wrote = ::write(pipeEnds[1], text.data() + sent, text.size() - sent);
            if (wrote <= 0) break;
            sent += size_t(wrote);
        }
        std::fflush(stdout);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        error = std::string("the ") + play.name + " run ended without its figures (status " +
                std::to_string(status) + ")";
        return false;
    }
    FromJson(in, play);
    error = in.value("error", "");
    return in.value("ok", false);
}

void PrintChanges(const Play& play) {
    for (const SceneChange& change : play.changes)
        std::printf("  %-14s changing frame %6.1f ms (logic %5.1f), first frame %6.1f ms (logic %5.1f)\n",
                    (change.from + "->" + change.to).c_str(), change.changeMs, change.changeLogicMs,
                    change.firstMs, change.firstLogicMs);
}

}  // namespace

/// A long run on its own in this process, so that what it holds is its own: wins `levels` levels,
/// drawing one frame in four, and prints what is alive every ten levels.
int Growth(const game::Options& options, int growth, double slow) {
    std::string error;
    Play longRun;
    longRun.name = "long";
    longRun.listSlowerThan = slow;
    std::vector<Sample> samples;
    auto sample = [&](game::GameHost& host, int won) {
        const auto [inUse, held] = HeapMb();
        samples.push_back({won, host.GetEngine().NodeCount(), engine::tween::ActiveCount(),
                           engine::RoutineHost::LiveCount(), engine::Texture::LiveCount(), StatusMb("VmRSS"),
                           inUse, held});
    };
    if (!Run(options, growth, 4, false, longRun, error, sample)) {
        std::fprintf(stderr, "benchmark: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d levels, one frame in four drawn (%zu frames), sampled every ten:\n", growth,
                longRun.frame.values.size());
    std::printf("%8s%8s%8s%10s%10s%8s%9s%9s\n", "level", "nodes", "tweens", "routines", "textures", "MB",
                "heap MB", "held MB");
    for (const Sample& s : samples)
        std::printf("%8d%8zu%8zu%10zu%10d%8.0f%9.1f%9.1f\n", s.level, s.nodes, s.tweens, s.routines,
                    s.textures, s.residentMb, s.heapMb, s.heldMb);
    longRun.logic.Print("logic ms", "%10.3f");
    longRun.frame.Print("whole frame ms", "%10.3f");
    std::printf("peak resident MB %.0f\n", StatusMb("VmHWM"));
    return 0;
}

int main(int argc, char** argv) {
    CLI::App app{"Plays levels headless and prints frame figures."};
    int levels = 3;
    uint64_t seed = 7;
    std::string size = "540x960";
    app.add_option("--levels", levels, "levels to win")->check(CLI::Range(1, 500));
    app.add_option("--seed", seed, "random seed");
    app.add_option("--size", size, "drawing size WxH");
    double slow = 0;
    app.add_option("--list-slow", slow, "list the frames slower than this many milliseconds");
    int growth = 0;
    app.add_option("--growth", growth,
                   "only win this many levels, drawing one frame in four, and print what is alive every ten")
        ->check(CLI::Range(0, 500));
    bool drawList = false;
    app.add_flag("--draw-list", drawList, "print the draw calls of the frame that needed most in each run");
    bool firstPicture = false;
    app.add_flag("--first-picture", firstPicture, "(inside) launch, draw the first picture and quit")
        ->group("");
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
    if (firstPicture) return FirstPicture(options);
    engine::draw_log::Enable(drawList);

    if (growth > 0) return Growth(options, growth, slow);
    // Launches first, while nothing else of this process warms the disk cache or the heap.
    Series launches;
    for (int i = 0; i < 3; ++i) {
        auto ms = LaunchToFirstPicture("--size " + size + " --seed " + std::to_string(seed));
        if (!ms) {
            std::fprintf(stderr, "benchmark: a launch drew no picture\n");
            return 1;
        }
        launches.values.push_back(*ms);
    }
    // The same levels twice from a fresh start: once undrawn, for the game's own cost, and once
    // drawn every frame. A software rasteriser runs on the same cores and evicts the caches
    // between frames, which slows the logic of drawn frames; both figures are printed. A third,
    // drawn run keeps the blender and bomb chains going from a later level, and a fourth goes
    // from launch to home and into a level and back. Each runs in a process of its own.
    Play quiet, drawn, busy, trips;
    quiet.name = "undrawn";
    drawn.name = "drawn";
    busy.name = "busy";
    trips.name = "trips";
    quiet.listSlowerThan = drawn.listSlowerThan = busy.listSlowerThan = trips.listSlowerThan = slow;
    std::string error;
    auto run = [&](int drawEvery, bool stocked) {
        return [&options, levels, drawEvery, stocked](Play& play, std::string& failure) {
            return Run(options, levels, drawEvery, stocked, play, failure);
        };
    };
    auto tripsRun = [&options](Play& play, std::string& failure) { return Trips(options, 2, play, failure); };
    if (!InChild(quiet, error, run(0, false)) || !InChild(drawn, error, run(1, false)) ||
        !InChild(busy, error, run(1, true)) || !InChild(trips, error, tripsRun)) {
        std::fprintf(stderr, "benchmark: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d levels won with %d taps in %zu frames at %s\n", levels, drawn.taps,
                drawn.frame.values.size(), size.c_str());
    std::printf("%-28s%10s%10s%10s\n", "", "p50", "p99", "max");
    launches.Print("launch to first picture ms", "%10.1f");
    quiet.logic.Print("logic ms, frames not drawn", "%10.3f");
    drawn.logic.Print("logic ms, frames drawn", "%10.3f");
    drawn.draw.Print("drawing ms", "%10.3f");
    drawn.frame.Print("whole frame ms", "%10.3f");
    drawn.calls.Print("draw calls", "%10.0f");
    std::printf("with the blender every 4 s and every bomb set off (%d taps):\n", busy.taps);
    busy.logic.Print("logic ms, frames drawn", "%10.3f");
    busy.frame.Print("whole frame ms", "%10.3f");
    busy.calls.Print("draw calls", "%10.0f");
    std::printf("launch, home, into a level and home again twice (%zu frames):\n", trips.frame.values.size());
    trips.logic.Print("logic ms, frames drawn", "%10.3f");
    trips.frame.Print("whole frame ms", "%10.3f");
    trips.calls.Print("draw calls", "%10.0f");
    std::printf("scene changes, drawn:\n");
    PrintChanges(drawn);
    PrintChanges(trips);
    for (const Play* play : {&drawn, &busy, &trips}) {
        if (play->worstDraws.empty()) continue;
        std::printf("%s frame %zu, %zu draw calls:\n", play->name, play->worstFrame, play->worstDraws.size());
        for (const std::string& line : play->worstDraws) std::printf("  %s\n", line.c_str());
    }
    std::printf("resident MB at the end: undrawn %.0f, drawn %.0f, busy %.0f, trips %.0f\n", quiet.residentMb,
                drawn.residentMb, busy.residentMb, trips.residentMb);
    std::printf("resident MB at most in each run: undrawn %.0f, drawn %.0f, busy %.0f, trips %.0f\n",
                quiet.peakMb, drawn.peakMb, busy.peakMb, trips.peakMb);

    return 0;
}

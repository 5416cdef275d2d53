// A monkey on the real game: seeded, it taps what takes taps (and now and then anywhere), drags,
// types odd text into fields, waits a little and answers stand-in ads at random, starting from each
// scene in turn. Nothing may crash or be reported as a problem, every screen must lead back to the
// home screen through its close and back buttons, and what lives at the home screen must not grow
// from visit to visit. Every start goes through the loading screen; the runs named for it restart
// the game at each visit home, so that it loads again and again on what it saved. A failure names
// the seed; TJ_MONKEY_SEED and TJ_MONKEY_SCENE repeat one run alone (the scene alone keeps the runs
// of that start), and TJ_LONG=1 plays a million frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "end_to_end/game_session.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

using e2e::Session;
using nlohmann::json;

namespace {

/// Where a run starts: the loading scene (as the game starts), home, a level or the gallery.
struct Start {
    const char* name;
    const char* scene;
};
constexpr Start kStarts[] = {{"Loading", ""}, {"Home", "Home"}, {"Game", "Game"}, {"Gallery", "Gallery"}};

// How often the monkey heads home, and how many frames it may spend getting there.
constexpr int kHomeEvery = 1000;
constexpr int kHomeBudget = 2500;
// Visits home before the counts are taken as settled: pools fill on first use. After that a
// few nodes and tweens come and go with what shows as home opens (a toast, a flying coin).
constexpr size_t kWarmUpSamples = 2;
constexpr int kNodeAllowance = 8, kTweenAllowance = 4, kRoutineAllowance = 2;

/// The names by which a screen offers a way out.
bool IsWayOut(const std::string& path) {
    static const char* const kNames[] = {"close",   "btnClose", "closeBtn", "BtnClose", "back",  "btnBack",
                                         "btnHome", "mapBtn",   "cancel",   "done",     "btnNo", "btnGain"};
    const std::string name = path.substr(path.rfind('/') + 1);
    // A tutorial that holds the screen is left by doing what it points at, an open list by a choice.
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames) ||
           path.find("UIGuideTutorial/") != std::string::npos ||
           path.find("Dropdown List/content/Item") != std::string::npos ||
           path.ends_with("UIGameTutorialTips/touch");
}

/// The home screen: home with its play button free, or the gallery with its counter free.
bool AtHome(const json& nodes, const std::string& scene) {
    if (scene == "Home") return game::LevelBot::Find(nodes, "UIHome/play", true) != nullptr;
    if (scene == "Gallery") return game::LevelBot::Find(nodes, "Canvas/counter", true) != nullptr;
    return false;
}

/// Text a player might type or paste: plain, long, markup-like, or in other scripts.
std::string RandomText(std::mt19937_64& random) {
    static const std::vector<std::vector<std::string>> kKinds = {
        {"a", "Z", "7", " ", "-1", "00000", "99999999999999", "@example.org", "$", "\\", "\"", "\n", "\t"},
        {"<b>", "</b>", "<color=#ff0000>", "<size=400>", "{0}", "%s", "%n", "&amp;"},
        {"漢字", "水果", "العربية", "עברית", "ภาษา", "Ж", "ß", "😀", "👍🏽", "e\u0301", "\u200b"}};
    std::string text;
    const int pieces = int(random() % 6 == 0 ? 200 + random() % 600 : 1 + random() % 12);
    for (int i = 0; i < pieces; ++i) {
        const std::vector<std::string>& kind = kKinds[random() % kKinds.size()];
        text += kind[random() % kind.size()];
    }
    return text;
}

/// One seeded monkey playing one game from one start.
class Monkey {
public:
    Monkey(const Start& start, uint64_t seed)
        : start_(start),
          seed_(seed),
          random_(seed * 7919 + 17),
          dir_(e2e::FreshDir(std::string("monkey-") + start.name + "-" + std::to_string(seed))) {
        Open();
    }
    ~Monkey() {
        game_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// Plays `frames` frames; the first failure found, or empty.
    std::string Play(int frames) {
        if (!game_->Ok()) return "the game did not start";
        int nextHome = kHomeEvery;
        while (frame_ < frames) {
            Act();
            if (!failure_.empty()) return failure_;
            if (frame_ >= nextHome) {
                nextHome = frame_ + kHomeEvery;
                if (!GoHome()) return Fail("no way back to the home screen from " + Screen());
                if (!failure_.empty()) return failure_;
                Sample();
                if (!failure_.empty()) return failure_;
                // From the loading screen the game is started again and again on what it saved.
                if (start_.scene[0] == '\0') Restart();
            }
        }
        const json problems = game_->Stats()["problems"];
        if (!problems.empty()) return Fail("problems: " + problems.dump(1));
        return "";
    }

    /// What the run went through, for the log.
    std::string Summary() const {
        std::string text = Name() + ": " + std::to_string(frame_) + " frames, " + std::to_string(restarts_) +
                           " restarts, " + std::to_string(visits_) + " visits home";
        for (const Counts& counts : history_)
            text += "\n  at " + counts.scene + (counts.counted ? ": " : " (not counted): ") + counts.Text();
        return text;
    }

    std::string Name() const {
        return std::string(start_.name) + " seed " + std::to_string(seed_) +
               " (repeat with TJ_MONKEY_SCENE=" + start_.name + " TJ_MONKEY_SEED=" + std::to_string(seed_) +
               ")";
    }

private:
    void Open() {
        game_.reset();  // one engine at a time
        game_ = std::make_unique<Session>(dir_ / "data", seed_ + restarts_, start_.scene);
        scene_.clear();
    }

    /// Runs one command, keeping the frame count and the scene; a game that asked to quit is
    /// started again on the same data, as a player reopens it.
    json Run(const json& command) {
        Remember(command.dump().substr(0, 160));
        json answer = game_->Run(command);
        if (!answer.value("ok", false)) {
            Fail("the driver refused " + command.dump().substr(0, 200) + ": " + answer.dump());
            return answer;
        }
        frame_ += answer["frame"].get<int>() - lastFrame_;
        lastFrame_ = answer["frame"].get<int>();
        const std::string scene = answer["scene"].get<std::string>();
        if (scene == "Home" && scene_ != "Home") homeSince_ = frame_;
        scene_ = scene;
        if (game_->Host().QuitRequested()) {
            Remember("(the game quit and is started again)");
            Restart();
        }
        return answer;
    }

    /// Ends the game and starts it again on the same data, through the loading screen.
    void Restart() {
        const json problems = game_->Stats()["problems"];
        if (!problems.empty()) Fail("problems: " + problems.dump(1));
        Open();
        lastFrame_ = 0;
        restarted_ = true;
        ++restarts_;
        if (!game_->Ok()) Fail("the game did not start again");
    }

    void Tap(double x, double y) { Run({{"op", "tap"}, {"x", x}, {"y", y}}); }
    void TapNode(const json& node) { Tap(node["x"].get<double>(), node["y"].get<double>()); }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

    static std::vector<const json*> Tappable(const json& nodes) {
        std::vector<const json*> found;
        for (const json& node : nodes)
            if (node.value("tappable", false)) found.push_back(&node);
        return found;
    }

    void Act() {
        const int roll = int(random_() % 100);
        if (roll < 60) {
            // A tap, or a quick burst of them, then a pause that is often none at all.
            const json nodes = game_->Tree();
            const auto tappable = Tappable(nodes);
            const int taps = tappable.empty() ? 0 : random_() % 4 ? 1 : 2 + int(random_() % 3);
            for (int i = 0; i < taps && failure_.empty(); ++i)
                TapNode(*tappable[random_() % tappable.size()]);
            if (random_() % 5 > 1) Run({{"op", "step"}, {"frames", 1 + int(random_() % 30)}});
        } else if (roll < 70) {
            Tap(Uniform(0, 540), Uniform(0, 960));
        } else if (roll < 78) {
            Run({{"op", "drag"},
                 {"from", {Uniform(0, 540), Uniform(0, 960)}},
                 {"to", {Uniform(-40, 580), Uniform(-40, 1000)}},
                 {"frames", 1 + int(random_() % 20)}});
        } else if (roll < 86) {
            // Into a field when one takes taps, else into whatever has the focus.
            const json nodes = game_->Tree();
            for (const json& node : nodes)
                if (node.value("tappable", false) && game::LevelBot::HasComponent(node, "InputField")) {
                    TapNode(node);
                    break;
                }
            Run({{"op", "type"}, {"text", RandomText(random_)}});
        } else if (roll < 96) {
            Run({{"op", "step"}, {"frames", 1 + int(random_() % 40)}});
        } else {
            static const char* const kOutcomes[] = {"reward", "skip", "fail", "not_ready"};
            Run({{"op", "ad"}, {"outcome", kOutcomes[random_() % 4]}});
        }
    }

    /// Taps ways out until the home screen shows; a level is left through its settings window.
    /// Home is then counted as it loads: when the monkey was there already, it plays into a level
    /// and comes straight back, so that windows it opened and closed at home are not counted.
    bool GoHome() {
        const int begun = frame_, deadline = frame_ + kHomeBudget;
        while (frame_ < deadline && failure_.empty()) {
            const json nodes = game_->Tree();
            if (AtHome(nodes, scene_)) {
                // Home counts when it loaded on the way and showed nothing that needed closing.
                counted_ = scene_ == "Home" && homeSince_ > begun && lastWayOut_ <= homeSince_;
                if (scene_ != "Home" || counted_ || deadline - frame_ < kHomeBudget / 2) return true;
                if (const json* play = game::LevelBot::Find(nodes, "UIHome/play", true)) TapNode(*play);
                Run({{"op", "step"}, {"frames", 20}});
                continue;
            }
            std::vector<const json*> ways;
            for (const json& node : nodes)
                if (node.value("tappable", false) && IsWayOut(node["path"].get<std::string>()))
                    ways.push_back(&node);
            const json* settings = game::LevelBot::Find(nodes, "TopRoot/settingbtn", true);
            if (!ways.empty()) {
                // The topmost window's button comes last in the tree; now and then another, so
                // that a button that does nothing cannot hold the monkey.
                TapNode(random_() % 4 ? *ways.back() : *ways[random_() % ways.size()]);
                lastWayOut_ = frame_;
            } else if (settings && scene_ == "Game") {
                TapNode(*settings);
            } else if (const json* next = game::LevelBot::Find(nodes, "UIGameWin/window/btnNext", true)) {
                TapNode(*next);
            }
            Run({{"op", "step"}, {"frames", 20}});
        }
        return false;
    }

    /// Counts at the home screen as it loads, which must not climb once the first visits have
    /// filled what lives for the whole run (pools, the resident queue).
    void Sample() {
        ++visits_;
        // What the home screen opens by itself as it arrives settles first; a window it opened
        // (a gift, a quest) is not counted against it.
        Run({{"op", "step"}, {"frames", 150}});
        const bool clear = AtHome(game_->Tree(), scene_);
        const json stats = game_->Stats();
        if (!stats["problems"].empty()) {
            Fail("problems: " + stats["problems"].dump(1));
            return;
        }
        Counts now{stats["nodes"].get<int>(), stats["tweens"].get<int>(), stats["routines"].get<int>(),
                   scene_, counted_ && clear};
        history_.push_back(now);
        // The gallery keeps what its pages made; a restarted game begins its warm-up again.
        if (!counted_ || !clear) return;
        if (restarted_) samples_.clear();
        restarted_ = false;
        samples_.push_back(now);
        if (samples_.size() <= kWarmUpSamples) return;
        const Counts& settled = samples_[kWarmUpSamples - 1];
        if (now.nodes > settled.nodes + kNodeAllowance || now.tweens > settled.tweens + kTweenAllowance ||
            now.routines > settled.routines + kRoutineAllowance)
            Fail("counts at home grew from " + settled.Text() + " to " + now.Text() + NodesByBranch());
    }

    /// Where the nodes are, for a report of growth: each branch five names deep that holds more
    /// than a few, active or not.
    std::string NodesByBranch() {
        std::map<std::string, int> counts;
        std::vector<std::pair<engine::Node*, std::string>> stack;
        for (engine::Node* root : game_->Host().GetEngine().Scenes().AllRoots())
            stack.emplace_back(root, root->Name());
        while (!stack.empty()) {
            auto [node, path] = stack.back();
            stack.pop_back();
            size_t cut = 0;
            for (int depth = 0; depth < 5 && cut != std::string::npos; ++depth) cut = path.find('/', cut + 1);
            counts[path.substr(0, cut) + (node->ActiveInHierarchy() ? "" : " (inactive)")]++;
            for (size_t i = 0; i < node->ChildCount(); ++i)
                stack.emplace_back(node->GetChild(i), path + "/" + node->GetChild(i)->Name());
        }
        std::string text = "\nbranches holding nodes:";
        for (const auto& [branch, count] : counts)
            if (count > 5) text += "\n  " + branch + ": " + std::to_string(count);
        return text;
    }

    /// The scene and what takes taps in it, for a report.
    std::string Screen() {
        std::string text = "the " + scene_ + " scene, where these take taps:";
        const json nodes = game_->Tree();
        for (const json* node : Tappable(nodes)) text += "\n  " + (*node)["path"].get<std::string>();
        return text;
    }

    std::string Fail(const std::string& what) {
        if (failure_.empty()) {
            failure_ = Name() + " at frame " + std::to_string(frame_) + ": " + what + "\nlast commands:";
            for (const std::string& line : recent_) failure_ += "\n  " + line;
        }
        return failure_;
    }

    void Remember(std::string line) {
        recent_.push_back(std::move(line));
        if (recent_.size() > 12) recent_.pop_front();
    }

    struct Counts {
        int nodes, tweens, routines;
        std::string scene;
        bool counted;
        std::string Text() const {
            return std::to_string(nodes) + " nodes, " + std::to_string(tweens) + " tweens, " +
                   std::to_string(routines) + " routines";
        }
    };

    Start start_;
    uint64_t seed_;
    std::mt19937_64 random_;
    std::filesystem::path dir_;
    std::unique_ptr<Session> game_;
    std::string scene_;
    int frame_ = 0, lastFrame_ = 0, restarts_ = 0, visits_ = 0, homeSince_ = -1, lastWayOut_ = -1;
    bool counted_ = false;
    bool restarted_ = false;
    std::vector<Counts> samples_, history_;
    std::deque<std::string> recent_;
    std::string failure_;
};

bool LongRun() {
    const char* flag = std::getenv("TJ_LONG");
    return flag && std::string(flag) == "1";
}

}  // namespace

TEST(MonkeyTest, RandomTapsDragsAndTextLeaveNoProblemNoStuckScreenAndNoGrowth) {
    struct Run {
        Start start;
        uint64_t seed;
        int frames;
    };
    std::vector<Run> runs;
    if (const char* seed = std::getenv("TJ_MONKEY_SEED")) {
        for (const Start& start : kStarts)
            runs.push_back({start, std::stoull(seed), LongRun() ? 100'000 : 10'000});
    } else if (LongRun()) {
        // A million frames: forty runs of 25,000, ten from each start.
        for (uint64_t seed = 100; seed < 140; ++seed) runs.push_back({kStarts[seed % 4], seed, 25'000});
    } else {
        runs = {{kStarts[0], 1, 4000}, {kStarts[1], 2, 6000}, {kStarts[2], 3, 6000}, {kStarts[3], 4, 4000}};
    }
    // One start only, when asked: ctest runs the four starts side by side.
    if (const char* scene = std::getenv("TJ_MONKEY_SCENE"))
        std::erase_if(runs, [scene](const Run& run) { return std::string(scene) != run.start.name; });
    ASSERT_FALSE(runs.empty()) << "no start is named " << std::getenv("TJ_MONKEY_SCENE");
    for (const Run& run : runs) {
        Monkey monkey(run.start, run.seed);
        const std::string failure = monkey.Play(run.frames);
        EXPECT_TRUE(failure.empty()) << failure;
        std::printf("%s\n", monkey.Summary().c_str());
    }
}

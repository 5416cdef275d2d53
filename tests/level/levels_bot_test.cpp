// A bot plays the shipped levels on the game scene's own board and pools, with the real
// level controller, physics and refill: one calm tap a second on the best group or a bomb, never a
// prop. Every level must be won, between half a minute and three minutes of game time, and the
// board must never sit without a move. By default it plays the first level of each layout; with
// TJ_LONG=1 all of them.
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/config_manager.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "engine/render/scene_camera.h"
#include "level/game_ctrl.h"
#include "level/level_play_fixture.h"
#include "level/level_scene_registration.h"
#include "level/obstacles/breakable_obstacle_base.h"
#include "level/obstacles/obstacle_registration.h"
#include "level/prop_item.h"
#include "level/prop_play.h"
#include "level/props/big_prop_registration.h"
#include "level/props/box_bottle_registration.h"
#include "level/props/instant_prop_registration.h"
#include "level/props/pot_jar_registration.h"
#include "level/theme.h"
#include "level/theme_ctrl.h"
#include "ui_kit/fly/fly_components.h"
#include "ui_kit/motion/bhv_shake.h"
#include "ui_kit/motion/motion_components.h"
#include "ui_kit/tips/tip_components.h"
#include "utils/csv/csv_helper.h"
#include "utils/events/global_event.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr double kTapEvery = 1.0;
constexpr double kShortest = 30.0;
constexpr double kLongest = 180.0;
/// Seconds the bot may look at a board without a move while fruit are still falling into place.
constexpr int kPatience = 3;

std::string TableText() {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                       "assets/CsvLoader/CSVRoot/CSVLevel.csv");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The level numbers (from 1) to play: the first on each layout, or every one.
std::vector<int> LevelsToPlay() {
    const char* longRun = std::getenv("TJ_LONG");
    const bool all = longRun && std::string(longRun) == "1";
    std::vector<int> levels;
    std::set<int> layouts;
    std::istringstream lines(TableText());
    std::string line;
    for (int row = 0; std::getline(lines, line); ++row) {
        if (row < 2 || line.empty()) continue;
        const int id = std::stoi(line);
        const int layout = std::stoi(line.substr(line.find(',') + 1));
        if (all || layouts.insert(layout).second) levels.push_back(id);
    }
    return levels;
}

struct Move {
    engine::Node* node = nullptr;
    bool bomb = false;
    double score = 0;
};

class LevelsBotTest : public LevelPlayTest, public ::testing::WithParamInterface<int> {
public:
    void OnWin() { won = true; }

protected:
    LevelsBotTest() {
        // Everything the game registers for a level, props included: the refill drops prop boxes.
        RegisterLevelInstantPropComponents();
        RegisterLevelBigPropComponents();
        RegisterLevelPotJarComponents();
        RegisterLevelBoxBottleComponents();
        RegisterLevelObstacleComponents();
        RegisterLevelSceneComponents();
        RegisterUiKitMotionComponents();
        RegisterUiKitFlyComponents();
        RegisterUiKitTipComponents();
    }
    ~LevelsBotTest() override {
        KluvEvents::GlobalEvent::RemoveListener("OnGameWin", this, &LevelsBotTest::OnWin);
    }

    /// The game scene's board and pools, taken from the scene file itself, and a main camera.
    void MakeGameScene() {
        std::string error;
        auto scene = Load("scenes/Game", &error);
        ASSERT_TRUE(scene) << error;
        std::map<std::string, Json> roots;
        for (const Json& node : (*scene)["nodes"]) roots[node.value("name", "")] = node;
        ASSERT_TRUE(roots.contains("board") && roots.contains("Pools"));

        assets["templates/bot/pools"] = R"({"name": "Pools", "EasyPoolMgr": {}})";
        engine::Node* pools = engine::Instantiate("bot/pools");
        ASSERT_NE(pools, nullptr);
        // A pool made of components of the screens above the level layer cannot be built here and
        // is left out: the level needs none of them.
        for (const Json& pool : roots["Pools"]["children"]) {
            assets["templates/bot/pool"] = pool.dump();
            if (engine::Node* node = engine::Instantiate("bot/pool")) node->SetParent(pools);
        }
        EasyPoolMgr::I->Wake();
        engine::Problems::Clear();

        engine::Node* camera = engine::Node::Create("Main Camera");
        camera->SetPosition({0, 0, -10});
        NodeRecordCtrl::I().mainCam = camera->AddComponent<engine::SceneCamera>();
        camera->AddComponent<KluvBehaviour::BhvShake>()->Wake();

        assets["templates/bot/board"] = roots["board"].dump();
        engine::Node* board = engine::Instantiate("bot/board");
        ASSERT_NE(board, nullptr);
        game = board->GetComponent<Game>();
        ASSERT_NE(game, nullptr);
    }

    void LoadLevelTable() {
        using KluvUtils::EasyCSV::CsvHelper;
        CsvHelper::Init(',');
        CsvHelper::Create("CSVLevel", TableText(), true, true);
        ConfigManager::I().mCsvLevel = CsvHelper::ConvertToList<KluvUtils::EasyCSV::CSVLevel>("CSVLevel", 2);
        ASSERT_EQ(ConfigManager::I().mCsvLevel.size(), 200u);
    }

    static float CameraY() { return NodeRecordCtrl::I().mainCam.Get()->GetNode()->Position().y; }

    /// On screen, with room to spare at the edges, as a player would see it.
    static bool Visible(glm::vec3 at) { return std::abs(at.y - CameraY()) < 9.0f && std::abs(at.x) < 5.2f; }

    std::vector<glm::vec3> Obstacles() const {
        std::vector<glm::vec3> found;
        engine::Node* container = NodeRecordCtrl::I().barrierContainer.Get();
        if (!container) return found;
        std::vector<engine::Node*> open{container};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            if (!node->ActiveInHierarchy()) continue;
            if (node->GetComponent<BreakableObstacleBase>()) found.push_back(node->Position());
            for (engine::Node* child : node->Children()) open.push_back(child);
        }
        return found;
    }

    /// Units an order of the type still needs, or 0.
    static int Wanted(int typeId) {
        for (const S_TaskInfo& order : GameCtrl::I().taskInfo)
            if (order.typeId == typeId && order.leftNum > 0) return order.leftNum;
        return 0;
    }

    /// The best move on the board now, or none: a group of two or more fruit, or a bomb.
    Move Best() {
        const std::vector<glm::vec3> obstacles = Obstacles();
        auto nearObstacle = [&](glm::vec3 at, float reach) {
            return std::any_of(obstacles.begin(), obstacles.end(), [&](glm::vec3 o) {
                return glm::distance(glm::vec2(o), glm::vec2(at)) < reach;
            });
        };
        Move best;
        std::set<engine::Node*> seen;
        for (const auto& [typeId, fruit] : FruitItemCtrl::I().GetAllFruitLife()) {
            for (const engine::Ref<engine::Node>& ref : fruit) {
                engine::Node* node = ref.Get();
                if (!node || seen.contains(node) || !Visible(node->Position())) continue;
                FruitItem* item = node->GetComponent<FruitItem>();
                if (!item || !item->canPickFruitItem()) continue;
                std::optional<FruitList> group = FruitItemCtrl::I().GetTargetGroup(node);
                if (!group) continue;
                for (const auto& member : *group) seen.insert(member.Get());
                const int size = static_cast<int>(group->size());
                if (size < 2) continue;
                double score = size + 10.0 * std::min(size, Wanted(typeId));
                if (size >= 4) {
                    score += 4;
                    for (const auto& member : *group)
                        if (member.Get() && nearObstacle(member.Get()->Position(), 1.6f)) {
                            score += 40;
                            break;
                        }
                }
                if (score > best.score) best = {node, false, score};
            }
        }
        for (const engine::Ref<engine::Node>& ref : PropCtrl::I().bombList()) {
            engine::Node* node = ref.Get();
            if (!node || !node->ActiveInHierarchy() || !Visible(node->Position())) continue;
            PropItem* prop = node->GetComponent<PropItem>();
            if (!prop || !prop->canUseItem()) continue;
            const double score = 12 + (nearObstacle(node->Position(), 2.5f) ? 45 : 0);
            if (score > best.score) best = {node, true, score};
        }
        return best;
    }

    /// What keeps a level from being won: nodes the end phase did not clear away.
    static std::string Leftovers() {
        std::string names;
        if (engine::Node* container = NodeRecordCtrl::I().fruitContainer.Get())
            for (engine::Node* child : container->Children()) names += " " + child->Name();
        return names;
    }

    void Tap(const Move& move) {
        if (move.bomb)
            PropPlay::HandleClick_propItem(game, move.node);
        else
            GameCtrl::I().HandleClick_fruitItem(game, move.node);
    }

    bool won = false;
};

TEST_P(LevelsBotTest, BotWinsByTappingAlone) {
    const int level = GetParam();
    const uint32_t seed = 1000u + static_cast<uint32_t>(level);
    engine->Random().Seed(seed);
    SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
    LoadLevelTable();
    MakeGameScene();
    KluvEvents::GlobalEvent::AddListener("OnGameWin", static_cast<LevelsBotTest*>(this),
                                         &LevelsBotTest::OnWin);

    GameData::I().mLv = level - 1;
    GameCtrl::I().InitGame(level - 1);
    ASSERT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
    game->StartRoutine(GameCtrl::I().InitAllFruits());
    GameCtrl::I().InitAllCups();

    double time = 0;
    auto run = [&](double seconds) {
        Seconds(seconds);
        time += seconds;
    };
    // The opening fruit fall in while the player reads the orders.
    run(2.5);
    int stuck = 0, taps = 0;
    while (!GameCtrl::I().isTaskComplete && time < kLongest + 5) {
        const Move move = Best();
        if (!move.node) {
            ASSERT_LT(++stuck, kPatience) << "no move at " << time << " s after " << taps << " taps";
        } else {
            stuck = 0;
            Tap(move);
            ++taps;
        }
        run(kTapEvery);
    }
    while (!won && time < kLongest + 30) run(0.5);
    ASSERT_TRUE(won) << "not won after " << time << " s and " << taps
                     << " taps; left under the fruit container:" << Leftovers();
    int units = 0;
    for (const S_TaskInfo& order : GameCtrl::I().taskInfo) units += order.needNum;
    std::printf("level %d: won in %.1f s with %d taps, layout %d, %d units, camera at %.1f\n", level, time,
                taps, GameCtrl::I().themeIndex, units, CameraY());
    if (ThemeCtrl::I().isOwnNextPos) {
        // A tall layout is walked down to its last screen, where the camera shows the bottom.
        const engine::Node* bottom = Theme::current.Get()->posMin.Get();
        EXPECT_NEAR(CameraY(), bottom->Position().y + 9.6f - 2.6f, 0.01f) << "the shelves did not all break";
    }
    EXPECT_GE(time, kShortest) << taps << " taps";
    EXPECT_LE(time, kLongest) << taps << " taps";
    EXPECT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelsBotTest, ::testing::ValuesIn(LevelsToPlay()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "level" + std::to_string(info.param);
                         });

}  // namespace

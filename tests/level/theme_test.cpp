// Level layouts: loading by theme number with its fallbacks, placement against the camera, cup
// points, level-row checks, and every shipped layout holding a shaken pile.
#include <gtest/gtest.h>

#include "engine/physics/colliders2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/scene_camera.h"
#include "level/fruit_item_ctrl.h"
#include "level/level_fixture.h"
#include "level/level_links.h"
#include "level/theme.h"
#include "level/theme_ctrl.h"

namespace {

// The paths in the Theme block are resolved from the layout's own root. The two cup groups hold
// one and two points and start inactive, so a test can tell from the child count and the active
// state which group was placed. %FRUITS% is only a marker that Layout replaces.
constexpr const char* kSmallLayout = R"({"name": "small", "Theme": {"fruitContainer": "fruits",
  "curPointRoot": "curPoints", "barrierContainer": "barriers", "posMin": "posMin", "maxItemNum": 30,
  "initFruitNum": 25, "fruits": "%FRUITS%", "juiceInfo": "101_5",
  "cupPointList": ["cups/c1", "cups/c2"]},
  "children": [{"name": "posMin", "pos": [0, -2, 0]}, {"name": "fruits"}, {"name": "barriers"},
    {"name": "curPoints"}, {"name": "editMask", "children": [{"name": "innerMask"}]},
    {"name": "cups", "children": [{"name": "c1", "active": false, "children": [{"name": "p0"}]},
      {"name": "c2", "active": false, "children": [{"name": "p0"}, {"name": "p1"}]}]}]})";

// The 8 is the length of the marker %FRUITS%, so renaming the marker means changing that count
// too. If the marker is absent, find returns npos and replace throws out_of_range.
std::string Layout(std::string fruits) {
    std::string text = kSmallLayout;
    return text.replace(text.find("%FRUITS%"), 8, fruits);
}

// The root goes into NodeRecordCtrl before any test loads a layout, because loaded layouts become
// its children. The camera has a half height of 9.6, and a test may change it before loading to
// move the bottom of the view.
class ThemeTest : public LevelTest {
protected:
    ThemeTest() {
        themeRoot = engine::Node::Create("themeRoot");
        NodeRecordCtrl::I().themeRoot = themeRoot;
        engine::Node* cam = engine::Node::Create("camera");
        cam->SetTag(std::string(engine::SceneCamera::kMainTag));
        camera = cam->AddComponent<engine::SceneCamera>();
        camera->SetOrthographicSize(9.6f);
    }
    engine::Node* themeRoot = nullptr;
    engine::SceneCamera* camera = nullptr;
};

TEST_F(ThemeTest, LayoutsAreFoundByNumberWithTheirFallbacks) {
    // The two layouts lie in different editor folders on purpose: LoadTheme finds 91 under
    // EditorTheme/Theme, while 92 directly under EditorTheme is reached only by
    // LoadThemeByDataEditor.
    assets["templates/EditorTheme/Theme/theme_91"] = Layout("101_10");
    assets["templates/EditorTheme/theme_92"] = Layout("203_4,305_6");
    std::string orders;
    // The hook writes into a local by reference, so it must not be called once this test body has
    // ended.
    LevelLinks::I().generateTaskInfo = [&orders](const std::string& text) { orders = text; };

    ASSERT_NE(ThemeCtrl::I().LoadTheme(91), nullptr);
    EXPECT_TRUE(orders.empty()) << "the record path keeps the layout's own level data unread";
    engine::Node* editor = ThemeCtrl::I().LoadThemeByDataEditor(92);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(themeRoot->ChildCount(), 1u) << "the previous layout went";
    EXPECT_EQ(orders, "101_5");
    // The editor path reads the layout's own level data: the rates of 203_4 and 305_6 add up to
    // 10, and the juiceInfo text is handed on unchanged as the orders.
    EXPECT_EQ(FruitItemCtrl::I().fruitTotalRate(), 10);
    EXPECT_EQ(NodeRecordCtrl::I().fruitContainer.Get(), editor->Find("fruits"));

    engine::Problems::Clear();
    EXPECT_EQ(ThemeCtrl::I().LoadTheme(92), nullptr) << "the editor folder is no fallback of the record path";
    // This has to be an ASSERT, since the next line indexes the first problem.
    ASSERT_EQ(engine::Problems::All().size(), 1u);
    EXPECT_NE(engine::Problems::All()[0].find("theme 92"), std::string::npos) << engine::Problems::All()[0];
}

TEST_F(ThemeTest, NormalLayoutsSitAboveTheViewBottomAndTallOnesStay) {
    assets["templates/Theme/theme_90"] = Layout("101_10");
    // Two view sizes show that the position is worked out from the camera. posMin lies 2 below the
    // layout's origin, so at half height 9.6 the layout itself must stand at kPileAboveBottom -
    // 7.6.
    for (float half : {9.6f, 7.f}) {
        camera->SetOrthographicSize(half);
        engine::Node* layout = ThemeCtrl::I().LoadTheme(90);
        ASSERT_NE(layout, nullptr);
        EXPECT_FALSE(ThemeCtrl::I().isOwnNextPos);
        EXPECT_NEAR(layout->Find("posMin")->Position().y, -half + ThemeCtrl::kPileAboveBottom, 1e-5f) << half;
    }
    // With a last camera point reported, the same layout is no longer fitted to the view: it stays
    // at the origin and isOwnNextPos turns true.
    LevelLinks::I().hasLastCameraPoint = [](engine::Node*) { return true; };
    engine::Node* tall = ThemeCtrl::I().LoadTheme(90);
    EXPECT_TRUE(ThemeCtrl::I().isOwnNextPos);
    EXPECT_EQ(tall->Position(), glm::vec3(0));
}

TEST_F(ThemeTest, WakingDropsEditingAidsAndInitPlacesCupsForTheOrderCount) {
    assets["templates/Theme/theme_90"] = Layout("101_10");
    engine::Node* table = engine::Node::Create("table");
    table->SetPosition({0, 4, 0});
    NodeRecordCtrl::I().trsTable = table;
    int maxItems = 0, orders = 2;
    LevelLinks::I().setMaxItemNum = [&maxItems](int n) { maxItems = n; };
    // The order count picks the cup group by position in cupPointList, counted from one: 2 orders
    // take the second entry, cups/c2, with its two points. The hook reads the variable at each
    // call, so changing orders later is enough to steer Init.
    LevelLinks::I().taskCount = [&orders] { return orders; };

    engine::Node* layout = ThemeCtrl::I().LoadTheme(90);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(maxItems, 30);
    EXPECT_EQ(FruitItemCtrl::I().fruitNumMax, 25);
    engine::Node* cups = layout->Find("curPoints")->GetChild(0);
    ASSERT_NE(cups, nullptr);
    EXPECT_TRUE(cups->ActiveInHierarchy());
    EXPECT_EQ(cups->ChildCount(), 2u);
    // The table stands at y 4, and the cups are placed 0.94 above it.
    EXPECT_NEAR(cups->Position().y, 4.94f, 1e-5f);
    Frames();
    EXPECT_EQ(layout->Find("editMask"), nullptr);

    // The list has two cup groups, so 0 and 3 lie just outside it at either end. A failed Init
    // must also take away the cups placed earlier, and they have to be gone at once, as no frame
    // runs before the count.
    for (int bad : {0, 3}) {
        orders = bad;
        engine::Problems::Clear();
        EXPECT_FALSE(layout->GetComponent<Theme>()->Init()) << bad;
        EXPECT_EQ(layout->Find("curPoints")->ChildCount(), 0u);
        EXPECT_EQ(engine::Problems::All().size(), 1u);
    }
}

TEST_F(ThemeTest, OnlyADirectChildNamedMaskIsAnEditingAid) {
    assets["templates/Theme/theme_90"] = Layout("101_10");
    engine::Node* layout = ThemeCtrl::I().LoadTheme(90);
    Frames();
    EXPECT_EQ(layout->Find("editMask"), nullptr);
    // Here innerMask sits one level deeper, under a holder that is no editing aid. In the small
    // layout a node of the same name vanished only along with its parent editMask.
    assets["templates/Theme/theme_93"] = R"({"name": "t", "Theme": {}, "children": [
        {"name": "holder", "children": [{"name": "innerMask"}]}]})";
    layout = ThemeCtrl::I().LoadTheme(93);
    Frames();
    EXPECT_NE(layout->Find("holder/innerMask"), nullptr);
}

TEST_F(ThemeTest, NewFruitTagNamesOneTypeOnly) {
    ThemeCtrl& themes = ThemeCtrl::I();
    // Until newFruitId is set no type is tagged, and type 0 must not pass for the unset id.
    for (int type : {0, 101, 305}) EXPECT_FALSE(themes.IsShowNewTag(type)) << type;
    themes.newFruitId = "305";
    EXPECT_TRUE(themes.IsShowNewTag(305));
    EXPECT_FALSE(themes.IsShowNewTag(304));
}

TEST_F(ThemeTest, LevelRowFaultsNameTheLevelAndColumn) {
    struct Case {
        int themeId;
        const char* fruits;
        const char* newFruit;
        const char* column;
    };
    // A null column marks the row that must pass; each other row breaks one value: an unknown
    // theme, a dash where the underscore belongs, an empty fruit list, a new fruit that is no
    // number. The first entry spells out Case because the element type of the list is deduced from
    // it.
    for (auto [themeId, fruits, newFruit, column] : {Case{1, "101_10", "", nullptr},
                                                     {77, "101_10", "", "column themeId"},
                                                     {1, "101-10", "", "column fruits"},
                                                     {1, "", "", "column fruits"},
                                                     {1, "101_10", "new", "column newFruit"}}) {
        // Problems pile up across calls, so they are cleared for each row to make the count of one
        // meaningful.
        engine::Problems::Clear();
        KluvUtils::EasyCSV::CSVLevel row;
        row.themeId = themeId;
        row.fruits = fruits;
        row.newFruit = newFruit;
        EXPECT_EQ(ThemeCtrl::I().CheckLevelRow(12, row), column == nullptr) << fruits;
        if (!column) continue;
        ASSERT_EQ(engine::Problems::All().size(), 1u);
        EXPECT_NE(engine::Problems::All()[0].find(std::string("level 12, ") + column), std::string::npos)
            << engine::Problems::All()[0];
    }
}

/// Whether a point lies inside the wall chain closed across its top.
bool InsideWalls(const std::vector<glm::vec2>& walls, glm::vec2 p) {
    // Even-odd rule: a ray runs from p to the right, and each wall it crosses flips the answer.
    // For walls (-2,3), (-2,0), (2,0), (2,3) and p (0,1) only the right wall is crossed, at x 2,
    // so p is inside; from (3,1) nothing is crossed.
    bool inside = false;
    // j trails i by one and starts at the last point, so the first pass tests the closing edge
    // across the open top. An empty chain never enters the loop and counts as outside.
    for (size_t i = 0, j = walls.size() - 1; i < walls.size(); j = i++) {
        const glm::vec2 a = walls[i], b = walls[j];
        // An edge counts only if its ends lie on different sides of p's height. That also skips
        // level edges, so the division by b.y - a.y never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

TEST_F(ThemeTest, EveryShippedLayoutHoldsAShakenPile) {
    MakeBoard();
    for (int theme = 1; theme <= 6; ++theme) {
        engine::Problems::Clear();
        FruitItemCtrl& ctrl = FruitItemCtrl::I();
        // All six rounds share one controller, and the spawn loop below relies on fruitNum
        // starting afresh for each layout.
        ctrl.Reset();
        engine::Node* layout = ThemeCtrl::I().LoadTheme(theme);
        ASSERT_NE(layout, nullptr) << theme;
        Theme* data = layout->GetComponent<Theme>();
        ASSERT_TRUE(data->fruitContainer && data->posMin && data->curPointRoot && data->barrierContainer)
            << theme;
        ASSERT_EQ(data->cupPointList.size(), 3u) << theme;
        auto edges = layout->GetComponentsInChildren<engine::EdgeCollider2D>(true);
        ASSERT_FALSE(edges.empty()) << theme;
        std::vector<glm::vec2> walls = edges[0]->Points();
        // The collider's points are relative to its own node. Adding that node's offset brings
        // them into the layout's space, the same space the fruit positions are converted to below.
        for (auto& p : walls) p += glm::vec2(edges[0]->GetNode()->Position() - layout->Position());
        EXPECT_FLOAT_EQ(edges[0]->EdgeRadius(), ThemeCtrl::kEdgeRadius);

        // The spawn point of this test stands 2 below the top of the walls; spawns jitter by 1.
        const glm::vec3 spawn =
            layout->Position() + glm::vec3(0, std::min(walls.front().y, walls.back().y) - 2, 0);
        NodeRecordCtrl::I().fruitMask.Get()->SetPosition(spawn);
        NodeRecordCtrl::I().fruitContainer = data->fruitContainer;
        ASSERT_TRUE(ctrl.GenerateFruitData("101_20,201_20,301_20,401_20"));
        // The loop ends only because each spawn raises fruitNum. The two frames in between let a
        // fruit start to fall before the next one appears near the same point.
        while (ctrl.fruitNum < data->initFruitNum) {
            ctrl.GenerateFruitItem();
            Frames(2);
        }
        Frames(240);
        // A blast's push on every fruit at once, then time to settle.
        int i = 0;
        for (engine::Node* fruit : data->fruitContainer->Children()) {
            // Steps of 0.7 radians send neighbours different ways with equal strength: the first
            // fruit gets (1000, 0), the second about (765, 644).
            const float angle = 0.7f * static_cast<float>(i++);
            fruit->GetComponent<engine::Rigidbody2D>()->AddImpulse(
                1000.f * glm::vec2(std::cos(angle), std::sin(angle)));
        }
        Frames(300);
        // The count comes first, because a fruit that was removed altogether would not show up in
        // the position check.
        ASSERT_EQ(static_cast<int>(data->fruitContainer->ChildCount()), data->initFruitNum) << theme;
        for (engine::Node* fruit : data->fruitContainer->Children()) {
            const glm::vec3 local = fruit->Position() - layout->Position();
            EXPECT_TRUE(InsideWalls(walls, {local.x, local.y}))
                << "theme " << theme << ": a fruit at " << local.x << ", " << local.y << " left the pile";
        }
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(engine::Problems::All().empty()) << theme << ": " << engine::Problems::All().front();
    }
}

}  // namespace

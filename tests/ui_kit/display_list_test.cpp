/*
 * Checks the components that decide which children of a node are shown and where they sit: picking
 * by name or index, filling to a count, laying out a grid from a text pattern, and opening a drop
 * list. The tests build a parent with named children, call the component and compare the active
 * flags, usually through Shown. Surplus children are hidden and kept, and missing ones are cloned
 * from the first child, so the child count grows but does not shrink. The pattern parsing and cell
 * positions are static functions, tested without a scene before the grid uses them.
 */
#include "ui_kit/lists/display_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/button.h"

namespace KluvUI {
namespace {

using engine::Node;

class DisplayListTest : public engine::SceneTest {
protected:
    DisplayListTest() { RegisterUiKitListComponents(); }

    Node* MakeParent(const std::vector<std::string>& names, const char* name = "list") {
        Node* node = Node::Create(name);
        for (const auto& child : names) Node::Create(child, node);
        return node;
    }
    // Reads each child's own flag, so the result does not depend on whether the parent is active.
    static std::vector<bool> Shown(const Node* node) {
        std::vector<bool> shown;
        for (Node* child : node->Children()) shown.push_back(child->ActiveSelf());
        return shown;
    }
};

TEST_F(DisplayListTest, ShowsTheChildrenPickedByNameOrIndex) {
    Node* node = MakeParent({"a", "b", "c"});
    auto* list = node->AddComponent<UIDisplayList>();
    struct Case {
        std::vector<std::string> names;
        std::vector<bool> shown;
    };
    for (const auto& [names, shown] :
         {Case{{"b", "c"}, {false, true, true}}, Case{{"nobody"}, {false, false, false}},
          Case{{}, {false, false, false}}}) {
        // Each call replaces the earlier pick, so the cases can share one list. A name that no
        // child has, or an empty list, hides them all.
        list->SetDisplay(names);
        EXPECT_EQ(Shown(node), shown);
    }
    list->SetDisplay("a");
    EXPECT_EQ(Shown(node), (std::vector<bool>{true, false, false}));
    list->SetDisplay(std::vector<int>{0, 2});
    EXPECT_EQ(Shown(node), (std::vector<bool>{true, false, true}));
    list->SetDisplay(7);  // beyond the children: nobody is picked
    EXPECT_EQ(Shown(node), (std::vector<bool>{false, false, false}));
    list->SetDisplay(-1);
    EXPECT_EQ(Shown(node), (std::vector<bool>{false, false, false}));
}

TEST_F(DisplayListTest, EnumeratesTheShownChildrenInOrder) {
    Node* node = MakeParent({"a", "b", "c"});
    auto* list = node->AddComponent<UIDisplayList>();
    EXPECT_EQ(list->GetDisplayFirst(), node->GetChild(0));
    // The names are given as c, b, but the shown children come back in child order, b before c.
    list->SetDisplay(std::vector<std::string>{"c", "b"});
    EXPECT_EQ(list->GetDisplayObjects(), (std::vector<Node*>{node->GetChild(1), node->GetChild(2)}));
    EXPECT_EQ(list->GetDisplayFirst(), node->GetChild(1));
    std::vector<std::string> visited;
    list->ForEachDisplayChild([&](Node* child) { visited.push_back(child->Name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"b", "c"}));
    // A null callback must be accepted and do nothing.
    list->ForEachDisplayChild(nullptr);
    list->SetDisplay("none");
    EXPECT_EQ(list->GetDisplayFirst(), nullptr);
    EXPECT_TRUE(list->GetDisplayObjects().empty());
}

TEST_F(DisplayListTest, FillHidesTheSurplusThenClonesTheTemplateToReachTheCount) {
    Node* node = MakeParent({"row", "row", "row", "row", "row", "row", "row", "row"});
    // Marks the first child, so a clone can be recognised by its position as a copy of it.
    node->GetChild(0)->SetLocalPosition({5, 6, 0});
    auto* fill = node->AddComponent<UILayoutFill>();  // fills to its eight on waking
    fill->FillChild(3);
    EXPECT_EQ(Shown(node), (std::vector<bool>{true, true, true, false, false, false, false, false}));
    // The five hidden rows are shown again first, and only the two still missing are cloned. The
    // clones keep the plain name row.
    fill->FillChild(10);
    ASSERT_EQ(node->ChildCount(), 10u);
    EXPECT_EQ(Shown(node), std::vector<bool>(10, true));
    EXPECT_EQ(node->GetChild(9)->Name(), "row");
    EXPECT_EQ(node->GetChild(9)->LocalPosition(), glm::vec3(5, 6, 0));
    // A negative count acts like zero: the children hide, but all ten stay for a later fill.
    fill->FillChild(-2);
    EXPECT_EQ(Shown(node), std::vector<bool>(10, false));
}

TEST_F(DisplayListTest, FillWithNothingToCloneReportsTheNode) {
    Node* node = MakeParent({}, "emptyRecords");
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto* fill = node->AddComponent<UILayoutFill>();
    fill->FillChild(4);
    // The sink writes to the local lines, so it must be taken off before the test returns.
    engine::Log::SetSink({});
    EXPECT_EQ(node->ChildCount(), 0u);
    ASSERT_EQ(lines.size(), 2u);  // on waking, and on the call
    EXPECT_NE(lines[1].find("emptyRecords"), std::string::npos);
}

TEST_F(DisplayListTest, ForEachChildNumbersTheShownChildrenOnly) {
    Node* node = MakeParent({"A", "B", "C"});
    node->SetActive(false);
    auto* fill = node->AddComponent<UILayoutFill>();
    // Without this, waking would fill the node to eight children and spoil the count checked at
    // the end.
    fill->fillAwake = false;
    node->SetActive(true);
    node->GetChild(1)->SetActive(false);
    std::vector<std::pair<int, std::string>> calls;
    // The place counts shown children only: C is child 2 of the node but gets place 1, because B
    // is hidden.
    fill->ForEachChild([&](int place, Node* child) { calls.emplace_back(place, child->Name()); });
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{0, "A"}, {1, "C"}}));
    EXPECT_EQ(node->ChildCount(), 3u);
}

TEST(GridPatternTextTest, RowsSplitAtCommasCharacterByCharacter) {
    using Rows = UIGridPattern::Rows;
    struct Case {
        std::string pattern;
        Rows rows;
    };
    // A comma closes a row, and nothing after the last comma means no further row: "12," is one
    // row and ",," is two empty ones. A character that is not a digit counts as 0 but keeps its
    // column, so "1a2" is three cells wide.
    for (const auto& [pattern, rows] : {
             Case{"111,000,111", {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}}},
             Case{"12,", {{1, 2}}},
             Case{",,", {{}, {}}},
             Case{"1a2", {{1, 0, 2}}},
             Case{"1é1,3", {{1, 0, 1}, {3}}},  // one character, however many bytes it takes
             Case{"", {}},
         })
        EXPECT_EQ(UIGridPattern::ConvertToIntArray2D(pattern), rows) << pattern;
    EXPECT_EQ(UIGridPattern::ConvertToCharArray2D("aé,b"),
              (std::vector<std::vector<std::string>>{{"a", "é"}, {"b"}}));
}

TEST(GridPatternTextTest, CellCentresAreCentredAndTurnWithTheAngle) {
    using V = glm::vec2;
    // Only cells that are not 0 give a position, row by row from the top and with y pointing up.
    // In a 3 by 3 pattern the middle cell, column 1 and row 1, is the origin, so the 1 in the top
    // row lies at (0, 1).
    EXPECT_EQ(UIGridPattern::GetArrayPos("010,111,010", 0),
              (std::vector<V>{{0, 1}, {-1, 0}, {0, 0}, {1, 0}, {0, -1}}));
    // Two columns have their centre at 0.5, so columns 0 and 1 land at -0.5 and 0.5.
    EXPECT_EQ(UIGridPattern::GetArrayPos("11", 0), (std::vector<V>{{-0.5f, 0}, {0.5f, 0}}));
    // A quarter turn clockwise puts the top row on the right.
    EXPECT_EQ(UIGridPattern::GetArrayData("11,00", 90), (UIGridPattern::Rows{{0, 1}, {0, 1}}));
    // An angle of 45 is no quarter turn and leaves the pattern as it was.
    EXPECT_EQ(UIGridPattern::GetArrayData("11,00", 45), (UIGridPattern::Rows{{1, 1}, {0, 0}}));
    EXPECT_TRUE(UIGridPattern::GetArrayPos("", 0).empty());
    // This pattern has one row without cells, so the turn has to cope with a width of zero.
    EXPECT_TRUE(UIGridPattern::GetArrayPos(",", 90).empty());
}

TEST_F(DisplayListTest, GridLoadsCellsOnTheChildrenAndHidesTheRest) {
    Node* node = MakeParent({"cell", "cell", "cell", "cell", "cell", "cell"});
    auto* grid = node->AddComponent<UIGridPattern>();
    grid->gridSize = 70;
    grid->LoadFromData("010,111,010", 0);
    const std::vector<glm::vec3> at{{0, 70, 0}, {-70, 0, 0}, {0, 0, 0}, {70, 0, 0}, {0, -70, 0}};
    // The unit positions are multiplied by gridSize, so (0, 1) becomes (0, 70). Five cells take
    // the first five children and the sixth is hidden.
    for (size_t k = 0; k < at.size(); ++k) EXPECT_EQ(node->GetChild(k)->LocalPosition(), at[k]) << k;
    EXPECT_EQ(Shown(node), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(grid->pattern, "010,111,010");
}

TEST_F(DisplayListTest, GridClonesItsFirstCellAsNeeded) {
    Node* node = MakeParent({"cell"});
    // The scale and turn on the parent show that loading resets the node's angle and that a
    // clone's local scale is 1.
    node->SetLocalScale({2, 2, 2});
    node->SetEulerAngles({0, 0, 30});
    auto* grid = node->AddComponent<UIGridPattern>();
    grid->LoadFromData("111,101", 0);
    ASSERT_EQ(node->ChildCount(), 5u);
    EXPECT_EQ(node->GetChild(4)->LocalScale(), glm::vec3(1.f));
    EXPECT_NEAR(node->EulerAngles().z, 0, 1e-3);
    // The fifth cell is column 2, row 1 of a 3 by 2 pattern. Its centre is (2 - 1, 0.5 - 1) = (1,
    // -0.5), and at 70 a cell that is (70, -35).
    EXPECT_EQ(node->GetChild(4)->LocalPosition(), glm::vec3(70, -35, 0));
    grid->LoadFromData("", 0);  // no cells: every child hides
    EXPECT_EQ(Shown(node), std::vector<bool>(5, false));
    // Without a first child there is nothing to clone, so loading two cells must leave the node
    // empty.
    Node* bare = MakeParent({}, "bare");
    bare->AddComponent<UIGridPattern>()->LoadFromData("11", 0);
    EXPECT_EQ(bare->ChildCount(), 0u);
}

TEST_F(DisplayListTest, DropListTogglesItsHeightAndIgnoresClicksWhileMoving) {
    Node* node = Node::Create("drop");
    // The area and the button are wired before the node wakes, since waking already folds the area
    // from 400 to 128. The full height comes back when the list opens.
    node->SetActive(false);
    Node* area = Node::Create("area", node);
    area->EnsureRect().SetSizeDelta({300, 400});
    auto* button = Node::Create("button", node)->AddComponent<engine::Button>();
    auto* drop = node->AddComponent<UIDropList>();
    drop->contentArea = area;
    drop->m_Button = button;
    std::vector<bool> changes;
    drop->onChangeDisplay.AddListener([&](bool shown) { changes.push_back(shown); });
    node->SetActive(true);
    EXPECT_FLOAT_EQ(area->Rect()->Size().y, 128);
    button->onClick.Invoke();
    // Six frames are 0.1 s, too short for the move to end, so the second click arrives while
    // isMoving is set. Had it counted, the list would not be open after the next 30 frames.
    Frames(6);
    button->onClick.Invoke();  // ignored: the first toggle is still moving
    EXPECT_TRUE(drop->isMoving);
    Frames(30);
    EXPECT_FLOAT_EQ(area->Rect()->Size().y, 400);
    EXPECT_TRUE(drop->isShow());
    EXPECT_FALSE(drop->isMoving);
    button->onClick.Invoke();
    Frames(30);
    EXPECT_FLOAT_EQ(area->Rect()->Size().y, 128);
    EXPECT_FALSE(drop->isShow());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace KluvUI

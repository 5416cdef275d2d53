// A recycling list over a thousand entries keeps a dozen cells and shows the right ones.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "input_test_fixture.h"

namespace engine {
namespace {

// Builds a vertical list whose cells show their own index as text, so a cell that was reused but
// not refilled gives itself away.
class RecyclingListTest : public InputTest {
protected:
    // A view 600 x 1000 (y 460 to 1460) over rows 100 tall: ten fit, so eleven cells at most.
    RecyclingListTest() {
        Node* view = Box("view", nullptr, {540, 960}, {600, 1000}, 1);
        Node* content = Node::Create("content", view);
        RectTransform& rect = content->EnsureRect();
        // The content hangs from the top edge of the view and takes its width; its height starts
        // at 0 and is left to the list.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content.Reset(content);
        scroll->horizontal = false;
        Node* cell = Node::Create("row", content);
        RectTransform& cellRect = cell->EnsureRect();
        cellRect.SetAnchorMin({0, 1});
        cellRect.SetAnchorMax({1, 1});
        cellRect.SetSizeDelta({0, 100});
        Label(cell);
        list = view->AddComponent<RecyclingList>();
        list->cellTemplate.Reset(cell);
        // Writes the index into the cell and counts the calls, so tests can tell how many cells
        // were filled again.
        list->SetFill([this](Node* node, int index) {
            node->GetComponent<TestLabel>()->text = std::to_string(index);
            ++fills;
        });
    }

    /// Every row that shows in the view has a cell at its place with its text; no index twice.
    void ExpectShowsTheRightRows(const std::string& where) {
        EXPECT_LE(list->CellCount(), 11u) << where;
        std::set<int> seen;
        for (Node* child : scroll->content->Children()) {
            int index = list->IndexOf(child);
            // Children that stand for no entry are passed over.
            if (index < 0) continue;
            EXPECT_TRUE(seen.insert(index).second) << where << ": index " << index << " twice";
            EXPECT_EQ(child->GetComponent<TestLabel>()->text, std::to_string(index)) << where;
            auto corners = child->Rect()->WorldCorners();
            float contentTop = scroll->content->Rect()->WorldCorners()[1].y;
            // Row 7, for example, must start 700 below the top of the content, whichever cell
            // shows it.
            EXPECT_NEAR(contentTop - corners[1].y, 100.f * float(index), 1e-2) << where;
        }
        float contentTop = scroll->content->Rect()->WorldCorners()[1].y;
        for (int index = 0; index < list->Count(); ++index) {
            float top = contentTop - 100.f * float(index), bottom = top - 100.f;
            // The small margin leaves out rows that touch the view's edge without showing, so
            // rounding cannot demand a cell for them.
            bool inView = bottom < 1460.f - 0.01f && top > 460.f + 0.01f;
            if (inView) EXPECT_NE(list->CellFor(index), nullptr) << where << ": row " << index;
        }
    }

    ScrollRect* scroll = nullptr;
    RecyclingList* list = nullptr;
    int fills = 0;
};

TEST_F(RecyclingListTest, AThousandEntriesKeepABoundedSetOfCellsWhileScrolling) {
    list->SetCount(1000);
    Frames();
    // Ten rows fill the view exactly, and the eleventh covers the case where the first and last
    // are both cut.
    EXPECT_EQ(list->CellCount(), 11u);
    ExpectShowsTheRightRows("at the top");
    // 1 is the top and 0 the bottom. The range is 100000 - 1000 = 99000, so 0.1234 lies 86783.4
    // down, in the middle of row 867.
    for (float v : {0.5f, 0.f, 0.1234f, 1.f}) {
        scroll->SetVerticalNormalizedPosition(v);
        Frames();
        ExpectShowsTheRightRows("at " + std::to_string(v));
    }
    // A long fling through the list, looked at every frame.
    Down({540, 600});
    // Drags 800 up, which is eight rows.
    for (int i = 1; i <= 8; ++i) Move({540, 600 + 100.f * i});
    Up({540, 1400});
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        ExpectShowsTheRightRows("fling frame " + std::to_string(frame));
    }
    // More than the eight rows of the drag itself, so the list kept moving after the release.
    EXPECT_GT(list->FirstIndex(), 8);
}

TEST_F(RecyclingListTest, ScrollingOneRowRefillsOneCell) {
    list->SetCount(1000);
    Frames();
    fills = 0;
    // One row as a share of the scrollable range, so the view moves down by exactly 100.
    scroll->SetVerticalNormalizedPosition(1.f - 100.f / (100000.f - 1000.f));
    Frames();
    EXPECT_EQ(list->FirstIndex(), 1);
    // The cells covered rows 0 to 10 and now cover 1 to 11: the one that left the top is filled
    // again as row 11, and the other ten are not touched.
    EXPECT_EQ(fills, 1);
    list->RefreshCells();
    // RefreshCells fills all eleven cells, on top of the one counted before.
    EXPECT_EQ(fills, 12);
}

TEST_F(RecyclingListTest, ScrollToIndexBringsTheEntryToTheTop) {
    list->SetCount(1000);
    list->ScrollToIndex(500, 0.5f);
    Frames();
    // The scroll is spread over half a second, so after one frame it is still under way.
    EXPECT_TRUE(list->IsScrolling());
    Frames(40);
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_EQ(list->FirstIndex(), 500);
    ASSERT_NE(list->CellFor(500), nullptr);
    // The top of row 500 meets the top of the view at y 1460.
    EXPECT_NEAR(list->CellFor(500)->Rect()->WorldCorners()[1].y, 1460.f, 0.01f);
    ExpectShowsTheRightRows("at 500");
    // Past the end it stops at the last full view.
    list->ScrollToIndex(995);
    Frames();
    // The last full view starts at row 990, so a request for 995 ends at the bottom, position 0.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.f, 1e-5);
    EXPECT_NE(list->CellFor(999), nullptr);
    ExpectShowsTheRightRows("at the end");
}

TEST_F(RecyclingListTest, ShrinkingTheCountKeepsTheViewInRangeAndDropsSpareCells) {
    list->SetCount(1000);
    list->ScrollToIndex(500);
    Frames();
    // The content shrinks to 1500 while the view is some 50000 down. It has to be pulled back to
    // 500 at most, where rows 5 to 14 show.
    list->SetCount(15);
    Frames();
    EXPECT_EQ(list->CellCount(), 11u);
    EXPECT_EQ(list->CellFor(500), nullptr);
    ExpectShowsTheRightRows("after shrinking");
    EXPECT_NE(list->CellFor(14), nullptr);
    list->SetCount(3);
    Frames();
    // With fewer entries than fit, there is one cell per entry and the spare ones go.
    EXPECT_EQ(list->CellCount(), 3u);
    ExpectShowsTheRightRows("three");
    list->SetCount(0);
    Frames();
    EXPECT_EQ(list->CellCount(), 0u);
}

// A separate fixture, so the vertical list of the one above is not built.
class SidewaysListTest : public InputTest {};

TEST_F(SidewaysListTest, AHorizontalListRunsLeftToRight) {
    // A view 1000 wide over columns 200 wide: five fit, so six cells.
    Node* view = Box("view", nullptr, {540, 960}, {1000, 300}, 1);
    Node* content = Node::Create("content", view);
    RectTransform& rect = content->EnsureRect();
    // The content is fixed to the left edge and stretched in height; its width starts at 0 and is
    // left to the list.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta({0, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content.Reset(content);
    scroll->vertical = false;
    Node* cell = Node::Create("column", content);
    cell->EnsureRect().SetAnchorMin({0, 0});
    cell->Rect()->SetAnchorMax({0, 1});
    cell->Rect()->SetSizeDelta({200, 0});
    auto* list = view->AddComponent<RecyclingList>();
    list->horizontal = true;
    list->cellTemplate.Reset(cell);
    // The content of the cells does not matter here, just their number and place.
    list->SetFill([](Node*, int) {});
    list->SetCount(100);
    Frames();
    EXPECT_EQ(list->CellCount(), 6u);
    // Column 0 starts at the view's left edge (x 40); dragging left brings later columns in.
    EXPECT_NEAR(list->CellFor(0)->Rect()->WorldCorners()[0].x, 40.f, 1e-3);
    // Without inertia the list stops where the drag does: 400 pixels are exactly two columns of
    // 200.
    scroll->inertia = false;
    DragPointer({800, 960}, {400, 960}, 4);
    EXPECT_EQ(list->FirstIndex(), 2);
    Node* third = list->CellFor(2);
    ASSERT_NE(third, nullptr);
    EXPECT_NEAR(third->Rect()->WorldCorners()[0].x, 40.f, 1e-2);
    list->ScrollToIndex(99);
    Frames();
    // Sideways, 1 is the far end. Column 99 cannot reach the left edge, because the last full view
    // starts at column 95.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.f, 1e-5);
    EXPECT_NE(list->CellFor(99), nullptr);
}

}  // namespace
}  // namespace engine

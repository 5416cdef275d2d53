/*
 * Checks where rows, columns, grids and the size and aspect fitters put their rectangles. Each
 * test builds boxes under a shared canvas, sets up the layout component, runs Frames() so that
 * layout takes place, and only then reads positions and sizes back. Expected values are worked out
 * by hand in pixels with y growing upward, so distances from a group's top edge are subtracted
 * from its height. Table-driven tests build a new box for each case and destroy it before the
 * next.
 */
#include "draw_fixture.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_grid_group.h"
#include "engine/ui/layout_linear_group.h"

namespace engine::test {
namespace {

class LayoutTest : public UiTest {
protected:
    LayoutTest() { canvas = MakeCanvas(); }

    /// Screen x of the left edge and y of the top edge, with the size.
    static glm::vec4 Place(const Node* node) {
        // ScreenRect gives left, bottom, width and height, so the top edge is r.y + r.w. A child
        // 20 high whose bottom is at 75 comes back with its top at 95.
        glm::vec4 r = ScreenRect(node);
        return {r.x, r.y + r.w, r.z, r.w};
    }
    // Leaving flexibleHeight at -1 sets no weight of its own; a column that forces expansion still
    // counts such a child as 1.
    static LayoutElement* Element(Node* node, float preferredHeight, float flexibleHeight = -1) {
        auto* element = node->AddComponent<LayoutElement>();
        element->SetPreferredHeight(preferredHeight);
        element->SetFlexibleHeight(flexibleHeight);
        return element;
    }

    // Set by the constructor. GoogleTest builds a new fixture for every test, so no boxes carry
    // over from one test to another.
    Node* canvas;
};

TEST_F(LayoutTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    const RectPadding padding{10, 20, 5, 15};
    const glm::vec2 sizes[] = {{50, 20}, {30, 40}, {40, 10}};
    // 134 pixels with the two gaps. Of the 270 between left and right padding 136 stay free, so
    // the centred row starts at 10 + 68 = 78 and the right-aligned one at 146.
    const float content = 50 + 30 + 40 + 2 * 7;
    struct Case {
        Alignment alignment;
        bool reversed;
        float firstLeft;  // of the first child laid out
        float across;     // where children sit between top (0) and bottom (1) padding
    };
    // Only the first entry names Case, and the element type of the list is deduced from it.
    for (auto [alignment, reversed, firstLeft, across] :
         {Case{Alignment::UpperLeft, false, 10, 0},
          {Alignment::MiddleCenter, false, 10 + (270 - content) / 2, 0.5f},
          {Alignment::LowerRight, false, 300 - 20 - content, 1},
          {Alignment::UpperLeft, true, 10, 0}}) {
        Node* group = Box("row", canvas, {0, 0}, {300, 100});
        auto* row = group->AddComponent<HorizontalLayoutGroup>();
        row->SetPadding(padding);
        row->SetSpacing(7);
        row->SetChildAlignment(alignment);
        row->SetReverseArrangement(reversed);
        std::vector<Node*> children;
        for (glm::vec2 size : sizes) children.push_back(Box("child", group, {3, 3}, size));
        Frames();
        // A reversed row puts the last child leftmost, so the expected lefts are 10 for the 40
        // wide child, 57 for the 30 wide and 94 for the 50 wide.
        if (reversed) std::reverse(children.begin(), children.end());
        float left = firstLeft;
        for (Node* child : children) {
            glm::vec4 place = Place(child);
            // Within the 80 pixels between top and bottom padding, each child sits by the alignment.
            float top = 100 - 5 - (80 - place.w) * across;
            EXPECT_FLOAT_EQ(place.x, left) << int(alignment) << (reversed ? " reversed" : "");
            EXPECT_FLOAT_EQ(place.y, top) << int(alignment) << (reversed ? " reversed" : "");
            left += place.z + 7;
        }
        // Destroyed at once rather than at the end of a frame, so the next case starts with an
        // empty canvas.
        DestroyImmediate(group);
    }
}

TEST_F(LayoutTest, ColumnSharesSpareRoomByFlexibleWeightAndShrinksTowardMinimum) {
    Node* group = Box("column", canvas, {0, 0}, {100, 300});
    auto* column = group->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    // With control of both axes the column decides the children's sizes. The 1 by 1 boxes below
    // therefore end up 100 wide, with heights that come from their LayoutElement.
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(true);
    Node* a = Box("a", group, {0, 0}, {1, 1});
    Node* b = Box("b", group, {0, 0}, {1, 1});
    Node* c = Box("c", group, {0, 0}, {1, 1});
    Element(a, 50);
    Element(b, 50);
    Element(c, 50, 2);
    Frames();
    // 300 - 150 - 20 = 130 spare, in weights 1 : 1 : 2 (forced expansion counts as 1).
    EXPECT_FLOAT_EQ(a->Rect()->Size().y, 50 + 32.5f);
    EXPECT_FLOAT_EQ(c->Rect()->Size().y, 50 + 65.f);
    // b starts under a's 82.5 pixels and one gap, which puts its top at 207.5.
    EXPECT_FLOAT_EQ(Place(b).y, 300 - 82.5f - 10);
    EXPECT_FLOAT_EQ(b->Rect()->Size().x, 100);

    // Below the preferred total the children give up room in step, down to their minimum (0).
    group->Rect()->SetSizeDelta({100, 95});
    Frames();
    // 95 less two gaps of 10 leaves 75 for three equal preferences of 50, so each gets 25. The
    // weight of 2 on c plays no part, since weights only share out spare room.
    EXPECT_FLOAT_EQ(a->Rect()->Size().y, 25);
    EXPECT_FLOAT_EQ(c->Rect()->Size().y, 25);
    // c's bottom edge meets the group's: 3 * 25 + 20 fills the 95 exactly.
    EXPECT_FLOAT_EQ(Place(c).y - Place(c).w, 0);
}

TEST_F(LayoutTest, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    struct Case {
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        int count;
        glm::vec2 first, second, last;  // cell (column, row) of children 0, 1 and 5
    };
    // A flexible grid 250 wide fits four columns, as 4 * 50 + 3 * 10 = 230 while a fifth would
    // need 290. Six children then make two rows, and child 5 is the second in its row. From the
    // lower right the same count runs backwards, from (3, 1) to (2, 0).
    for (auto c : {Case{GridCorner::UpperLeft,
                        GridAxis::Horizontal,
                        GridConstraint::Flexible,
                        0,
                        {0, 0},
                        {1, 0},
                        {1, 1}},
                   Case{GridCorner::LowerRight,
                        GridAxis::Horizontal,
                        GridConstraint::Flexible,
                        0,
                        {3, 1},
                        {2, 1},
                        {2, 0}},
                   Case{GridCorner::UpperLeft,
                        GridAxis::Vertical,
                        GridConstraint::FixedRowCount,
                        2,
                        {0, 0},
                        {0, 1},
                        {2, 1}},
                   Case{GridCorner::UpperLeft,
                        GridAxis::Horizontal,
                        GridConstraint::FixedColumnCount,
                        2,
                        {0, 0},
                        {1, 0},
                        {1, 2}}}) {
        Node* group = Box("grid", canvas, {0, 0}, {250, 250});
        auto* grid = group->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({50, 50});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        // Flexible cases carry a count of 0 and leave the grid's own setting alone.
        if (c.count) grid->SetConstraintCount(c.count);
        std::vector<Node*> cells;
        for (int i = 0; i < 6; ++i) cells.push_back(Box("cell", group, {0, 0}, {1, 1}));
        Frames();
        // Turns a position back into (column, row) by dividing by the pitch of 50 + 10, with rows
        // counted from the top. A top edge at 190 gives (250 - 190) / 60 = row 1. Exact comparison
        // works because the offsets are whole multiples of 60.
        auto cellOf = [](Node* node) {
            glm::vec4 place = Place(node);
            return glm::vec2(place.x / 60, (250 - place.y) / 60);
        };
        EXPECT_EQ(cellOf(cells[0]), c.first) << int(c.corner) << "/" << int(c.constraint);
        EXPECT_EQ(cellOf(cells[1]), c.second) << int(c.corner) << "/" << int(c.constraint);
        EXPECT_EQ(cellOf(cells[5]), c.last) << int(c.corner) << "/" << int(c.constraint);
        // The cell size replaces the 1 by 1 the child was made with.
        EXPECT_EQ(cells[3]->Rect()->Size(), glm::vec2(50, 50));
        DestroyImmediate(group);
    }
}

TEST_F(LayoutTest, FitterGrowsWithChildrenAndSkipsInactiveOnes) {
    Node* group = Box("list", canvas, {0, 0}, {100, 10});
    auto* column = group->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 10, 10});
    column->SetSpacing(5);
    // The fitter takes the height the column asks for, so the initial 10 does not last: three
    // items need 10 + 120 + 10 + 10 = 150.
    group->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    std::vector<Node*> items;
    for (int i = 0; i < 3; ++i) items.push_back(Box("item", group, {0, 0}, {100, 40}));
    Frames();
    EXPECT_FLOAT_EQ(group->Rect()->Size().y, 10 + 3 * 40 + 2 * 5 + 10);

    Box("more", group, {0, 0}, {100, 40});
    Frames();
    EXPECT_FLOAT_EQ(group->Rect()->Size().y, 10 + 4 * 40 + 3 * 5 + 10);

    // Switching a child off is noticed at the next layout phase although nobody says so.
    items[1]->SetActive(false);
    Frames();
    EXPECT_FLOAT_EQ(group->Rect()->Size().y, 10 + 3 * 40 + 2 * 5 + 10);
    // With items[1] off, items[2] moves up to second place, 55 below the group's top, and no gap
    // is kept for the missing one.
    EXPECT_FLOAT_EQ(Place(items[2]).y, ScreenRect(group).y + ScreenRect(group).w - 10 - 40 - 5);

    // An ignored child stays active yet adds neither its height nor a gap, which leaves 10 + 80 +
    // 5 + 10 = 105.
    items[0]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frames();
    EXPECT_FLOAT_EQ(group->Rect()->Size().y, 10 + 2 * 40 + 5 + 10);
}

TEST_F(LayoutTest, OnlyDirtySubtreesAreLaidOutAgain) {
    Node* left = Box("left", canvas, {0, 0}, {100, 100});
    left->AddComponent<HorizontalLayoutGroup>();
    Node* leftChild = Box("a", left, {0, 0}, {10, 10});
    Node* right = Box("right", canvas, {200, 0}, {100, 100});
    right->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
    Box("b", right, {0, 0}, {10, 10});
    Node* rightChild = Box("c", right, {0, 0}, {10, 10});
    Frames();
    auto* system = UiLayoutSystem::Current();
    ASSERT_NE(system, nullptr);
    // Taken after the first layout has settled, so that the idle frames below must add no pass at
    // all.
    const int64_t settled = system->PassCount();
    Frames(5);
    EXPECT_EQ(system->PassCount(), settled);

    // The version shows whether the left child's transform was written again, even if it was
    // written with the same values.
    const uint64_t leftVersion = leftChild->TransformVersion();
    right->GetComponent<HorizontalLayoutGroup>()->SetSpacing(8);
    Frames();
    EXPECT_EQ(system->PassCount(), settled + 1);
    // The group starts at 200, then come the 10 wide first child and the new gap of 8: 218.
    EXPECT_FLOAT_EQ(Place(rightChild).x, 200 + 10 + 8);
    EXPECT_EQ(leftChild->TransformVersion(), leftVersion);
}

TEST_F(LayoutTest, AspectFitterKeepsTheRatioAgainstItsParentOrItsOtherSide) {
    Node* parent = Box("parent", canvas, {0, 0}, {200, 100});
    struct Case {
        AspectMode mode;
        float ratio;
        glm::vec2 size;
    };
    // In a 200 by 100 parent, ratio 1 fits as 100 by 100 and envelops as 200 by 200. The other two
    // modes keep one side of the 120 by 40 child: 120 / 2 = 60 high, or 40 * 0.5 = 20 wide.
    for (auto [mode, ratio, size] : {Case{AspectMode::FitInParent, 1, {100, 100}},
                                     {AspectMode::EnvelopeParent, 1, {200, 200}},
                                     {AspectMode::WidthControlsHeight, 2, {120, 60}},
                                     {AspectMode::HeightControlsWidth, 0.5f, {20, 40}}}) {
        Node* child = Box("child", parent, {0, 0}, {120, 40});
        auto* fitter = child->AddComponent<AspectRatioFitter>();
        fitter->SetMode(mode);
        fitter->SetAspectRatio(ratio);
        Frames();
        EXPECT_EQ(child->Rect()->Size(), size) << int(mode);
        DestroyImmediate(child);
    }
}

}  // namespace
}  // namespace engine::test

/*
 * Checks how child nodes are placed in towers, heaps, planes, hex boards, lines and circles. The
 * shape layout's arithmetic is tested through static functions without a scene; the component
 * tests build a parent with numbered children, trigger the layout and compare positions. The
 * trigger differs: some layouts are called directly, the line reacts to SetCount, and the circle
 * is refreshed by running a frame. Child order decides who gets which place, and children beyond
 * the available places are parked far away or switched off, depending on the layout.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "ui_kit/layouts/bhv_3d_shape_layout.h"
#include "ui_kit/layouts/bhv_circle_layout.h"
#include "ui_kit/layouts/bhv_hex_layout.h"
#include "ui_kit/layouts/bhv_line_layout.h"
#include "ui_kit/layouts/ui_circle_layout.h"
#include "ui_kit/text/text_layout_registration.h"

namespace KluvBehaviour {
namespace {

using engine::Node;
using Shape = Bhv3DShapeLayout::Shape;

std::string Str(glm::vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Compares by distance, so one tolerance covers all three axes together.
void ExpectNear(glm::vec3 got, glm::vec3 want, const std::string& what) {
    EXPECT_LT(glm::length(got - want), 1e-4f) << what << ": " << Str(got) << " want " << Str(want);
}

class ChildLayoutsTest : public engine::SceneTest {
protected:
    // Runs before each test body, so component types are registered before AddComponent asks for
    // them.
    ChildLayoutsTest() { RegisterUiKitTextLayoutComponents(); }

    std::vector<Node*> Kids(Node* parent, int count, bool rects = false) {
        std::vector<Node*> kids;
        for (int i = 0; i < count; ++i) {
            // A UI child has its rect before it joins the parent.
            kids.push_back(Node::Create("kid" + std::to_string(i), rects ? nullptr : parent));
            if (!rects) continue;
            kids.back()->EnsureRect();
            // Passing false means the child isn't asked to keep its world position on joining; the
            // layout decides where it goes.
            kids.back()->SetParent(parent, false);
        }
        return kids;
    }
};

TEST(ShapeLayoutTest, LevelsShrinkUpwardAndGrowDownwardWhenTooFew) {
    struct Case {
        int children, bottom, offset;
        std::vector<int> levels;
    };
    // Levels shrink by the offset from the bottom up. If that cone is too small, more levels of
    // the bottom size are put underneath: 20 children on 4 less 1 leave 10 after 4 + 3 + 2 + 1,
    // which takes three extra levels of 4, 22 places in all.
    for (const auto& [children, bottom, offset, levels] : {
             Case{10, 4, 1, {4, 3, 2, 1}},
             {13, 4, 1, {4, 4, 3, 2, 1}},  // one place at the top stays empty
             {12, 6, 1, {6, 5, 4}},        // the children run out first
             {20, 4, 1, {4, 4, 4, 4, 3, 2, 1}},
             {6, 3, 0, {3, 3}},
             {0, 4, 1, {}},
             // A bottom with no room counts as one a level, instead of never ending.
             {5, 0, 1, {1, 1, 1, 1, 1}},
             {3, -2, 0, {1, 1, 1}},
         })
        EXPECT_EQ(Bhv3DShapeLayout::GetTowerHeights(children, bottom, offset), levels)
            << children << " on " << bottom << " less " << offset;
}

TEST(ShapeLayoutTest, FitBottomIsTheSmallestConeThatHoldsEveryone) {
    struct Case {
        int children, maxBottom, offset, bottom;
    };
    // A bottom of 4 holds 4 + 3 + 2 + 1 = 10, so 11 children need 5. The maximum wins over the
    // fit: with 3 allowed, 10 children still get 3.
    for (auto [children, maxBottom, offset, bottom] : {
             Case{10, 9, 1, 4},
             {10, 3, 1, 3},
             {11, 9, 1, 5},
             {7, 9, 0, 7},
             {10, 9, -1, 1},  // levels that shrink away below the top
         })
        EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(children, maxBottom, offset), bottom)
            << children << " " << maxBottom << " " << offset;
    // The scale for 3 reappears in the tower test below as the radius of the three-place ring,
    // where half a cell's width is 1.
    EXPECT_FLOAT_EQ(Bhv3DShapeLayout::GetRadiusScaleByCount(3), 0.67f);
    EXPECT_FLOAT_EQ(Bhv3DShapeLayout::GetRadiusScaleByCount(8), 1.43f);
}

TEST(ShapeLayoutTest, RingsAndLinesArePlacedAroundTheCentre) {
    const auto ring = Bhv3DShapeLayout::GetRingPositions(2, 4);
    ASSERT_EQ(ring.size(), 4u);
    // Places start on +x and turn towards +z in equal steps, here a quarter each.
    const glm::vec3 ringWant[] = {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}};
    for (size_t i = 0; i < 4; ++i) ExpectNear(ring[i], ringWant[i], "ring " + std::to_string(i));
    const auto line = Bhv3DShapeLayout::GetLinePositions(4, 4);
    ASSERT_EQ(line.size(), 4u);
    // A length of 4 shared by four places gives a spacing of 1, and centring puts the ends at -1.5
    // and 1.5.
    for (size_t i = 0; i < 4; ++i) ExpectNear(line[i], {-1.5f + static_cast<float>(i), 0, 0}, "line");
    // Zero and one both give a single point at the centre, so a caller gets one position even for
    // no children.
    for (int count : {0, 1}) {
        EXPECT_EQ(Bhv3DShapeLayout::GetRingPositions(2, count), std::vector<glm::vec3>{glm::vec3(0)});
        EXPECT_EQ(Bhv3DShapeLayout::GetLinePositions(2, count), std::vector<glm::vec3>{glm::vec3(0)});
    }
}

TEST(ShapeLayoutTest, ShapesStackTheirLevels) {
    Bhv3DShapeLayout::TowerInfo info;
    info.bottomCount = 4;
    info.offsetCount = 1;
    info.autoSize = true;
    // The three sizes differ so that mixed-up axes show: x sets the spacing in a row, y the height
    // of a level and z the distance between the plane's rows.
    const glm::vec3 cell{2, 3, 5};

    // A tower of rings narrowing with their count, topped by one point on the axis.
    auto tower = Bhv3DShapeLayout::GetTowerPositions(cell, 10, Shape::Tower, info);
    ASSERT_EQ(tower.size(), 10u);
    struct Level {
        size_t first, count;
        float radius, height;
    };
    // Each entry covers a run of indices: places 4 to 6 form the second level, one cell height of
    // 3 up.
    for (auto [first, count, radius, height] :
         {Level{0, 4, 1.f, 0}, {4, 3, 0.67f, 3}, {7, 2, 0.5f, 6}, {9, 1, 0.f, 9}})
        for (size_t i = first; i < first + count; ++i) {
            EXPECT_NEAR(glm::length(glm::vec2(tower[i].x, tower[i].z)), radius, 1e-4) << i;
            EXPECT_FLOAT_EQ(tower[i].y, height) << i;
        }

    // A heap sized by its cells keeps every neighbour in a row one cell apart.
    auto heap = Bhv3DShapeLayout::GetTowerPositions(cell, 10, Shape::Heap, info);
    ASSERT_EQ(heap.size(), 10u);
    // Leaves out 3, 6 and 8, the last places of their rows, because the next index after each
    // starts another row.
    for (size_t i : {0u, 1u, 2u, 4u, 5u, 7u}) {
        EXPECT_NEAR(heap[i + 1].x - heap[i].x, 2.f, 1e-4) << i;
        EXPECT_FLOAT_EQ(heap[i + 1].y, heap[i].y) << i;
    }

    // A plane's rows lie flat, centred on the node along z.
    auto plane = Bhv3DShapeLayout::GetTowerPositions(cell, 10, Shape::Plane, info);
    ASSERT_EQ(plane.size(), 10u);
    // Four rows spaced 5 apart span 15, so the outer ones lie at 7.5 on either side.
    EXPECT_FLOAT_EQ(plane.front().z, -7.5f);
    EXPECT_FLOAT_EQ(plane.back().z, 7.5f);
    for (const glm::vec3& p : plane) EXPECT_FLOAT_EQ(p.y, 0.f);

    // Fixed radii narrow by the offset for each new level size, never below one cell.
    info.autoSize = false;
    info.bottomRadius = 6;
    info.offsetRadius = 3;
    auto fixed = Bhv3DShapeLayout::GetTowerPositions(cell, 13, Shape::Tower, info);
    // The result counts places, not children: 13 children get 14 positions and the top one is left
    // over.
    ASSERT_EQ(fixed.size(), 14u);  // levels 4, 4, 3, 2, 1
    EXPECT_NEAR(glm::length(fixed[0]), 6.f, 1e-4);
    EXPECT_NEAR(glm::length(glm::vec2(fixed[4].x, fixed[4].z)), 6.f, 1e-4);
    EXPECT_NEAR(glm::length(glm::vec2(fixed[8].x, fixed[8].z)), 3.f, 1e-4);
    // Another step down from 3 would give a radius of 0, so the two-place level is held at the
    // cell width of 2.
    EXPECT_NEAR(glm::length(glm::vec2(fixed[11].x, fixed[11].z)), 2.f, 1e-4);
}

TEST_F(ChildLayoutsTest, ShapeLayoutParksChildrenWithoutAPlace) {
    Node* root = Node::Create("shape");
    auto kids = Kids(root, 3);
    auto* shape = root->AddComponent<Bhv3DShapeLayout>();
    // Setting the positions by hand shows that UpdateLayout only applies the stored list. Two
    // positions for three children leave the last without one.
    shape->_sortPosition = {{1, 2, 3}, {4, 5, 6}};
    shape->UpdateLayout();
    ExpectNear(kids[0]->LocalPosition(), {1, 2, 3}, "first");
    ExpectNear(kids[1]->LocalPosition(), {4, 5, 6}, "second");
    ExpectNear(kids[2]->Position(), {999, 999, 999}, "parked");

    shape->cellSize = {1, 1, 1};
    shape->towerInfo.bottomCount = 2;
    shape->towerInfo.offsetCount = 1;
    shape->shape = Shape::Heap;
    // Rebuild recalculates the list from the fields and applies it: two places below and one
    // above, so the parked child comes back to the top, one cell height up.
    shape->Rebuild();
    EXPECT_EQ(shape->_sortPosition.size(), 3u);
    ExpectNear(kids[2]->LocalPosition(), {0, 1, 0}, "top of the heap");
}

TEST_F(ChildLayoutsTest, HexBoardFillsFromTheTopAndSwitchesOffTheRest) {
    struct Case {
        int children, rings;
    };
    // A board of r rings holds 1 + 3r(r - 1) tiles, that is 1, 7, 19, 37. One child more than a
    // full board asks for the next ring, as 8 and 20 show.
    for (auto [children, rings] : {Case{0, 0}, {1, 1}, {2, 2}, {7, 2}, {8, 3}, {19, 3}, {20, 4}})
        EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(children), rings) << children;

    Node* root = Node::Create("hex");
    auto kids = Kids(root, 20);
    auto* hex = root->AddComponent<BhvHexLayout>();
    hex->boardRadius = 3;
    hex->UpdateLayout();
    // Three rings hold 19 tiles, so the twentieth child has no place.
    ASSERT_EQ(hex->_posArr.size(), 19u);
    EXPECT_FLOAT_EQ(hex->_cellSize, 0.5f);
    for (size_t i = 0; i < 19; ++i) EXPECT_TRUE(kids[i]->ActiveSelf()) << i;
    EXPECT_FALSE(kids[19]->ActiveSelf());
    // Rows from the top; every tile has a neighbour one step away and none closer.
    for (size_t i = 1; i < 19; ++i) EXPECT_GE(hex->_posArr[i - 1].y, hex->_posArr[i].y - 1e-4f) << i;
    for (size_t i = 0; i < 19; ++i) {
        float nearest = 1e9f;
        for (size_t j = 0; j < 19; ++j)
            if (i != j) nearest = std::min(nearest, glm::length(hex->_posArr[i] - hex->_posArr[j]));
        // Neighbouring tiles are 1 apart, twice the cell size of 0.5 checked above.
        EXPECT_NEAR(nearest, 1.f, 1e-4) << i;
    }
    // The board is worked out in two dimensions and laid flat: its y becomes the child's z, and
    // the child's own y is 0.
    ExpectNear(kids[0]->LocalPosition(), {hex->_posArr[0].x, 0, hex->_posArr[0].y}, "first tile");
}

TEST_F(ChildLayoutsTest, LineShowsTheFirstChildrenAboutItsPivot) {
    Node* root = Node::Create("line");
    root->SetPosition({10, 0, 0});
    auto kids = Kids(root, 6);
    auto* line = root->AddComponent<BhvLineLayout>();
    // The length of 2 is deliberate input: only the direction counts, and gridSize alone sets the
    // spacing. The expected positions would double if the length were used.
    line->direction = {0, 2, 0};
    line->gridSize = 2;
    line->SetCount(10);
    // The count is limited to the children there are, and below zero it becomes zero.
    EXPECT_EQ(line->count(), 6);
    line->SetCount(-1);
    EXPECT_EQ(line->count(), 0);
    for (Node* kid : kids) EXPECT_FALSE(kid->ActiveSelf());

    struct Case {
        int count;
        std::vector<float> cells;
    };
    // Places are in cells from the node. Three sit evenly about it; four are expected a quarter of
    // a cell lower than an even spread, which would start at -1.5.
    for (const auto& [count, cells] : {Case{3, {-1, 0, 1}}, {4, {-1.75f, -0.75f, 0.25f, 1.25f}}}) {
        line->SetCount(count);
        for (size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->ActiveSelf(), i < cells.size()) << i;
        for (size_t i = 0; i < cells.size(); ++i)
            ExpectNear(kids[i]->Position(), {10, cells[i] * 2, 0},
                       std::to_string(count) + " #" + std::to_string(i));
    }
    // A zero direction can't be normalised, so the children stay on the node instead of getting
    // invalid coordinates.
    line->direction = glm::vec3(0);
    line->SetCount(2);
    ExpectNear(kids[1]->Position(), {10, 0, 0}, "no direction");
}

TEST_F(ChildLayoutsTest, CircleKeepsChildrenRoundTheNodeInWorldAxes) {
    Node* root = Node::Create("circle");
    root->SetPosition({1, 2, 3});
    root->SetEulerAngles({0, 0, 45});  // the node's own turn does not tilt the circle
    auto kids = Kids(root, 4);
    auto* circle = root->AddComponent<BhvCircleLayout>();
    circle->radius = 2;
    circle->lookAtToPivot = true;
    Frames(1);
    // The horizontal circle starts on +z and turns towards +x, a quarter for each of the four
    // children.
    const glm::vec3 flat[] = {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        ExpectNear(kids[i]->Position(), glm::vec3(1, 2, 3) + flat[i], "horizontal " + std::to_string(i));
        // Dividing by the radius of 2 makes the offset a unit vector, so it can be compared with
        // Forward, which points outwards.
        ExpectNear(kids[i]->Forward(), flat[i] / 2.f, "faces away " + std::to_string(i));
    }

    circle->circleAxis = BhvCircleLayout::CircleAxis::Vertical;
    circle->mode = BhvCircleLayout::ModeEnum::FixedStep;
    circle->spacing = 30;
    circle->offset = 60;
    Frames(1);
    // The vertical circle measures from straight up towards -x. The first child is at the offset
    // of 60 degrees, (-2 sin 60, 2 cos 60) = (-1.73, 1); the step of 30 brings the second to 90,
    // straight left.
    ExpectNear(kids[0]->Position(), glm::vec3(1, 2, 3) + glm::vec3(-2 * 0.8660254f, 1, 0), "vertical first");
    ExpectNear(kids[1]->Position(), glm::vec3(1, 2, 3) + glm::vec3(-2, 0, 0), "vertical second");

    // At radius 0 a child sits on the node itself and has no direction to face, so it must end up
    // without any rotation.
    circle->radius = 0;
    Frames(1);
    EXPECT_LT(glm::length(glm::vec3(glm::eulerAngles(kids[0]->Rotation()))), 1e-4f) << "at the centre";
}

TEST_F(ChildLayoutsTest, UiCircleStartsAboveAndGoesLeft) {
    Node* root = Node::Create("ring");
    root->EnsureRect();
    auto* ring = root->AddComponent<KluvUI::UICircleLayout>();
    ring->radius = 100;
    ring->lookAtToPivot = true;
    auto kids = Kids(root, 4, true);
    Frames(1);  // the last arrival is placed by the frame's layout pass
    const glm::vec3 centre = root->Position();
    const glm::vec3 want[] = {{0, 100, 0}, {-100, 0, 0}, {0, -100, 0}, {100, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        ExpectNear(kids[i]->Position() - centre, want[i], "child " + std::to_string(i));
        // Here it is the child's top, not its forward axis, that turns, and it points inwards: the
        // child at (0, 100) has its Up along -y.
        ExpectNear(kids[i]->Up(), -want[i] / 100.f, "top faces the centre " + std::to_string(i));
    }
    // Only active children take part; the layout pass itself moves nobody.
    kids[1]->SetActive(false);
    // The three active children are now 120 degrees apart, so second place is (-100 sin 120, 100
    // cos 120) = (-86.6, -50).
    ring->ManualUpdateLayout();
    // Three left: the third takes the second place, a third of a turn round.
    ExpectNear(kids[2]->Position() - centre, {-86.60254f, -50, 0}, "third moves up to second place");
    // Moved by hand after the manual update, to show that an ordinary frame doesn't put it back.
    kids[2]->SetPosition({5, 5, 0});
    Frames(1);
    ExpectNear(kids[2]->Position(), {5, 5, 0}, "left alone by the layout pass");
}

}  // namespace
}  // namespace KluvBehaviour

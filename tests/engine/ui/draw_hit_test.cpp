/*
 * Tests which graphic a point on the screen reaches. It builds trees without a window and asks
 * graphics directly through HitTest and DrawOrder, then asks the event system, whose Raycast has
 * to combine the two. Nothing is drawn or read back, so it rests on UiTest alone.
 */
#include "draw_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

namespace engine::test {
namespace {

class HitTest : public UiTest {
protected:
    UiImage* ImageOn(const std::string& name, Node* parent, glm::vec2 corner, glm::vec2 size) {
        return Box(name, parent, corner, size)->AddComponent<UiImage>();
    }
};

// One tree holds a graphic for each reason to hit or miss, and the table probes them separately.
// HitTest judges a graphic by itself: many of these overlap at (10, 10), yet what lies in front
// does not matter.
TEST_F(HitTest, HitsNeedTheRectEveryMaskAboveAndGroupsThatBlockRaycasts) {
    Node* canvas = MakeCanvas();
    UiImage* panel = ImageOn("panel", canvas, {0, 0}, {200, 200});
    Node* masked = Box("masked", canvas, {50, 50}, {100, 100});
    masked->AddComponent<RectMask2D>();
    // It spans 0 to 200 on the screen, but the mask lets through only 50 to 150. So (60, 60) hits,
    // while (40, 40) and (160, 100) are inside the image and still miss.
    UiImage* inner = ImageOn("inner", masked, {-50, -50}, {200, 200});
    Node* open = Box("open", canvas, {0, 0}, {256, 256});
    open->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    UiImage* passed = ImageOn("passed", open, {0, 0}, {50, 50});
    Node* own = Box("own", open, {0, 0}, {256, 256});
    auto* ownGroup = own->AddComponent<CanvasGroup>();
    // Cuts this branch off from the `open` group, which lets rays pass. `blocking` is then judged
    // by its own group alone and is hit where `passed` is not.
    ownGroup->SetIgnoreParentGroups(true);
    UiImage* blocking = ImageOn("blocking", own, {0, 0}, {50, 50});
    UiImage* silent = ImageOn("silent", canvas, {0, 0}, {50, 50});
    silent->SetRaycastTarget(false);
    UiImage* off = ImageOn("off", canvas, {0, 0}, {50, 50});
    off->SetEnabled(false);
    UiImage* shrunk = ImageOn("shrunk", canvas, {0, 0}, {50, 50});
    // At zero scale the rect shrinks to a point at its corner, and even a probe exactly there, at
    // (0, 0), must miss.
    shrunk->GetNode()->SetLocalScale(glm::vec3(0.f));
    // Has no canvas above it, so it can't be hit.
    UiImage* loose = Node::Create("loose")->AddComponent<UiImage>();

    struct Case {
        UiImage* graphic;
        glm::vec2 point;
        bool hit;
    };
    for (auto [graphic, point, hit] : {Case{panel, {10, 10}, true},
                                       {panel, {199, 199}, true},
                                       {panel, {201, 10}, false},
                                       {inner, {60, 60}, true},
                                       {inner, {40, 40}, false},
                                       {inner, {160, 100}, false},
                                       {passed, {10, 10}, false},
                                       {blocking, {10, 10}, true},
                                       {silent, {10, 10}, false},
                                       {off, {10, 10}, false},
                                       {shrunk, {0, 0}, false},
                                       {loose, {0, 0}, false}})
        EXPECT_EQ(graphic->HitTest(point), hit)
            << graphic->GetNode()->Name() << " at " << point.x << "," << point.y;

    // With the parents counted again, the outer group's setting reaches `blocking` as well.
    ownGroup->SetIgnoreParentGroups(false);
    EXPECT_FALSE(blocking->HitTest({10, 10}));
    masked->SetActive(false);
    EXPECT_FALSE(inner->HitTest({60, 60}));
}

// The order within a canvas is parent, its children, then the next sibling; a higher sorting order
// puts a whole canvas after that. `top` therefore comes last although its canvas holds nothing
// else.
TEST_F(HitTest, DrawOrderFollowsTheTreeAndTheCanvasesSortingOrder) {
    Node* low = MakeCanvas("low");
    Node* high = MakeCanvas("high");
    high->GetComponent<Canvas>()->SetSortingOrder(1);
    UiImage* top = ImageOn("top", high, {0, 0}, {10, 10});
    UiImage* parent = ImageOn("parent", low, {0, 0}, {10, 10});
    UiImage* child = ImageOn("child", parent->GetNode(), {0, 0}, {10, 10});
    UiImage* sibling = ImageOn("sibling", low, {0, 0}, {10, 10});
    EXPECT_LT(parent->DrawOrder(), child->DrawOrder());
    EXPECT_LT(child->DrawOrder(), sibling->DrawOrder());
    EXPECT_LT(sibling->DrawOrder(), top->DrawOrder());

    sibling->GetNode()->SetAsFirstSibling();
    Frames();  // orders are refreshed once a frame
    EXPECT_LT(sibling->DrawOrder(), parent->DrawOrder());
    // No frame runs between this and the check, so a new sorting order has to show in DrawOrder()
    // at once, unlike the sibling move above.
    high->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_LT(top->DrawOrder(), sibling->DrawOrder());

    // The event system takes the front-most target under the point.
    EXPECT_EQ(EventSystem::Get().Raycast({5, 5}).node, child->GetNode());
    // The four images overlap at (5, 5), now in the order top, sibling, parent, child. Turning the
    // parent off takes its child with it, which leaves `sibling` in front of `top`.
    parent->GetNode()->SetActive(false);
    EXPECT_EQ(EventSystem::Get().Raycast({5, 5}).node, sibling->GetNode());
}

}  // namespace
}  // namespace engine::test

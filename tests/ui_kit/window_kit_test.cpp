/*
 * Checks the order of window steps, the scroll position that centres a list item, and slide-in
 * settings read from scene data. The first test drives a window object directly, with no scene.
 * The others share a fixture that registers the component types, and they load a JSON scene and
 * run frames before they measure anything. Scroll tests must call MakeList first, because it sets
 * the view pointer through which items are looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "ui_kit/windows/sv_ctrl.h"
#include "ui_kit/windows/ui_base.h"
#include "ui_kit/windows/ui_pop_up_move.h"
#include "ui_kit/windows/window_kit_registration.h"

namespace {

using engine::Node;

/// A window on the base that notes which of its steps ran.
class StepWindow : public KluvUI::UIBase {
public:
    // Kept in call order, so that comparing the whole vector checks the order of the steps as well
    // as their presence.
    std::vector<std::string> steps;
    void AnimateEnter() override { steps.push_back("enter"); }
    void AnimateExit() override { steps.push_back("exit"); }
    void Refresh() override { steps.push_back("refresh"); }
};

TEST(WindowBaseTest, InitRefreshesBeforeAnimatingInAndCloseAnimatesOut) {
    StepWindow window;
    window.Init();
    window.Close();
    EXPECT_EQ(window.steps, (std::vector<std::string>{"refresh", "enter", "exit"}));
}

class WindowKitTest : public engine::SceneTest {
protected:
    WindowKitTest() {
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        RegisterUiKitWindowComponents();
    }

    /// A 400 x 400 view over a column of content 2000 high and exactly as wide as the view, shown
    /// from its top. Items sit at the content's top edge plus their offsets; "pivoted" has its
    /// pivot at its top-left corner, its centre 1000 down.
    void MakeList() {
        assets["scenes/List"] = R"({"nodes": [{"name": "Canvas", "Canvas": {}, "children": [
            {"name": "view", "rect": {"size": [400, 400]},
             "ScrollRect": {"content": "viewport/content", "viewport": "viewport", "movementType": "clamped",
                            "inertia": false},
             "children": [{"name": "viewport", "rect": {"anchor": "stretch", "size": [0, 0]}, "children": [
               {"name": "content", "rect": {"anchor": "stretch-top", "pivot": [0.5, 1], "size": [0, 2000]},
                "children": [
                  {"name": "first", "rect": {"anchor": "top", "pos": [0, -200], "size": [300, 80]}},
                  {"name": "middle", "rect": {"anchor": "top", "pos": [0, -1000], "size": [300, 80]}},
                  {"name": "pivoted", "rect": {"anchor": "top", "pivot": [0, 1], "pos": [-150, -960],
                                               "size": [300, 80]}},
                  {"name": "last", "rect": {"anchor": "top", "pos": [0, -1800], "size": [300, 80]}},
                  {"name": "aboveTop", "rect": {"anchor": "top", "pos": [0, 500], "size": [300, 80]}},
                  {"name": "belowEnd", "rect": {"anchor": "top", "pos": [0, -2600], "size": [300, 80]}}]}]}]}]}]})";
        ASSERT_TRUE(engine->Scenes().LoadScene("List"));
        Frames();
        view = engine->Scenes().FindNode("Canvas/view")->GetComponent<engine::ScrollRect>();
        ASSERT_NE(view, nullptr);
    }
    // Looks below the view's content, so the view must be set and its content not null.
    Node* Item(const std::string& name) { return view->content->Find(name); }

    engine::ScrollRect* view = nullptr;
};

TEST_F(WindowKitTest, ItemPositionRateBringsTheItemToTheViewportCentre) {
    MakeList();
    ASSERT_NEAR(view->VerticalNormalizedPosition(), 1.f, 1e-4f) << "the list starts at its top";
    view->SetHorizontalNormalizedPosition(0.25f);  // no room across: the view keeps what it has
    struct Case {
        const char* item;
        float rateY;
    };
    // The content can travel 2000 - 400 = 1600, and rate 1 is the top. An item centred 1000 down
    // must move up to the viewport's middle at 200, a scroll of 800, which gives 1 - 800 / 1600 =
    // 0.5. "pivoted" reaches the same 1000 as 960 plus half its height of 80. "first" needs no
    // scroll and "last" the full 1600, while the two items outside the content are held at 1 and
    // 0.
    for (auto [item, rateY] : {Case{"first", 1.f},
                               {"middle", 0.5f},
                               {"pivoted", 0.5f},
                               {"last", 0.f},
                               {"aboveTop", 1.f},
                               {"belowEnd", 0.f}}) {
        const glm::vec2 rate = SVCtrl::I().GetSVItemPosRate(Item(item), view);
        EXPECT_NEAR(rate.y, rateY, 1e-4f) << item;
        EXPECT_FLOAT_EQ(rate.x, view->HorizontalNormalizedPosition())
            << item << ": the axis that cannot scroll";
    }

    // Scrolling there really centres the item, from wherever the view stood.
    view->SetVerticalNormalizedPosition(0.9f);
    Frames();
    // At 0.9 the view has scrolled 160, so the item's centre lies 840 below the view's top edge,
    // 640 under its middle; 640 / 1600 takes 0.9 down to 0.5.
    view->SetNormalizedPosition(SVCtrl::I().GetSVItemPosRate(Item("pivoted"), view));
    Frames();
    // Compared through Clear_Pivot_Offset because this item's pivot is its top-left corner, and it
    // is the centres that must meet.
    const glm::vec3 centre = SVCtrl::Clear_Pivot_Offset(view->ViewNode());
    EXPECT_NEAR(SVCtrl::Clear_Pivot_Offset(Item("pivoted")).y, centre.y, 0.01f);
    EXPECT_NEAR(SVCtrl::I().GetSVItemPosRate(Item("middle"), view).y, 0.5f, 1e-4f)
        << "an item already centred keeps the current position";
}

TEST_F(WindowKitTest, MissingViewOrTargetGivesANeutralPosition) {
    MakeList();
    view->SetVerticalNormalizedPosition(0.3f);
    EXPECT_NEAR(SVCtrl::I().GetSVItemPosRate(nullptr, view).y, 0.3f, 1e-4f);
    EXPECT_EQ(SVCtrl::I().GetSVItemPosRate(Item("middle"), nullptr), glm::vec2(0.f));
    // Fetched while content is still set, since Item goes through it.
    Node* middle = Item("middle");
    view->content = nullptr;
    EXPECT_EQ(SVCtrl::I().GetSVItemPosRate(middle, view), view->NormalizedPosition());
}

TEST_F(WindowKitTest, SlideInSettingsReadFromDataWithTheirDefaults) {
    assets["scenes/Pop"] = R"({"nodes": [
        {"name": "plain", "UIPopUpMove": {}},
        {"name": "set", "UIPopUpMove": {"fromBorder": false, "mDir": "Right", "posOffset": [2, 0],
                                        "easing": "OutBack", "lifeTime": 0.4}},
        {"name": "placeholders", "CameraShake": {}, "Speak": {}}]})";
    ASSERT_TRUE(engine->Scenes().LoadScene("Pop"));
    Frames();
    const auto* plain = engine->Scenes().FindNode("plain")->GetComponent<UIPopUpMove>();
    const auto* set = engine->Scenes().FindNode("set")->GetComponent<UIPopUpMove>();
    ASSERT_TRUE(plain && set);
    // The "plain" node gives no settings, so these are the defaults of the type. Each value set on
    // the other node differs from them, so a setting that was not read would show.
    EXPECT_TRUE(plain->fromBorder);
    EXPECT_EQ(plain->mDir, UIPopUpMove::E_Dir::Up);
    EXPECT_EQ(plain->posOffset, glm::vec2(0, 1));
    EXPECT_EQ(plain->easing, engine::Ease::InOutSine);
    EXPECT_FLOAT_EQ(plain->lifeTime, 1.f);
    EXPECT_FALSE(set->fromBorder);
    EXPECT_EQ(set->mDir, UIPopUpMove::E_Dir::Right);
    EXPECT_EQ(set->posOffset, glm::vec2(2, 0));
    EXPECT_EQ(set->easing, engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(set->lifeTime, 0.4f);
    // The two component names on "placeholders" are covered here alone: loading them must raise no
    // problem. The streamed front() is evaluated just when the check fails, so it is not reached
    // on an empty list.
    EXPECT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
}

}  // namespace

/*
 * Checks two animations for UI groups: children that enter and leave one after another, and a
 * whole group that fades in, holds and fades out. The stagger tests build children at known rest
 * poses, start the animation by hand and count frames, 60 to the second, to see which children
 * have begun. The fade tests start all three phases with one call and follow the group's alpha and
 * the number of end events. Start values are written during the starting call, so they are checked
 * before a frame has passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/group/ui_group_animate.h"
#include "ui_kit/group/ui_group_fade.h"

namespace KluvUI {
namespace {

using engine::Node;
using Type = UIGroupAnimate::AnimateType;

class StaggerTest : public engine::SceneTest {
protected:
    // A group of children at distinct rest places, with a manual start.
    UIGroupAnimate* Group(int children, Type type) {
        root = Node::Create("group");
        for (int i = 0; i < children; ++i) {
            Node* child = Node::Create("item" + std::to_string(i), root);
            // Four children rest at x = -15, -5, 5 and 15 with scales 1 to 1.3. As no two poses
            // match, a child restored to another's pose would fail the checks.
            child->SetLocalPosition({float(i) * 10 - 15, float(i) * 4, 0});
            child->SetLocalScale(glm::vec3(1.f + float(i) * 0.1f));
        }
        auto* group = root->AddComponent<UIGroupAnimate>();
        // Keeps the group from playing by itself, so that time is counted from the test's own
        // PopStart.
        group->isAutoStartAnimate = false;
        group->animateType = type;
        // Linear easing moves a child from its first moment, so a child that has just begun
        // already differs from its start value.
        group->easePopIn = group->easePopOut = engine::Ease::Linear;
        return group;
    }
    // Which children have begun to move away from their scale at the start of the animation.
    std::vector<bool> Started(float from) {
        // A child counts as started once its x scale differs from `from`, so this works when all
        // children share one start scale, and before any of them returns to it.
        std::vector<bool> started;
        for (Node* child : root->Children())
            started.push_back(std::abs(child->LocalScale().x - from) > 1e-5f);
        return started;
    }
    Node* root = nullptr;
};

// Starts are 0.1 s apart. Entering, child i begins at i * 0.1 s, so at 0.15 s two have begun.
// Leaving runs from the last child and has its first start at 0.1 s, so at 0.35 s three have begun
// and the first child still waits for 0.4 s.
TEST_F(StaggerTest, EntryStartsChildrenInOrderAndExitInReverse) {
    UIGroupAnimate* group = Group(4, Type::Scale);
    group->PopStart();
    for (Node* child : root->Children())
        EXPECT_EQ(child->LocalScale(), glm::vec3(0.f)) << "power 1 starts at zero";
    Frames(3);  // 0.05 s
    EXPECT_EQ(Started(0), (std::vector<bool>{true, false, false, false}));
    Frames(6);  // 0.15 s
    EXPECT_EQ(Started(0), (std::vector<bool>{true, true, false, false}));
    Frames(6);  // 0.25 s
    EXPECT_EQ(Started(0), (std::vector<bool>{true, true, true, false}));
    Frames(60);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(root->GetChild(i)->LocalScale().x, 1.f + i * 0.1f, 1e-4f) << "rest of " << i;

    // Levels the different rest scales to 1, giving Started(1) one common start value for the
    // exit.
    for (Node* child : root->Children()) child->SetLocalScale(glm::vec3(1.f));
    group->easeValuePopOut = 1.f;
    group->PopEnd();
    Frames(9);  // 0.15 s: only the last child (after 0.1 s) has begun
    EXPECT_EQ(Started(1), (std::vector<bool>{false, false, false, true}));
    Frames(12);  // 0.35 s
    EXPECT_EQ(Started(1), (std::vector<bool>{false, true, true, true}));
    Frames(60);
    for (Node* child : root->Children()) {
        EXPECT_NEAR(child->LocalScale().x, 0.f, 1e-4f);
        EXPECT_TRUE(child->ActiveSelf()) << "the exit leaves the children shown";
    }
}

TEST_F(StaggerTest, RestPosesAreKeptFromTheFirstEntry) {
    UIGroupAnimate* group = Group(2, Type::MoveBottomToTop);
    root->SetActive(false);
    group->PopStart();
    EXPECT_TRUE(root->ActiveSelf()) << "an inactive group is shown to play";
    Node* first = root->GetChild(0);
    // The child rests at y = 0 and starts 400 below it. It was given no CanvasGroup by the test,
    // so playing the animation must add one for the fade.
    EXPECT_NEAR(first->LocalPosition().y, -400.f, 1e-3f);
    ASSERT_NE(first->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(first->GetComponent<engine::CanvasGroup>()->Alpha(), 0.f);
    Frames(60);
    EXPECT_NEAR(first->LocalPosition().y, 0.f, 1e-3f);
    EXPECT_NEAR(first->GetComponent<engine::CanvasGroup>()->Alpha(), 1.f, 1e-4f);

    // Moved by a layout change, then replayed: it lands where it first rested; a newcomer is cached.
    first->SetLocalPosition({100, 100, 0});
    Node* late = Node::Create("late", root);
    late->SetLocalPosition({7, 8, 0});
    group->PopStart();
    Frames(60);
    EXPECT_NEAR(first->LocalPosition().x, -15.f, 1e-3f);
    EXPECT_NEAR(late->LocalPosition().x, 7.f, 1e-3f);
    EXPECT_NEAR(late->LocalPosition().y, 8.f, 1e-3f);
    // A lookup without a node returns an entry whose scale is zero.
    EXPECT_EQ(group->GetCacheData(nullptr).localScale, glm::vec3(0.f));
}

// The middle child has neither image nor label and takes no place in the stagger. The label
// therefore begins after 0.1 s, not 0.2 s, and the check at 0.15 s tells the two apart.
TEST_F(StaggerTest, FadeSkipsChildrenWithNothingToFade) {
    UIGroupAnimate* group = Group(3, Type::Fade);
    auto* image = root->GetChild(0)->AddComponent<engine::UiImage>();
    auto* label = root->GetChild(2)->AddComponent<engine::TextLabel>();
    // The start alpha is 1 - 0.75 = 0.25.
    group->easeValuePopIn = 0.75f;
    group->PopStart();
    EXPECT_NEAR(image->Color().a, 0.25f, 1e-5f);
    EXPECT_NEAR(label->Color().a, 0.25f, 1e-5f);
    Frames(9);  // 0.15 s: the label, second to take a tween, has begun after 0.1 s
    EXPECT_GT(label->Color().a, 0.25f);
    EXPECT_TRUE(root->GetChild(1)->ActiveSelf()) << "skipped children are still shown";
}

TEST_F(StaggerTest, SlidesComeInFromTheSideOfTheirOwnHalf) {
    UIGroupAnimate* group = Group(2, Type::MoveCenterHorizontal);
    for (Node* child : root->Children()) child->EnsureRect().SetSizeDelta({40, 20});
    // Moves the second child from x = -5 to 5, so that the two children rest on opposite sides of
    // the centre.
    root->GetChild(1)->SetLocalPosition({5, 4, 0});
    // The slide distance is this factor times the child's width: 0.5 * 40 = 20, so the children
    // start at -35 and 25.
    group->easeValuePopIn = 0.5f;
    group->PopStart();
    EXPECT_NEAR(root->GetChild(0)->LocalPosition().x, -15.f - 20.f, 1e-3f) << "left of centre: from the left";
    EXPECT_NEAR(root->GetChild(1)->LocalPosition().x, 5.f + 20.f, 1e-3f) << "right of centre: from the right";
}

class GroupFadeTest : public engine::SceneTest {
protected:
    UIGroupFade* Fader(float in, float wait, float out) {
        Node* node = Node::Create("toast");
        group = node->AddComponent<engine::CanvasGroup>();
        auto* fade = node->AddComponent<UIGroupFade>();
        // Attached before StartFade so that no end event can be missed.
        fade->onFadeOut.AddListener([this] { ++ended; });
        fade->StartFade(in, wait, out, true);
        return fade;
    }
    engine::CanvasGroup* group = nullptr;
    int ended = 0;
};

// Each phase lasts 30 frames. Frame 35 falls in the hold, where alpha is exactly 1, and frame 95
// comes after all 90. The last ten frames show that the end event does not repeat.
TEST_F(GroupFadeTest, PhasesRunInTurnAndTheEndIsRaisedOnce) {
    UIGroupFade* fade = Fader(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(group->Alpha(), 0.f);
    Frames(15);  // halfway through the fade-in: smooth(0.5) = 0.5
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    Frames(20);
    EXPECT_EQ(group->Alpha(), 1.f);
    Frames(60);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(ended, 1);
    Frames(10);
    EXPECT_EQ(ended, 1);
}

// With no lengths at all the group is still shown first, and the fade-out and its event come on
// the next frame, not inside StartFade.
TEST_F(GroupFadeTest, ZeroLengthsEndOnTheFirstFrame) {
    UIGroupFade* fade = Fader(0, 0, 0);
    EXPECT_EQ(group->Alpha(), 1.f) << "no fade-in shows the group at once";
    Frames(1);
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(fade->IsFading());
}

TEST_F(GroupFadeTest, FadeOutCutsTheHoldButNotTheFadeIn) {
    UIGroupFade* fade = Fader(0.2f, 10.f, 0.2f);
    Frames(3);
    // Called at frame 3 of a 12-frame fade-in, so the request has to be remembered until the
    // fade-in is done.
    fade->FadeOut();
    Frames(9);  // the fade-in (12 frames and one more) completes first
    EXPECT_GT(group->Alpha(), 0.9f);
    // Twenty frames are enough for the 12-frame fade-out but far short of the 600 frames the hold
    // would take.
    Frames(20);
    EXPECT_EQ(ended, 1) << "the hold of 10 s was skipped";

    fade->Restart();  // hold and fade-out again, without the fade-in
    Frames(1);
    // After one frame a new fade-in would still be close to 0, so a full alpha shows that Restart
    // went straight to the hold.
    EXPECT_EQ(group->Alpha(), 1.f);
}

}  // namespace
}  // namespace KluvUI

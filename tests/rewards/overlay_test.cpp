// The waiting overlay: shown on top, given up after 30 s of showing with a toast, counted anew on
// every open; and the two small animations that run inside it.
#include <gtest/gtest.h>

#include "rewards/do_frame_ani.h"
#include "rewards/ui_sdk_ad_loading_tip.h"
#include "rewards/uisdk_loading_dot.h"
#include "rewards_fixture.h"
#include "ui_kit/switch/index_components.h"

namespace {

class OverlayTest : public RewardsScreensTest {
protected:
    UISDKAdLoadingTip* Open() {
        UISDKAdLoadingTip* overlay = manager->OpenWindow<UISDKAdLoadingTip>();
        EXPECT_NE(overlay, nullptr);
        if (overlay) overlay->Open();
        return overlay;
    }
    bool Shown() { return manager->IsWindowOpen<UISDKAdLoadingTip>(); }
};

TEST_F(OverlayTest, GivesUpAfterThirtySecondsShownWithAToastAndCountsAnewOnEachOpen) {
    Start();
    UISDKAdLoadingTip* overlay = Open();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Logged("UISDKAdLoadingTip Open"));
    EXPECT_EQ(overlay->GetNode(), overlay->GetNode()->Parent()->Children().back()) << "on top";

    Frames(20 * 60);
    overlay->Open();  // restarts the count
    Frames(29 * 60);
    EXPECT_TRUE(Shown()) << "49 s after the first open, 29 s after the second";
    EXPECT_TRUE(Toasts().empty());
    Frames(61);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(TextOf(Toasts()[0]), "Try again");

    // Hidden, it neither counts nor shows again by itself; closing it again keeps it hidden.
    Frames(40 * 60);
    EXPECT_FALSE(Shown());
    overlay->Close();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Toasts().size(), 0u);

    // The way the earning layer closes it: fetched (which shows it), then closed.
    manager->OpenWindow<UISDKAdLoadingTip>()->Close();
    EXPECT_FALSE(Shown());
    Open();
    Frames(29 * 60);
    EXPECT_TRUE(Shown()) << "a new open counts from 0";
}

TEST_F(OverlayTest, DotsCycleAfterTheLabelAndTheCupFlipsEveryFifthOfASecond) {
    Start();
    UISDKAdLoadingTip* overlay = Open();
    Frames(1);
    auto* dots = overlay->GetNode()->GetComponentInChildren<UISDKLoadingDot>();
    auto* cup = overlay->GetNode()->GetComponentInChildren<DoFrameAni>();
    ASSERT_NE(dots, nullptr);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(dots->strBase, "Wait") << "the label's localised text";

    // One cycle is 1.04 s: four near-instant changes, each followed by a quarter second.
    const char* expected[] = {"Wait.", "Wait..", "Wait...", "Wait", "Wait."};
    for (int step = 0; step < 5; ++step) {
        clock.Advance(step == 0 ? 0.1 : 0.26);
        engine->Frame(step == 0 ? 0.1 : 0.26, false);
        EXPECT_EQ(dots->txt->Text(), expected[step]) << step;
    }

    // Flips count from the cup's own start; a tick of exactly 0.2 s flips on that frame.
    auto* frames = cup->GetNode()->GetComponent<KluvUI::UIFrameIndex>();
    cup->timer = 0;
    cup->index = 0;
    frames->SetIndex(0);
    const struct {
        double dt;
        int frame;
    } ticks[] = {{0.2, 1}, {0.1, 1}, {0.1, 0}, {0.19, 0}, {0.2, 1}};
    for (auto [dt, frame] : ticks) {
        clock.Advance(dt);
        engine->Frame(dt, false);
        EXPECT_EQ(frames->Index(), frame) << dt;
    }
    EXPECT_EQ(cup->index, 3);
}

}  // namespace

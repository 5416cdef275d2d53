// The home scene's manager: the saved styles on the house, the guarded building-mode transitions,
// and the timed way from home into the level.
#include <gtest/gtest.h>

#include "engine/fx/animator.h"
#include "house_fixture.h"
#include "utils/events/global_events.h"

namespace {

// Runs the whole engine twice in one test, because the saved styles are applied when the scene
// wakes.
TEST_F(HouseTest, EachSlotWearsItsSavedStyleAndStyleZeroWhenNoneIsSaved) {
    struct Case {
        const char* saved;
        int style;
        const char* meshA;
        const char* meshB;
    };
    for (auto [saved, style, meshA, meshB] : {Case{"", 0, "m/a0", "m/b0"}, {"B", 2, "m/a0", "m/b2"}}) {
        Start([&](DataSave& data) {
            if (*saved) data.houseSlotSelects.SetValue(saved, style);
        });
        EXPECT_EQ(MeshOf("A"), meshA) << saved;
        EXPECT_EQ(MeshOf("B"), meshB) << saved;
        // Ends this round's engine so that the next Start begins with a new one.
        StopEngine();
    }
}

TEST_F(HouseTest, PreviewAndRefreshTouchOnlyWhatTheTableAndSceneHold) {
    Start();
    house->SetHouseSlotSkin("A", 2);
    // An unknown slot is passed over quietly: the call must neither fail nor touch A or B.
    house->SetHouseSlotSkin("nowhere", 1);
    EXPECT_EQ(MeshOf("A"), "m/a2");
    EXPECT_EQ(MeshOf("B"), "m/b0");
    // A style the slot's arrays lack is reported and changes nothing.
    engine::Problems::Clear();
    // B holds three meshes, 0 to 2, so 7 lies outside its array.
    house->SetHouseSlotSkin("B", 7);
    EXPECT_EQ(MeshOf("B"), "m/b0");
    EXPECT_EQ(engine::Problems::All().size(), 1u);
    // Refreshing reads the record, where A has no style, so the previewed 2 gives way to 0.
    house->RefreshHouseSkin();
    EXPECT_EQ(MeshOf("A"), "m/a0") << "the unsaved preview is undone";
}

TEST_F(HouseTest, BuildPressedTwiceQuicklyMakesOneTransition) {
    Start();
    UIHome* home = Home();
    home->OnButtonDown("build");
    EXPECT_TRUE(house->isChangingUI);
    Seconds(0.2);
    home->OnButtonDown("build");
    // This brings the clock to 0.55 s after the first press, which is past the end of one
    // transition.
    Seconds(0.35);
    // A second transition begun at 0.2 s would still run.
    EXPECT_FALSE(house->isChangingUI);
    EXPECT_TRUE(house->IsBuildingMode());
    EXPECT_FALSE(home->GetNode()->ActiveSelf());
    EXPECT_TRUE(Building()->GetNode()->ActiveSelf());

    home->OnButtonDown("build");
    EXPECT_FALSE(house->isChangingUI) << "in building mode build does nothing";

    // A button type the window does not know must not start the way back.
    Building()->OnButtonDown("other");
    EXPECT_FALSE(house->isChangingUI);
    Building()->OnButtonDown("close");
    EXPECT_TRUE(house->isChangingUI);
    Seconds(0.55);
    EXPECT_FALSE(house->IsBuildingMode());
    EXPECT_TRUE(home->GetNode()->ActiveSelf());
    EXPECT_FALSE(engine->Scenes().FindObjectOfType<UIBuildingHouse>(true)->GetNode()->ActiveSelf());
}

// Counted from the first press, the checks fall at 0.95 s (nothing announced), 1.05 s (announced
// once), 1.45 s (still Home) and 1.55 s (Game). They enclose the two moments, 1.0 s and 1.5 s,
// with 0.05 s to spare on either side.
TEST_F(HouseTest, PlayAnnouncesTheTransitionAfterASecondAndOpensTheLevelHalfASecondLater) {
    Start();
    int* transitions = Count(KluvEvents::GlobalEvents::OnSceneTransition);
    UIHome* home = Home();
    home->OnButtonDown("play");
    auto* rig = engine->Scenes().FindNode("rig")->GetComponent<engine::Animator>();
    EXPECT_EQ(rig->GetCurrentStateInfo().name, "enter");
    Seconds(0.2);
    // Had this press at 0.2 s started a second run, its announcement would come at 1.2 s and raise
    // the count to 2 before the check at 1.45 s.
    home->OnButtonDown("play");
    Seconds(0.75);
    EXPECT_EQ(*transitions, 0);
    ASSERT_NE(house->GameLoad(), nullptr);
    // The scene loads in the background but is held back from becoming active, which keeps Home on
    // screen until the set time.
    EXPECT_FALSE(house->GameLoad()->AllowActivation());
    Seconds(0.1);
    EXPECT_EQ(*transitions, 1);
    Seconds(0.4);
    // The load finished long ago; the level still waits for its moment.
    EXPECT_EQ(engine->Scenes().ActiveName(), "Home");
    EXPECT_EQ(*transitions, 1) << "the second press started nothing";
    Seconds(0.1);
    EXPECT_EQ(engine->Scenes().ActiveName(), "Game");
    // The manager lives in the Home scene, so its instance must be cleared when that scene goes.
    EXPECT_EQ(HouseManager::Instance(), nullptr);
}

}  // namespace

// The building window: buying and choosing styles, the chooser moving between slots, the
// celebration, and the markers over the slots.
#include <gtest/gtest.h>

#include "app/save_manager.h"
#include "engine/ui/image.h"
#include "home/cell_building_item_box.h"
#include "home/cell_building_point_track.h"
#include "home/cell_quest_gift.h"
#include "house_fixture.h"
#include "utils/i18n/i18n.h"

namespace {

// Drives the building window through the same handlers its buttons call, and reads results from
// three places: the window, the meshes on the house and the player record.
class BuildingTest : public HouseTest {
protected:
    /// Building mode entered, the transition over.
    UIBuildingHouse* Enter() {
        house->EnterBuilding();
        // Runs past the end of the transition, because the window is usable only once the change
        // of screens is over.
        Seconds(0.6);
        return Building();
    }
    UIPanelBuilding* Chooser() { return Building()->panel.Get(); }
    // The child index doubles as the style number, since the fixture lists the rows of a slot in
    // the order 0, 1, 2.
    CellBuildingItemBox* Cell(int style) {
        return Chooser()
            ->cellLayout->GetChild(static_cast<size_t>(style))
            ->GetComponent<CellBuildingItemBox>();
    }
    // 1 is fully grey and 0 is full colour.
    float ConfirmGrey() { return Chooser()->confirmButton->GetComponent<UIGreyEffect>()->effectFactor; }
    DataSave& Data() { return DataManager::I().Data(); }
    /// The player record as the store holds it.
    static DataSave Stored() {
        // Loads into a new record, so a value that exists only in memory cannot pass for a saved
        // one.
        DataSave stored;
        SaveManager::Instance().Load(DataManager::SAVE_KEY, stored);
        return stored;
    }
    static std::string Words(const char* key) { return KluvUtils::I18n::I18N::I().GetValue(key); }
};

TEST_F(BuildingTest, ChooserShowsTheSlotsRowsAndGreysConfirmUntilTheStyleIsBought) {
    Start([](DataSave& data) { data.coinsNum = 1000; });
    Enter()->OnChooseBuildingPoint("A");
    UIPanelBuilding* chooser = Chooser();
    EXPECT_EQ(chooser->curSelectStyleId, 0);
    // Three rows, four cells: the last is hidden.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chooser->cellLayout->GetChild(static_cast<size_t>(i))->ActiveSelf(), i < 3) << i;
    EXPECT_FALSE(chooser->isConfirmable) << "style 0 counts as bought only once bought";
    EXPECT_EQ(ConfirmGrey(), 1.f);

    // Pressed while the style is still unbought: the handler itself must refuse, as the grey look
    // alone does not stop a direct call.
    chooser->OnButtonDown("confirm");
    EXPECT_FALSE(Data().houseSlotSelects.ContainsKey("A")) << "a style not bought is not saved";
    Cell(0)->OnButtonDown("buy");
    EXPECT_TRUE(chooser->isConfirmable);
    EXPECT_EQ(ConfirmGrey(), 0.f);
    EXPECT_EQ(Data().coinsNum, 1000) << "style 0 is free";
}

TEST_F(BuildingTest, BuyingTakesTheCoinsAndIsKeptWhenTheChoiceIsCancelled) {
    // 1000 coins lie between the prices of style 1 (300) and style 2 (5000), so one purchase
    // succeeds and the other is refused.
    Start([](DataSave& data) { data.coinsNum = 1000; });
    Enter()->OnChooseBuildingPoint("A");
    // Cleared after entering, so that a mark seen later can come only from the cells pressed
    // below.
    DataManager::I().mIsDirty = false;

    Cell(2)->OnButtonDown("buy");
    EXPECT_EQ(Data().coinsNum, 1000) << "too dear";
    EXPECT_FALSE(Data().houseSlotsUnlock.HasCount("A2", 1));
    EXPECT_FALSE(DataManager::I().mIsDirty);

    Cell(1)->OnButtonDown("buy");
    // 1000 - 300 leaves 700.
    EXPECT_EQ(Data().coinsNum, 1000 - kPrices[1]);
    EXPECT_TRUE(Data().houseSlotsUnlock.HasCount("A1", 1));
    EXPECT_TRUE(DataManager::I().mIsDirty) << "marked at once";
    EXPECT_EQ(Chooser()->curSelectStyleId, 1) << "the bought style is selected";
    EXPECT_EQ(MeshOf("A"), "m/a1") << "and previewed";
    // The cells' own look is read after two frames, while the record, the selection and the mesh
    // above are already right in the same call.
    Seconds(2.0 / 60);
    EXPECT_TRUE(Cell(1)->selectRoot->ActiveSelf());
    EXPECT_FALSE(Cell(1)->buttonBuy->ActiveSelf());

    // Cancelling drops the choice of style but not the purchase. No style was ever saved for A, so
    // the house falls back to style 0.
    Chooser()->OnButtonDown("cancel");
    EXPECT_FALSE(Data().houseSlotSelects.ContainsKey("A"));
    EXPECT_EQ(MeshOf("A"), "m/a0") << "the house shows the saved style again";
    // The exit wrote the record: the purchase survives a restart.
    EXPECT_TRUE(Stored().houseSlotsUnlock.HasCount("A1", 1));
}

TEST_F(BuildingTest, ConfirmSavesTheSelectedBoughtStyle) {
    // An unlock key is the slot followed by the style, so A2 is style 2 of slot A. Setting it here
    // lets the test confirm without buying.
    Start([](DataSave& data) { data.houseSlotsUnlock.SetValue("A2", 1); });
    Enter()->OnChooseBuildingPoint("A");
    // Touching a cell selects and previews its style; the record changes only on confirm.
    Cell(2)->OnTouchCell();
    EXPECT_EQ(MeshOf("A"), "m/a2");
    Chooser()->OnButtonDown("confirm");
    EXPECT_EQ(Data().houseSlotSelects.GetValue("A"), 2);
    EXPECT_EQ(MeshOf("A"), "m/a2");
    EXPECT_FALSE(Building()->isSelectSlot);
    EXPECT_TRUE(Building()->viewState->ActiveSelf());
}

TEST_F(BuildingTest, ASecondMarkerPutsTheFirstSlotBackAndOpensItsOwnChoice) {
    // The saved style is 1, so going back to it can be told apart both from the preview (2) and
    // from the default (0).
    Start([](DataSave& data) { data.houseSlotSelects.SetValue("A", 1); });
    UIBuildingHouse* building = Enter();
    building->OnChooseBuildingPoint("A");
    Cell(2)->OnTouchCell();
    ASSERT_EQ(MeshOf("A"), "m/a2");
    // There is no cancel in between: choosing another marker has to undo the preview of A by
    // itself.
    building->OnChooseBuildingPoint("B");
    EXPECT_EQ(MeshOf("A"), "m/a1") << "back to its saved style";
    EXPECT_EQ(Chooser()->slotKey, "B");
    EXPECT_EQ(Chooser()->curSelectStyleId, 0);
    EXPECT_EQ(building->selectSlotKey, "B");
}

TEST_F(BuildingTest, CelebrationRunsOnceWhenEverySlotFirstCarriesAStyle) {
    // A already carries a style and B1 is bought but not chosen, so the count stands at 1/2 and a
    // single confirm completes the house.
    Start([](DataSave& data) {
        data.houseSlotSelects.SetValue("A", 1);
        data.houseSlotsUnlock.SetValue("B1", 1);
    });
    auto* party = engine->Scenes().FindNode("House/party")->GetComponent<engine::ParticleSystem>();
    UIBuildingHouse* building = Enter();
    EXPECT_EQ(building->progressText->Text(), Words("progress") + ":1/2");
    EXPECT_FALSE(party->IsPlaying());

    building->OnChooseBuildingPoint("B");
    Cell(1)->OnTouchCell();
    // Cleared so that an older mark cannot stand in for the one the confirm has to set.
    DataManager::I().mIsDirty = false;
    Chooser()->OnButtonDown("confirm");
    EXPECT_EQ(building->progressText->Text(), Words("progress") + ":2/2");
    EXPECT_TRUE(Data().isFirstHouseAllUnlock);
    EXPECT_TRUE(party->IsPlaying());

    // Stopped by hand, so that if the party plays at the end of the test it must have been started
    // again.
    party->Stop(true);
    building->OnChooseBuildingPoint("B");
    Chooser()->OnButtonDown("cancel");
    // Both slots still carry a style here, so the saved flag is what keeps a refresh from
    // celebrating twice.
    building->Refresh();
    EXPECT_FALSE(party->IsPlaying()) << "never again";
    // The flag must reach the store, or the celebration comes back after a restart.
    DataManager::I().CheckSave();
    EXPECT_TRUE(Stored().isFirstHouseAllUnlock);
}

// The scene puts the wall on the line from the camera to the point of B and leaves the line to A
// free, so the two markers cover both looks.
TEST_F(BuildingTest, MarkersFollowTheirSlotsDimBehindAWallAndStillTakeTaps) {
    Start();
    UIBuildingHouse* building = Enter();
    Seconds(2.0 / 60);
    struct Case {
        const char* slot;
        bool blocked;
        float alpha;
    };
    for (auto [slot, blocked, alpha] :
         {Case{"A", false, 1.f}, {"B", true, CellBuildingPointTrack::kBlockedAlpha}}) {
        engine::Node* marker = building->slotPointRoot->Find(slot);
        ASSERT_NE(marker, nullptr) << slot;
        auto* track = marker->GetComponent<CellBuildingPointTrack>();
        EXPECT_EQ(track->isBlockWall, blocked) << slot;
        EXPECT_FLOAT_EQ(track->image->Color().a, alpha) << slot;
        // Left of the screen's middle for A, right of it for B.
        EXPECT_EQ(engine::ScreenCenter(marker).x < 540, std::string(slot) == "A") << slot;
    }
    // Taps the dimmed marker: being behind the wall changes its look but must not stop it from
    // choosing the slot.
    building->slotPointRoot->Find("B")->GetComponent<CellBuildingPointTrack>()->OnTouchCell();
    EXPECT_EQ(building->selectSlotKey, "B");
    EXPECT_TRUE(Chooser()->isShowing);
    const glm::vec4 tint =
        building->slotPointRoot->Find("B")->GetComponent<CellBuildingPointTrack>()->image->Color();
    EXPECT_LT(tint.r, 0.8f) << "the chosen marker is tinted";
    // The tint for the chosen marker changes the colour and leaves the alpha of a blocked marker
    // as it was.
    EXPECT_FLOAT_EQ(tint.a, CellBuildingPointTrack::kBlockedAlpha);

    // A second entry reuses the markers.
    house->ExitBuilding();
    // Lets the exit finish, as a press during a running transition starts nothing.
    Seconds(0.6);
    Enter();
    EXPECT_EQ(building->slotPointRoot->ChildCount(), 2u);
}

}  // namespace

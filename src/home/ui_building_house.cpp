/*
 * Runs the building window's two modes: an overview with markers and progress, and a style chooser
 * for one slot. OnChooseBuildingPoint and OnExitBuildingPoint switch between them, and both set
 * selectSlotKey before calling Refresh, which passes it to the markers. Progress is recounted from
 * the saved slot choices on each Refresh, so no running total has to be kept in step.
 */
#include "home/ui_building_house.h"

#include "app/config_manager.h"
#include "app/data_manager.h"
#include "engine/scene/type_info.h"
#include "home/cell_building_point_track.h"
#include "home/house_manager.h"
#include "utils/i18n/i18n.h"

void UIBuildingHouse::Describe(engine::TypeInfo<UIBuildingHouse>& type) {
    type.Field("titleText", &UIBuildingHouse::titleText)
        .Field("progressText", &UIBuildingHouse::progressText)
        .Field("preButton", &UIBuildingHouse::preButton)
        .Field("nextButton", &UIBuildingHouse::nextButton)
        .Field("panel", &UIBuildingHouse::panel)
        .Field("viewState", &UIBuildingHouse::viewState)
        .Field("slotPointRoot", &UIBuildingHouse::slotPointRoot)
        .Field("pointTrackTemplate", &UIBuildingHouse::pointTrackTemplate)
        .Method("OnChooseBuildingPoint", &UIBuildingHouse::OnChooseBuildingPoint)
        .Method("OnExitBuildingPoint", &UIBuildingHouse::OnExitBuildingPoint)
        .Method("OnButtonDown", &UIBuildingHouse::OnButtonDown)
        .Method("Close", &UIBuildingHouse::Close);
}

void UIBuildingHouse::Init() {
    if (preButton) preButton->SetActive(false);
    if (nextButton) nextButton->SetActive(false);
    if (titleText) titleText->SetText(KluvUtils::I18n::I18N::I().GetValue("house_name_0", "Restaurant"));
    HouseManager* house = HouseManager::Instance();
    // Markers are made before the Refresh below, so new ones get their selection state in the same
    // pass.
    if (ModelMeshGroupCtrl* group = house ? house->GetMeshGroupCtrl() : nullptr)
        for (const auto& [key, point] : group->trackPoints) CreateTrackPoint(key, point.Get());
    // Cleared before Refresh, or a slot chosen on an earlier visit would be passed to the markers
    // again.
    selectSlotKey.clear();
    if (viewState) viewState->SetActive(true);
    Refresh();
}

void UIBuildingHouse::CreateTrackPoint(const std::string& slotKey, engine::Node* viewPoint) {
    engine::Node* root = slotPointRoot.Get();
    if (!root) return;
    // The lookup goes by node name, so reuse works only while a marker's node bears its slot key;
    // otherwise each entry would add another copy.
    engine::Node* marker = root->Find(slotKey);
    if (!marker) {
        if (!pointTrackTemplate) return;
        marker = engine::Clone(pointTrackTemplate.Get(), root);
        marker->SetLocalScale(glm::vec3(1));
        // The template itself may be kept hidden in the window; its copies are the markers.
        marker->SetActive(true);
    }
    // Runs for reused markers too, so each is tied to the view point passed in on this entry.
    if (auto* track = marker->GetComponent<CellBuildingPointTrack>()) track->Init(slotKey, viewPoint);
}

void UIBuildingHouse::Refresh() {
    if (engine::Node* root = slotPointRoot.Get())
        for (engine::Node* child : root->Children())
            if (child->ActiveSelf())
                if (auto* track = child->GetComponent<CellBuildingPointTrack>())
                    track->OnSelection(selectSlotKey);

    DataSave& data = DataManager::I().Data();
    const std::vector<std::string> keys = ConfigManager::GetAllBuildingHouseSlotKeys();
    int styled = 0;
    // A stored value of 0 counts as not styled: choices 2, 0, 1 and 3 show as 3/4.
    for (const std::string& key : keys)
        if (data.houseSlotSelects.GetValue(key) != 0) ++styled;
    if (progressText)
        progressText->SetText(KluvUtils::I18n::I18N::I().GetValue("progress") + ":" + std::to_string(styled) +
                              "/" + std::to_string(keys.size()));

    // The test for empty keys matters because 0 styled of 0 slots would otherwise count as a
    // finished house.
    if (!keys.empty() && styled >= static_cast<int>(keys.size()) && !data.isFirstHouseAllUnlock) {
        // Set before CompleteOneHouse, so a Refresh reached from inside that call could not start
        // the celebration twice.
        data.isFirstHouseAllUnlock = true;
        // Saved with the record's next write like every other change: a celebration seen once
        // must not come back after a restart.
        DataManager::I().SetDirty();
        if (HouseManager* house = HouseManager::Instance()) house->CompleteOneHouse();
    }
}

void UIBuildingHouse::OnChooseBuildingPoint(std::string slotKey) {
    isSelectSlot = true;
    if (viewState) viewState->SetActive(false);
    selectSlotKey = slotKey;
    // The chooser's node is switched on first, so Show runs on an active panel.
    if (UIPanelBuilding* chooser = panel.Get()) chooser->GetNode()->SetActive(true);
    Refresh();
    if (UIPanelBuilding* chooser = panel.Get()) chooser->Show(slotKey);
}

// Undoes OnChooseBuildingPoint and writes the record at once instead of waiting for its next
// regular save. The key is cleared before Refresh so that no slot stays selected.
void UIBuildingHouse::OnExitBuildingPoint() {
    DataManager::I().Save();
    isSelectSlot = false;
    if (UIPanelBuilding* chooser = panel.Get()) chooser->Hide();
    if (viewState) viewState->SetActive(true);
    selectSlotKey.clear();
    Refresh();
    if (HouseManager* house = HouseManager::Instance()) house->RefreshHouseSkin();
}

// The window does not hide itself here; leaving is handed to the house. Nothing in this handler
// tells confirm from cancel.
void UIBuildingHouse::OnButtonDown(std::string type) {
    if (type != "close" && type != "confirm" && type != "cancel") return;
    if (HouseManager* house = HouseManager::Instance()) house->ExitBuilding();
}

/*
 * Runs the choice of a style for one house slot. Show reads the saved style and the slot's style
 * list, Refresh draws the cells and the confirm button from those fields, and each style event
 * moves the current selection, previews it on the house and refreshes again. Confirm writes the
 * selection to the player data. Confirm and cancel both end by sending an exit message up the node
 * tree instead of calling Hide themselves.
 */
#include "home/ui_panel_building.h"

#include "app/audio_manager.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "home/cell_building_item_box.h"
#include "home/cell_quest_gift.h"
#include "home/house_manager.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

namespace {

constexpr float kSlide = 0.5f;

// Returns null for a null node; otherwise a missing group is added on first use, and later calls
// find that same one.
engine::CanvasGroup* GroupOf(engine::Node* node) {
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void UIPanelBuilding::Describe(engine::TypeInfo<UIPanelBuilding>& type) {
    type.Field("root", &UIPanelBuilding::root)
        .Field("cellLayout", &UIPanelBuilding::cellLayout)
        .Field("confirmButton", &UIPanelBuilding::confirmButton)
        .Method("OnSelectStyleId", &UIPanelBuilding::OnSelectStyleId)
        .Method("OnButtonDown", &UIPanelBuilding::OnButtonDown);
}

void UIPanelBuilding::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnSelectStyleId, this, &UIPanelBuilding::OnSelectStyleId);
}

// Must name the same event, object and method as OnEnable, or the panel would go on hearing taps
// while disabled.
void UIPanelBuilding::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnSelectStyleId, this, &UIPanelBuilding::OnSelectStyleId);
}

void UIPanelBuilding::Show(const std::string& key) {
    HouseManager* house = HouseManager::Instance();
    // Moving straight to another slot: the slot shown so far drops its preview.
    if (isShowing && !key.empty() && house) house->SetHouseSlotSkin(slotKey, lastSelectStyleId);
    // Replaced only after the preview is dropped, because that step still needs the old key
    // together with the old saved style.
    slotKey = key;
    isConfirmable = false;
    isShowing = true;
    if (engine::Node* sheet = root.Get()) {
        // A fade-out left from Hide must stop here, or its completion would switch off the sheet
        // that is just being shown. The move targets the node and the fade its canvas group, so
        // both are cleared as well as the shared id.
        engine::tween::Kill(engine::TweenId(sheet));
        engine::tween::KillTweensOf(sheet);
        if (engine::CanvasGroup* group = GroupOf(sheet)) engine::tween::KillTweensOf(group);
        sheet->SetActive(true);
        engine::tween::Fade(GroupOf(sheet), 1, kSlide).SetId(sheet);
        engine::tween::LocalMoveY(sheet, 0, kSlide).SetId(sheet);
    }
    // This stays the saved style for the whole showing, as the value to go back to, while
    // curSelectStyleId follows the taps.
    lastSelectStyleId = DataManager::I().Data().houseSlotSelects.GetValue(slotKey);
    houseInfos = ConfigManager::GetBuildingHouseInfoList(slotKey);
    curSelectStyleId = lastSelectStyleId;
    Refresh();
}

void UIPanelBuilding::Hide() {
    isShowing = false;
    engine::Node* sheet = root.Get();
    if (!sheet) return;
    engine::tween::Kill(engine::TweenId(sheet));
    // The sheet stays active until the half-second fade ends. The callback holds a Ref and checks
    // it, since the node may be destroyed in the meantime.
    engine::tween::Fade(GroupOf(sheet), 0, kSlide)
        .SetId(sheet)
        .OnComplete([ref = engine::Ref<engine::Node>(sheet)] {
            if (engine::Node* node = ref.Get()) node->SetActive(false);
        });
    engine::tween::LocalMoveY(sheet, kHiddenOffset, kSlide).SetId(sheet);
}

void UIPanelBuilding::Refresh() {
    if (engine::Node* layout = cellLayout.Get()) {
        const std::vector<engine::Node*> cells = layout->Children();
        // Cells are reused, not created: with 6 cells and 4 styles, cells 0 to 3 are filled and 4
        // and 5 hidden. Styles beyond the last cell are not shown.
        for (size_t i = 0; i < cells.size(); ++i) {
            auto* cell = cells[i]->GetComponent<CellBuildingItemBox>();
            if (!cell) continue;
            if (i < houseInfos.size()) {
                cells[i]->SetActive(true);
                cell->Init(static_cast<int>(i), houseInfos[i]);
                cell->isSelect = curSelectStyleId == cell->styleId;
                cell->dirtyFlag = true;
            } else {
                cells[i]->SetActive(false);
            }
        }
    }
    // Purchases are keyed by the slot key with the style id directly behind it: slot "door" and
    // style 3 look up "door3".
    const bool confirmable =
        DataManager::I().Data().houseSlotsUnlock.HasCount(slotKey + std::to_string(curSelectStyleId), 1);
    if (engine::Node* button = confirmButton.Get())
        if (auto* grey = button->GetComponent<UIGreyEffect>()) grey->SetEffectFactor(confirmable ? 0.f : 1.f);
    // OnButtonDown relies on this flag, not on the grey look, to refuse a style that is not
    // unlocked.
    isConfirmable = confirmable;
}

// Only a preview: the saved selection is untouched until confirm.
void UIPanelBuilding::OnSelectStyleId(int styleId) {
    engine::Log::Info("SelectSkinId:{}", styleId);
    curSelectStyleId = styleId;
    if (HouseManager* house = HouseManager::Instance()) house->SetHouseSlotSkin(slotKey, styleId);
    Refresh();
}

void UIPanelBuilding::OnButtonDown(std::string type) {
    if (type == "confirm") {
        if (!isConfirmable) {
            AudioManager::I().Play(E_AudioType::sound_common_sfx_error);
            return;
        }
        AudioManager::I().Play("forge");
        if (HouseManager* house = HouseManager::Instance())
            house->StartRoutine(house->_PlayHouseSlotSfx(slotKey));
        // Saved before the exit message goes up, so whoever handles it already finds the new style
        // in the data.
        DataManager::I().Data().houseSlotSelects.SetValue(slotKey, curSelectStyleId);
        GetNode()->SendMessageUpwards("OnExitBuildingPoint");
    } else if (type == "cancel") {
        AudioManager::I().Play("close");
        GetNode()->SendMessageUpwards("OnExitBuildingPoint");
    }
}

/*
 * Presents one style of a house slot and handles buying and choosing it. Init loads the price, the
 * icon and the bought state; later changes only set fields and dirtyFlag, and the next Update
 * brings the nodes in line through RefreshState. Choices are broadcast as events carrying the
 * style id.
 */
#include "home/cell_building_item_box.h"

#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "engine/platform/log.h"
#include "ui_kit/switch/index_components.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void CellBuildingItemBox::Describe(engine::TypeInfo<CellBuildingItemBox>& type) {
    type.Field("costText", &CellBuildingItemBox::costText)
        .Field("moneyRoot", &CellBuildingItemBox::moneyRoot)
        .Field("buttonBuy", &CellBuildingItemBox::buttonBuy)
        .Field("selectRoot", &CellBuildingItemBox::selectRoot)
        .Field("iconSprite", &CellBuildingItemBox::iconSprite)
        .Field("unlockEffect", &CellBuildingItemBox::unlockEffect)
        .Method("OnSelection", &CellBuildingItemBox::OnSelection)
        .Method("OnTouchCell", &CellBuildingItemBox::OnTouchCell)
        .Method("OnButtonDown", &CellBuildingItemBox::OnButtonDown);
}

void CellBuildingItemBox::Init(int cellIndex, const CSVHouseInfo& row) {
    Init(cellIndex, row.slotKey, row.styleId, row.icon, ItemSlot(row.costType, 0, row.costValue));
}

void CellBuildingItemBox::Init(int cellIndex, const std::string& slotKey, int style, const std::string& icon,
                               const ItemSlot& price) {
    index = cellIndex;
    styleId = style;
    // Slot key "sofa" with style 3 gives "sofa3". A purchase is written under this same key, so
    // changing how it is built would lose sight of styles already bought.
    slotSaveKey = slotKey + std::to_string(style);
    unlock = DataManager::I().Data().houseSlotsUnlock.HasCount(slotSaveKey, 1);
    isSelect = false;
    costItem = price;
    if (costText) costText->SetText(std::to_string(price.count));
    if (iconSprite) iconSprite->SetFrameName(icon);
    dirtyFlag = true;
}

void CellBuildingItemBox::OnSelection(int selectedStyleId) {
    // Any other style's id clears the selection, so passing the same id to all boxes leaves only
    // the matching one selected.
    isSelect = selectedStyleId == styleId;
    dirtyFlag = true;
}

void CellBuildingItemBox::Update() {
    if (!dirtyFlag) return;
    // However many changes came since the last update, they cost one refresh.
    dirtyFlag = false;
    RefreshState();
}

void CellBuildingItemBox::RefreshState() {
    if (moneyRoot) moneyRoot->SetActive(!unlock);
    if (buttonBuy) buttonBuy->SetActive(!unlock);
    if (auto* frame = GetNode()->GetComponent<KluvUI::UIFrameIndex>()) frame->SetIndex(isSelect ? 1 : 0);
    if (selectRoot) selectRoot->SetActive(isSelect);
}

void CellBuildingItemBox::OnTouchCell() {
    AudioManager::I().Play("swap");
    // Touching does not mark this box itself; isSelect changes when OnSelection is called.
    GlobalEvent::Dispatcher(GlobalEvents::OnSelectStyleId, styleId);
}

void CellBuildingItemBox::OnButtonDown(std::string type) {
    engine::Log::Info("购买需求!!!!{}", costItem.itemType);
    if (type != "buy") return;
    DataManager& data = DataManager::I();
    // Payment comes first: if it fails, an error sound plays and nothing is unlocked or saved.
    if (!data.CostItem(costItem)) {
        AudioManager::I().Play(E_AudioType::sound_common_sfx_error);
        return;
    }
    AudioManager::I().Play("buy");
    // The count of 1 is what Init looks for when it decides whether the style is bought.
    data.Data().houseSlotsUnlock.SetValue(slotSaveKey, 1);
    // The purchase is kept even when the choice is then cancelled.
    data.SetDirty();
    GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
    unlock = true;
    isSelect = true;
    dirtyFlag = true;
    if (engine::ParticleSystem* effect = unlockEffect.Get()) effect->Play();
    // Sent last, when the purchase is recorded and this box already counts as unlocked and
    // selected.
    GlobalEvent::Dispatcher(GlobalEvents::OnSelectStyleId, styleId);
}

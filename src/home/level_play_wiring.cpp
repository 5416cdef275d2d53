// Plugs the level controller and the level's widgets into the screens' seams.
#include "home/level_play_links.h"
#include "level/combo_tip.h"
#include "level/cup_order.h"
#include "level/game_ctrl.h"
#include "level/game_manager.h"
#include "level/prop_item.h"
#include "level/props/prop_btn.h"
#include "level/props/prop_services.h"
#include "level/s_task_info.h"
#include "level/ui_cup_item.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

// Fills the shared hooks with functions that capture nothing: each looks up its controller,
// manager or component at the moment of the call, so no pointer to a level object is kept between
// scenes. Calling this again just replaces the hooks with the same ones.
void InstallLevelPlayLinks() {
    LevelPlayLinks& links = LevelPlayLinks::I();
    links.initGame = [](int levelIndex) { GameCtrl::I().InitGame(levelIndex); };
    // Hands the routine back unstarted by this hook; the caller has to run or await it.
    links.initAllFruits = [] { return GameCtrl::I().InitAllFruits(); };
    links.initAllCups = [] { GameCtrl::I().InitAllCups(); };
    links.taskCount = [] { return GameCtrl::I().GetTaskCount(); };
    // Only the type and the needed number cross over, so the screens do not depend on S_TaskInfo.
    links.taskInfo = [](int index) {
        const S_TaskInfo info = GameCtrl::I().GetTaskInfoByIndex(index);
        return LevelOrderView{info.typeId, info.needNum};
    };
    links.flyCoins = [](const glm::vec3& start) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->FlyCoins(start);
        } else {
            // No level manager to fly them: the counter still shows the new balance.
            KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::RefreshCoinsNum);
        }
    };
    links.comboIndex = [] { return GameCtrl::I().comboIndex(); };
    // A null node, or one without the component, makes this hook do nothing; the other node hooks
    // follow the same rule.
    links.showComboTip = [](engine::Node* node, int comboIndex) {
        if (auto* tip = node ? node->GetComponent<ComboTip>() : nullptr) tip->Show(comboIndex);
    };
    // LevelOrderView has no counterpart for the third S_TaskInfo value, so 0 is passed.
    links.initTaskItem = [](engine::Node* entry, const LevelOrderView& order) {
        if (auto* item = entry ? entry->GetComponent<UITaskItem>() : nullptr)
            item->Init(S_TaskInfo(order.fruitType, order.needNum, 0));
    };
    // Prefers the node of the entry's atlas frame and falls back to a child called "icon"; the
    // caller must still expect null.
    links.taskItemIcon = [](engine::Node* entry) -> engine::Node* {
        auto* item = entry ? entry->GetComponent<UITaskItem>() : nullptr;
        if (item && item->uIAtlasFrame) return item->uIAtlasFrame->GetNode();
        return entry ? entry->Find("icon") : nullptr;
    };
    links.activeCupFruit = [](engine::Node* cup, bool show) {
        auto* order = cup ? cup->GetComponent<CupOrder>() : nullptr;
        if (order && order->cupItem) order->cupItem->ActiveFruitItem(show);
    };
    // Null when the node has no CupOrder or its fly point is not set.
    links.cupFlyPoint = [](engine::Node* cup) -> engine::Node* {
        auto* order = cup ? cup->GetComponent<CupOrder>() : nullptr;
        return order ? order->foodFlyPoint.Get() : nullptr;
    };
    // Refreshing looks for PropBtn, while the demonstration below looks for PropItem, so a button
    // node needs both lookups to succeed to support both hooks.
    links.refreshPropButton = [](engine::Node* button) {
        if (auto* owner = button ? button->GetComponent<PropBtn>() : nullptr) owner->RefreshPropData();
    };
    links.propSprite = [](std::string_view atlas, E_PropType type) {
        return PropServices::GetSpriteByType(atlas, type);
    };
    links.triggerPropDemo = [](engine::Node* button) {
        // The demonstration use is free: the prop's count stays as it was.
        if (auto* item = button ? button->GetComponent<PropItem>() : nullptr) item->TriggerBegin(nullptr);
    };
}

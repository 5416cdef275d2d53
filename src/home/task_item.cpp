/*
 * Draws one daily task as a row and handles its two buttons. RefreshInfo is the centre: it copies
 * the task's definition, picks the matching counter from the saved record, then fills the texts
 * and bar and last the button. A claim marks the task in TaskManager, pays the coins, announces
 * the change and draws the row again. The row keeps no progress of its own beyond isAccomplish,
 * which is worked out anew at each refresh.
 */
#include "home/task_item.h"

#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/ui_manager.h"
#include "home/cell_week_quest_line.h"
#include "home/level_play_links.h"
#include "home/task_manager.h"
#include "home/ui_game_task.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void TaskItem::Describe(engine::TypeInfo<TaskItem>& type) {
    type.Field("title", &TaskItem::title)
        .Field("btnTrans", &TaskItem::btnTrans)
        .Field("bar", &TaskItem::bar)
        .Field("scrollbar", &TaskItem::scrollbar)
        .Field("barStr", &TaskItem::barStr)
        .Field("taskRewardItem_coins", &TaskItem::taskRewardItem_coins)
        .Method("OnBtnClick", &TaskItem::OnBtnClick);
}

void TaskItem::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }
void TaskItem::OnEnable() {
    // Listens only while enabled; OnDisable must name the same event and method to undo it.
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &TaskItem::RefreshLanguage);
}
void TaskItem::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &TaskItem::RefreshLanguage);
}
void TaskItem::RefreshLanguage() {
    // A negative id means no task to draw.
    if (m_taskId >= 0) RefreshInfo(m_taskId);
}

// The need goes into the text's {0} if it has one and is otherwise put at the end: with a need of
// 5, "Pass {0} levels" becomes "Pass 5 levels" and "Levels: " becomes "Levels: 5".
std::string TaskItem::TitleOf(const TaskInfo& info) {
    const auto& i18n = KluvUtils::I18n::I18N::I();
    const std::string need = std::to_string(info.m_NeedNum());
    const std::string text = i18n.GetValue(info.m_TaskDesc());
    return text.find("{0}") != std::string::npos ? i18n.GetValue(info.m_TaskDesc(), {need}, {}) : text + need;
}

void TaskItem::RefreshInfo(int taskId) {
    // Cleared first because RefreshBarStr, which sets it, is skipped for a task without a counter;
    // a row used again would otherwise keep the previous task's result.
    isAccomplish = false;
    m_taskId = taskId;
    TaskManager& tasks = TaskManager::I();
    const TaskInfo* info = tasks.GetTaskInfoByID(taskId);
    // An unknown id falls back to a default definition, whose kind is `other`, so the row cannot
    // be claimed.
    m_TaskInfo = info ? *info : TaskInfo{};
    const TaskData& data = tasks.Data();
    int count = 0;
    switch (m_TaskInfo.m_TaskType()) {
        case E_TaskType::passLevel:
            count = data.passLevelNum;
            break;
        case E_TaskType::useProp:
            count = data.usePropNum;
            break;
        case E_TaskType::getStars:
            count = data.getStarsNum;
            break;
        case E_TaskType::fillWithJuice:
            count = data.fillWithJuiceNum;
            break;
        case E_TaskType::eliminateFruit:
            count = data.eliminateFruitNum;
            break;
        default:
            // Marks a kind with no counter; 0 would not do, as it is a valid count.
            count = -1;
            break;
    }
    if (count >= 0) RefreshBarStr(count);
    // Must come after RefreshBarStr, since the button's look depends on isAccomplish.
    RefreshBtn();
}

void TaskItem::RefreshBarStr(int count) {
    const int need = m_TaskInfo.m_NeedNum();
    const bool claimed = TaskManager::I().IsReceiveTaskAwardEnd(m_taskId);
    // Progress is capped at the need, and a claimed task shows as full whatever its counter says.
    // With a need of 5, a count of 3 shows 3/5 and a count of 7 shows 5/5.
    const int shown = claimed || count >= need ? need : count;
    isAccomplish = shown >= need;
    if (title) title->SetText(TitleOf(m_TaskInfo));
    if (taskRewardItem_coins) taskRewardItem_coins->SetNum(m_TaskInfo.m_AwardNum());
    if (barStr) barStr->SetText("(" + std::to_string(shown) + "/" + std::to_string(need) + ")");
    const float fill = CellWeekQuestLine::FillOf(shown, need);
    if (bar) bar->SetFillAmount(fill);
    // Set without notifying, so drawing the row does not fire the scrollbar's value-changed
    // listeners.
    if (scrollbar) scrollbar->SetValueWithoutNotify(fill);
}

void TaskItem::RefreshBtn() {
    const bool claimed = TaskManager::I().IsReceiveTaskAwardEnd(m_taskId);
    // Claimed is tested first, because a claimed task with a counter also has isAccomplish set.
    if (btnTrans) btnTrans->SetIndex(claimed ? kClaimedLook : isAccomplish ? kClaimLook : kGoLook);
    if (taskRewardItem_coins) taskRewardItem_coins->GetNode()->SetActive(m_TaskInfo.m_AwardNum() > 0);
}

// Buttons are told apart by node name, so renaming either node disconnects its action. Other names
// only play the click sound.
void TaskItem::OnBtnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode()->Name();
    if (name == "Btn_Claim")
        OnClaimBtnClick();
    else if (name == "Btn_Go")
        OnGoBtnClick();
    AudioManager::I().Play(E_AudioType::Click, 1);
}

void TaskItem::OnClaimBtnClick() {
    if (TaskManager::I().IsReceiveTaskAwardEnd(m_taskId) || !isAccomplish) return;
    GetAward();
    RefreshInfo(m_taskId);
}

void TaskItem::GetAward() {
    TaskManager& tasks = TaskManager::I();
    if (tasks.IsReceiveTaskAwardEnd(m_taskId)) return;
    // Recorded before the payment, so that a repeated call stops at the check above instead of
    // paying twice. The amount comes from the row's own copy of the definition.
    tasks.SetReceiveTaskAwardEnd(m_taskId);
    const int award = m_TaskInfo.m_AwardNum();
    if (award > 0) {
        DataManager& data = DataManager::I();
        data.SetCoinsNum(data.coinsNum() + award);
        LevelPlayLinks& level = LevelPlayLinks::I();
        // The flying coins are optional decoration: the balance has already been raised, and
        // without the link the claim still completes.
        if (level.flyCoins) {
            engine::Node* from = taskRewardItem_coins ? taskRewardItem_coins->GetNode() : GetNode();
            level.flyCoins(from->Position());
        }
    }
    // Sent even when the award is 0, as the claim itself has changed the task's state.
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_Task);
}

void TaskItem::OnGoBtnClick() {
    UIManager* manager = UIManager::Instance();
    // Does nothing unless the task window is open; the row then closes the panel it sits in, found
    // through its parents.
    if (!manager || !manager->IsWindowOpen<UIGameTask>()) return;
    if (auto* panel = GetNode()->GetComponentInParent<UIGameTask>())
        panel->Close(PanelAnimateState::MOVE_RIGHT);
}

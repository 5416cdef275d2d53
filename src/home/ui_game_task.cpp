/*
 * Lists the day's tasks as pooled rows and keeps the award count, its marks and the progress
 * window in step with TaskManager. Init slides the panel in and fills it; after that a
 * Refresh_Task event rebuilds the list while the panel is enabled. A rebuild renews the texts,
 * returns the old rows to the pool, takes rows in the order of the task IDs and ends with the
 * progress check.
 */
#include "home/ui_game_task.h"

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "app/ui_manager.h"
#include "home/level_play_links.h"
#include "home/task_item.h"
#include "home/task_manager.h"
#include "home/ui_task_progress.h"
#include "level/game_ctrl.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UIGameTask::Describe(engine::TypeInfo<UIGameTask>& type) {
    type.Field("TaskList", &UIGameTask::TaskList)
        .Field("taskPool", &UIGameTask::taskPool)
        .Field("taskView", &UIGameTask::taskView)
        .Field("panelTween", &UIGameTask::panelTween)
        .Field("tipText", &UIGameTask::tipText)
        .Field("tipText_2", &UIGameTask::tipText_2)
        .Field("addMoneyMax_num", &UIGameTask::addMoneyMax_num)
        .Field("barNode", &UIGameTask::barNode)
        .Method("OnBtnClick", &UIGameTask::OnBtnClick);
}

void UIGameTask::Wake() {
    if (!panelTween) panelTween = GetNode()->GetComponent<PanelTween>();
}
void UIGameTask::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }
void UIGameTask::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::Refresh_Task, this, &UIGameTask::RefreshTaskList);
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &UIGameTask::RefreshLanguage);
}
// Mirrors OnEnable call for call, so that enabling the panel again does not leave a listener
// registered twice.
void UIGameTask::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::Refresh_Task, this, &UIGameTask::RefreshTaskList);
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &UIGameTask::RefreshLanguage);
}

void UIGameTask::Init(PanelAnimateState state) {
    if (panelTween) panelTween->OnPanelTweenIn(state);
    GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
    RefreshTaskList();
    // Set after the rows are listed, so the view starts from the same place wherever the last
    // showing was scrolled to.
    if (taskView) taskView->SetNormalizedPosition(glm::vec2(0, 1));
}

void UIGameTask::RefreshLanguage() {
    if (addMoneyMax_num) addMoneyMax_num->SetText(FormatAmount(GameCtrl::GetGameMaxCoins()));
    if (tipText_2) {
        // The clock is looked up as literal text in the translation. Its first occurrence is
        // wrapped in a colour tag; a translation without it is shown as it stands.
        std::string text = KluvUtils::I18n::I18N::I().GetValue("task_tip_1");
        const std::string clock = "00:00";
        if (const size_t at = text.find(clock); at != std::string::npos)
            text.replace(at, clock.size(), "<color=#CA5834>00:00</color>");
        tipText_2->SetText(text);
    }
}

void UIGameTask::ResetPool() {
    engine::Node* list = TaskList.Get();
    KluvBehaviour::BhvEasyPool* pool = taskPool.Get();
    if (!list || !pool) return;
    const auto rows = list->Children();
    // Goes from the last row to the first, so a row that leaves the list does not shift those
    // still to be visited.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) pool->Put(*it);
}

void UIGameTask::RefreshTaskList() {
    RefreshLanguage();
    // The old rows go back first, or the list would hold both sets.
    ResetPool();
    engine::Node* list = TaskList.Get();
    KluvBehaviour::BhvEasyPool* pool = taskPool.Get();
    if (list && pool) {
        for (int id : TaskManager::I().GetTaskIDs()) {
            engine::Node* row = pool->Get();
            // A pool that yields no row ends the list early; the progress check below still runs.
            if (!row) break;
            row->SetParent(list, false);
            // Moving each row to the end keeps the rows in ID order, wherever a reused one sat
            // before.
            row->SetAsLastSibling();
            if (auto* item = row->GetComponent<TaskItem>()) item->RefreshInfo(id);
        }
    }
    CheckProgressAward();
}

void UIGameTask::CheckProgressAward() {
    const int count = TaskManager::I().ReceiveTaskAwardEndCount();
    if (engine::Node* marks = barNode.Get()) {
        const auto children = marks->Children();
        // With a count of 3, marks 0 to 2 are lit and the others are dark.
        for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) < count);
    }
    if (tipText)
        tipText->SetText(KluvUtils::I18n::I18N::I().GetValue(
            "task_tip_4", {std::to_string(count), std::to_string(TaskManager::AddTaskNum)}, {}));
    UIManager* manager = UIManager::Instance();
    // Each list refresh comes through here, so the open check keeps a second progress window from
    // being stacked on the first. A count already past the threshold opens it too.
    if (count >= TaskManager::AddTaskNum && manager && !manager->IsWindowOpen<UITaskProgressTip>())
        if (auto* tip = manager->OpenWindow<UITaskProgressTip>(true)) tip->Open(nullptr);
}

void UIGameTask::OnBtnClick(engine::Button* button) {
    if (!button) return;
    if (button->GetNode()->Name() == "closeBtn") Close(PanelAnimateState::MOVE_RIGHT);
    AudioManager::I().Play(E_AudioType::Click, 1);
}

void UIGameTask::Close(PanelAnimateState state) {
    if (panelTween) panelTween->OnPanelTweenOut(state);
}

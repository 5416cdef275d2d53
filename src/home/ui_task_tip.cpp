/*
 * Turns Refresh_TaskTip events into a queue of task ids and announces them with one toast at a
 * time. RefreshTaskTip fills delayShowTaskTipIDList, and CheckShowTaskTip takes a toast from the
 * pool, fills it for the front id and slides it between two places. The end of that slide drops
 * the id, returns the toast and calls CheckShowTaskTip again, so the queue drains itself.
 * isShowTipIng keeps a second toast from starting meanwhile.
 */
#include "home/ui_task_tip.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "home/task_item.h"
#include "home/task_manager.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UITaskTipItem::Describe(engine::TypeInfo<UITaskTipItem>& type) {
    type.Field("title", &UITaskTipItem::title).Field("canvasGroup", &UITaskTipItem::canvasGroup);
}

void UITaskTipItem::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &UITaskTipItem::RefreshLanguage);
}
void UITaskTipItem::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &UITaskTipItem::RefreshLanguage);
}
void UITaskTipItem::RefreshLanguage() {
    // The id is -1 until the first RefreshInfo, so an item that was never given a task has no
    // title to rebuild.
    if (m_taskId >= 0) RefreshInfo(m_taskId);
}

void UITaskTipItem::RefreshInfo(int taskId) {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    m_taskId = taskId;
    const TaskInfo* info = TaskManager::I().GetTaskInfoByID(taskId);
    // An unknown id falls back to a default TaskInfo, so a reused toast does not keep the data of
    // the task it showed before.
    m_TaskInfo = info ? *info : TaskInfo{};
    RefreshBarStr();
}

void UITaskTipItem::RefreshBarStr() {
    if (title) title->SetText(TaskItem::TitleOf(m_TaskInfo));
}

void UITaskTip::Describe(engine::TypeInfo<UITaskTip>& type) {
    type.Field("taskTipPool", &UITaskTip::taskTipPool)
        .Field("TaskList", &UITaskTip::TaskList)
        .Field("BtnMovePos", &UITaskTip::BtnMovePos)
        .Field("speed", &UITaskTip::speed)
        .Method("Init", &UITaskTip::Init)
        .Method("ResetPool", &UITaskTip::ResetPool);
}

void UITaskTip::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::Refresh_TaskTip, this, &UITaskTip::RefreshTaskTip);
}
void UITaskTip::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::Refresh_TaskTip, this, &UITaskTip::RefreshTaskTip);
}

void UITaskTip::Init() {
    delayShowTaskTipIDList.clear();
    isShowTipIng = false;
}

void UITaskTip::RefreshTaskTip() {
    TaskManager& tasks = TaskManager::I();
    for (int id : tasks.GetTaskIDs()) {
        if (!tasks.CheckTaskIsComplete(id) || tasks.IsShowTaskTipEndID(id)) continue;
        // The mark is set on queueing, not on showing, so repeated events do not queue a waiting
        // task again. The search also keeps the queue free of duplicates whatever the marks say.
        if (std::find(delayShowTaskTipIDList.begin(), delayShowTaskTipIDList.end(), id) ==
            delayShowTaskTipIDList.end())
            delayShowTaskTipIDList.push_back(id);
        tasks.SetShowTaskTipEndID(id);
    }
    CheckShowTaskTip();
}

glm::vec3 UITaskTip::PlaceOf(size_t index) const {
    // A place that is not set counts as the origin, so the toast moves there instead of failing.
    engine::Node* point = index < BtnMovePos.size() ? BtnMovePos[index].Get() : nullptr;
    return point ? point->Position() : glm::vec3(0);
}

void UITaskTip::CheckShowTaskTip() {
    if (delayShowTaskTipIDList.empty() || isShowTipIng) return;
    KluvBehaviour::BhvEasyPool* pool = taskTipPool.Get();
    engine::Node* toast = pool ? pool->Get() : nullptr;
    if (!toast) return;
    // Raised only once a toast is in hand; raising it before the return above would block all
    // later calls when the pool has none to give.
    isShowTipIng = true;
    if (TaskList) toast->SetParent(TaskList.Get(), false);
    toast->SetPosition(PlaceOf(0));
    if (auto* item = toast->GetComponent<UITaskTipItem>()) item->RefreshInfo(delayShowTaskTipIDList.front());
    engine::Ref<UITaskTip> self = this;
    engine::Ref<engine::Node> toastRef = toast;
    // The speed field is passed as the length of each slide, so a larger value is slower: at 0.5 a
    // toast takes 0.5 + 1 + 0.5 = 2 seconds.
    engine::tween::NewSequence()
        .Append(engine::tween::Move(toast, PlaceOf(1), speed))
        .AppendInterval(kShowSeconds)
        .Append(engine::tween::Move(toast, PlaceOf(0), speed))
        .AppendCallback([self, toastRef] {
            UITaskTip* tip = self.Get();
            if (!tip) return;
            // The id stays at the front while its toast shows. Init may have emptied the queue in
            // the meantime, hence the check.
            if (!tip->delayShowTaskTipIDList.empty()) tip->delayShowTaskTipIDList.pop_front();
            if (auto* pool = tip->taskTipPool.Get(); pool && toastRef) pool->Put(toastRef.Get());
            // Must drop before the next call, which returns at once while the flag is up.
            tip->isShowTipIng = false;
            tip->CheckShowTaskTip();
        })
        .SetId(engine::TweenId(this));
}

void UITaskTip::ResetPool() {
    // Stopped before the toasts go back, or the sequence would later return its toast to the pool
    // a second time.
    engine::tween::Kill(engine::TweenId(this));
    // Lowered here because a stopped sequence no longer reaches the callback that does it. The
    // queue is left alone; Init empties it.
    isShowTipIng = false;
    engine::Node* list = TaskList.Get();
    KluvBehaviour::BhvEasyPool* pool = taskTipPool.Get();
    if (!list || !pool) return;
    const auto toasts = list->Children();
    for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) pool->Put(*it);
}

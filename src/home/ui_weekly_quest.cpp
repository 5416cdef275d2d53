/*
 * Shows the week's quests as pooled rows and receives the complete ones through a queue of
 * effects. Init fills the list and starts CheckAllQuestComplete, which fills the queue;
 * RunQuestCompleteQueue takes one quest at a time, and the effect's second callback calls it again
 * until the queue is empty and the closing routine rebuilds the list. These steps share
 * isQueueCompleteEffectShowing with the buttons, which do nothing while it is set. Progress events
 * only raise refreshFlag, and Update turns it into a rebuild.
 */
#include "home/ui_weekly_quest.h"

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "home/cell_week_quest_line.h"
#include "home/cell_week_quest_line_convert_to.h"
#include "home/weekly_quest_manager.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UIWeeklyQuest::Describe(engine::TypeInfo<UIWeeklyQuest>& type) {
    type.Field("panelQuestGiftBox", &UIWeeklyQuest::panelQuestGiftBox)
        .Field("TaskList", &UIWeeklyQuest::TaskList)
        .Field("taskPool", &UIWeeklyQuest::taskPool)
        .Field("effectTemplate", &UIWeeklyQuest::effectTemplate)
        .Field("effectRoot", &UIWeeklyQuest::effectRoot)
        .Field("taskView", &UIWeeklyQuest::taskView)
        .Method("OnBtnClick", &UIWeeklyQuest::OnBtnClick)
        .Method("Init", &UIWeeklyQuest::Init)
        .Method("Close", &UIWeeklyQuest::Close);
}

void UIWeeklyQuest::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }

void UIWeeklyQuest::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::Refresh_Quest, this, &UIWeeklyQuest::OnRefreshQuest);
}
void UIWeeklyQuest::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::Refresh_Quest, this, &UIWeeklyQuest::OnRefreshQuest);
}

// However many Refresh_Quest events arrive between two updates, they cost one rebuild, since the
// handler just sets the flag.
void UIWeeklyQuest::Update() {
    if (!refreshFlag) return;
    refreshFlag = false;
    RefreshQuestList(false);
}

void UIWeeklyQuest::Init() {
    questFlyingQueue.clear();
    isQueueCompleteEffectShowing = false;
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    if (panelQuestGiftBox) panelQuestGiftBox->Init();
    GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
    RefreshQuestList(false);
    if (taskView) taskView->SetNormalizedPosition(glm::vec2(0, 1));
    StartRoutine(CheckAllQuestComplete());
}

void UIWeeklyQuest::ResetPool() {
    engine::Node* list = TaskList.Get();
    KluvBehaviour::BhvEasyPool* pool = taskPool.Get();
    if (!list || !pool) return;
    const auto rows = list->Children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) pool->Put(*it);
}

// Rebuilds the list from nothing: the rows go back to the pool and are taken again in the order
// GetQuestIDs gives.
void UIWeeklyQuest::RefreshQuestList(bool flash) {
    ResetPool();
    engine::Node* list = TaskList.Get();
    KluvBehaviour::BhvEasyPool* pool = taskPool.Get();
    if (!list || !pool) return;
    for (int id : WeeklyQuestManager::I().GetQuestIDs()) {
        engine::Node* row = pool->Get();
        // A pool that gives no row ends the list here, with the rows placed so far kept.
        if (!row) return;
        row->SetParent(list, false);
        // Reused rows may come in any sibling position; moving each to the end makes the order on
        // screen follow the ids.
        row->SetAsLastSibling();
        auto* line = row->GetComponent<CellWeekQuestLine>();
        if (!line) continue;
        line->RefreshInfo(id);
        if (flash) line->Flash(kFlashSeconds, 0);
    }
}

// Inactive rows are passed over even when their m_taskId matches.
CellWeekQuestLine* UIWeeklyQuest::RowOf(int questId) const {
    if (!TaskList) return nullptr;
    for (engine::Node* row : TaskList->Children()) {
        auto* line = row->GetComponent<CellWeekQuestLine>();
        if (line && row->ActiveSelf() && line->m_taskId == questId) return line;
    }
    return nullptr;
}

// Runs a frame after Init filled the list, and starts the sound count over for this opening.
engine::Routine UIWeeklyQuest::CheckAllQuestComplete() {
    co_await engine::NextFrame();
    completeIndexOrder = 0;
    WeeklyQuestManager& quests = WeeklyQuestManager::I();
    // The effects fly to the origin when the gift box or its star is not set.
    const glm::vec3 star = panelQuestGiftBox && panelQuestGiftBox->starRoot
                               ? panelQuestGiftBox->starRoot->Position()
                               : glm::vec3(0);
    questFlyingQueue.clear();
    for (int id : quests.GetQuestIDs())
        if (quests.CheckQuestIsComplete(id) && !quests.IsReceiveQuestAwardEnd(id))
            questFlyingQueue.emplace_back(id, star);
    RunQuestCompleteQueue();
}

// Each call removes one entry or, on an empty queue, starts the ending. With nothing to receive
// the flag is never raised, yet the list still gets its flashing rebuild.
void UIWeeklyQuest::RunQuestCompleteQueue() {
    if (questFlyingQueue.empty()) {
        StartRoutine(RunQuestCompleteQueueEnd());
        return;
    }
    isQueueCompleteEffectShowing = true;
    // Copied, because pop_front destroys the element the values come from.
    const auto [id, point] = questFlyingQueue.front();
    questFlyingQueue.pop_front();
    engine::Node* made = effectTemplate ? engine::Clone(effectTemplate.Get(), effectRoot.Get()) : nullptr;
    auto* effect = made ? made->GetComponent<CellWeekQuestLineConvertTo>() : nullptr;
    if (!effect) {
        // Without an effect the quest is still received, at once.
        CompleteTask(id);
        // The recursion ends because this entry has already left the queue.
        RunQuestCompleteQueue();
        return;
    }
    made->SetActive(true);
    made->SetLocalPosition(glm::vec3(0));
    // Starts the effect on the quest's row; without a row it stays at the origin of effectRoot.
    if (CellWeekQuestLine* row = RowOf(id)) made->SetPosition(row->GetNode()->Position());
    engine::Ref<UIWeeklyQuest> self = this;
    // Before C++20 a lambda cannot capture a structured binding, so the id gets a variable of its
    // own.
    const int questId = id;
    effect->Init(
        questId, point,
        [self, questId] {
            UIWeeklyQuest* window = self.Get();
            if (!window) return;
            // Cycles through three sounds: star0, star1, star2, and star0 again for the fourth
            // quest.
            AudioManager::I().Play("star" + std::to_string(window->completeIndexOrder % 3), 1, 0.5f);
            ++window->completeIndexOrder;
            // Must precede RefreshInfo, so that the row is refreshed from a record that already
            // counts the quest as received.
            window->CompleteTask(questId);
            if (CellWeekQuestLine* row = window->RowOf(questId)) {
                row->RefreshInfo(questId);
                row->Flash(kFlashSeconds, 0);
            }
        },
        [self] {
            UIWeeklyQuest* window = self.Get();
            if (!window) return;
            window->RunQuestCompleteQueue();
            AudioManager::I().Play("count_prize");
            GlobalEvent::Dispatcher(GlobalEvents::Refresh_LivenessChange);
        });
}

// The flag stays up through this half second and the rebuild, so the window cannot be closed by
// its button until the final list stands.
engine::Routine UIWeeklyQuest::RunQuestCompleteQueueEnd() {
    co_await engine::Seconds(0.5);
    RefreshQuestList(true);
    isQueueCompleteEffectShowing = false;
}

void UIWeeklyQuest::CompleteTask(int questId) {
    WeeklyQuestManager& quests = WeeklyQuestManager::I();
    // Tested before the award is added, so a second call for the same quest adds no liveness.
    if (quests.IsReceiveQuestAwardEnd(questId)) return;
    quests.SetReceiveQuestAwardEnd(questId);
    const QuestInfo* info = quests.GetQuestInfoByID(questId);
    if (info && info->m_AwardType() == "liveness") {
        quests.mData.liveness += info->m_AwardNum();
        // The liveness is written straight into the record, so the record has to be marked here.
        // This sets the flag alone and does not raise the manager's dirty count.
        quests.SetIsDirty(true);
    }
}

void UIWeeklyQuest::OnBtnClick(engine::Button* button) {
    if (!button || isQueueCompleteEffectShowing) return;
    if (button->GetNode()->Name() == "closeBtn") Close();
    AudioManager::I().Play(E_AudioType::Click, 1);
}

void UIWeeklyQuest::Close() {
    // Tested again here because Close is also registered as a method of its own and can be called
    // without OnBtnClick.
    if (isQueueCompleteEffectShowing) return;
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopEnd();
}

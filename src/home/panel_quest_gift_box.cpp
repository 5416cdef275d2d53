/*
 * Shows the weekly liveness and its chests, and pays a chest's reward. The liveness and the record
 * of taken chests stay in WeeklyQuestManager and the thresholds and rewards in ConfigManager, so
 * the panel keeps no copy and works out a chest's state afresh each time. Init and the liveness
 * event both lead to OnRefreshLiveness, which animates the bars and number and then redraws the
 * chests. A tap goes through the same state check, and the payout waits in the callback handed to
 * the reward pop-up.
 */
#include "home/panel_quest_gift_box.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/ui_manager.h"
#include "engine/tween/tweens.h"
#include "home/ui_pop_get_rewards.h"
#include "home/weekly_quest_manager.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void PanelQuestGiftBox::Describe(engine::TypeInfo<PanelQuestGiftBox>& type) {
    type.Field("questGifts", &PanelQuestGiftBox::questGifts)
        .Field("progressBar0", &PanelQuestGiftBox::progressBar0)
        .Field("progressBar1", &PanelQuestGiftBox::progressBar1)
        .Field("livenessValue", &PanelQuestGiftBox::livenessValue)
        .Field("timerText", &PanelQuestGiftBox::timerText)
        .Field("starRoot", &PanelQuestGiftBox::starRoot)
        .Method("OnClickCellQuestGift", &PanelQuestGiftBox::OnClickCellQuestGift);
}

// Listens only while enabled; OnDisable names the same event, object and method to undo exactly
// this registration.
void PanelQuestGiftBox::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::Refresh_LivenessChange, this,
                             &PanelQuestGiftBox::OnRefreshLiveness);
}
void PanelQuestGiftBox::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::Refresh_LivenessChange, this,
                                &PanelQuestGiftBox::OnRefreshLiveness);
}

std::string PanelQuestGiftBox::FormatRemain(int64_t remainMs) {
    // Whole minutes, rounded down: 604,740,000 ms is 10,079 minutes, giving 6 days, 167 % 24 = 23
    // hours and 59 minutes. Anything under a minute reads as zero.
    const int64_t minutes = std::max<int64_t>(remainMs, 0) / 60'000;
    return std::to_string(minutes / (24 * 60)) + "D " + std::to_string(minutes / 60 % 24) + "H " +
           std::to_string(minutes % 60) + "M ";
}

void PanelQuestGiftBox::Init() {
    if (timerText) timerText->SetText(FormatRemain(WeeklyQuestManager::I().GetRefreshQuestRemainTime()));
    for (engine::UiImage* bar : {progressBar0.Get(), progressBar1.Get()})
        if (bar) {
            // A tween left from an earlier showing would go on writing over the zero set here, so
            // it is killed first.
            engine::tween::KillTweensOf(bar);
            bar->SetFillAmount(0);
        }
    if (engine::TextLabel* value = livenessValue.Get()) {
        engine::tween::KillTweensOf(value);
        value->SetText("0");
    }
    OnRefreshLiveness();
}

void PanelQuestGiftBox::OnRefreshLiveness() {
    const int liveness = WeeklyQuestManager::I().Data().liveness;
    // Liveness is taken out of 100, so 45 fills 0.45 of the bar. The second bar and the number set
    // off 0.3 s after the first bar and follow it to the same value.
    const float target = static_cast<float>(liveness / 100.0);
    if (progressBar0) engine::tween::Fill(progressBar0, target, kBarSeconds);
    if (progressBar1) engine::tween::Fill(progressBar1, target, kBarSeconds).SetDelay(kLateDelay);
    if (livenessValue)
        engine::tween::Text(livenessValue, std::to_string(liveness), kBarSeconds, true,
                            engine::ScrambleMode::Numerals)
            .SetDelay(kLateDelay);
    RefreshGiftState();
}

int PanelQuestGiftBox::GiftState(int index) {
    const auto& gifts = ConfigManager::WeeklyGiftRewards;
    if (index < 0 || index >= static_cast<int>(gifts.size())) return CellQuestGift::kLocked;
    WeeklyQuestManager& quests = WeeklyQuestManager::I();
    // Reaching the threshold exactly is enough: with a threshold of 40, 39 is locked and 40 is
    // ready. The taken record is read only past this test.
    if (quests.Data().liveness < gifts[static_cast<size_t>(index)].first) return CellQuestGift::kLocked;
    return quests.HasGetWeekGift(index) ? CellQuestGift::kTaken : CellQuestGift::kReady;
}

void PanelQuestGiftBox::RefreshGiftState() {
    const auto& gifts = ConfigManager::WeeklyGiftRewards;
    // Stops at the shorter of the two lists, so a surplus chest cell or configured gift is left
    // alone.
    for (size_t i = 0; i < gifts.size() && i < questGifts.size(); ++i)
        if (CellQuestGift* cell = questGifts[i].Get())
            cell->Init(static_cast<int>(i), std::to_string(gifts[i].first), GiftState(static_cast<int>(i)));
}

void PanelQuestGiftBox::OnClickCellQuestGift(int index) {
    const auto& gifts = ConfigManager::WeeklyGiftRewards;
    if (index < 0 || index >= static_cast<int>(gifts.size())) return;
    const int state = GiftState(index);
    if (state == CellQuestGift::kLocked) {
        AudioManager::I().Play("error");
        return;
    }
    AudioManager::I().Play("open_chest");
    if (state == CellQuestGift::kTaken) return;
    UIManager* manager = UIManager::Instance();
    UIPopGetRewards* pop = manager ? manager->OpenWindow<UIPopGetRewards>(true) : nullptr;
    if (!pop) return;
    const ItemSlotList& reward = gifts[static_cast<size_t>(index)].second;
    // The pop-up is given only the first reward slot, or a default one for an empty list; the
    // callback collects the whole list.
    const ItemSlot slot = reward.empty() ? ItemSlot() : reward.front();
    // The callback may outlive the panel, so it holds a Ref and its own copy of the reward. The
    // payout goes ahead without the panel; only the redraw needs it.
    engine::Ref<PanelQuestGiftBox> self = this;
    pop->Init(slot, [self, index, reward] {
        // The chest is marked before it pays, and a chest already marked pays nothing, so a
        // callback that runs again (or a second pop-up for the same chest) cannot pay twice.
        WeeklyQuestManager& quests = WeeklyQuestManager::I();
        if (quests.HasGetWeekGift(index) || !quests.RecordGetWeekGift(index)) return;
        DataManager::I().CollectItem(std::vector<ItemSlot>(reward.begin(), reward.end()));
        GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
        if (PanelQuestGiftBox* panel = self.Get()) panel->RefreshGiftState();
    });
}

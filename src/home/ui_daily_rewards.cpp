/*
 * Drives the daily rewards window: a free coin gift on a timer and a ladder of task rewards. Both
 * are redrawn from the saved record whenever the window opens or OnGetDailyRewards is posted. A
 * claim restarts the wait, shows the reward pop-up and pays through a callback that works at most
 * once.
 */
#include "home/ui_daily_rewards.h"

#include <algorithm>
#include <memory>

#include "app/audio_manager.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/ui_manager.h"
#include "home/ui_daily_rewards_row.h"
#include "home/ui_pop_get_rewards.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/time_stamp.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

namespace FreeGift {

// A stamp of 0 means none has been set yet. It is then moved back by one full wait, so the result
// equals FreeGiftTime and the first gift is ready at once. Reading the time can therefore change
// the record.
int64_t ElapsedMs() {
    DataSave& data = DataManager::I().mData;
    const int64_t now = KluvUtils::TimeStamp::Now();
    if (data.freeGiftTimeStamp == 0) data.freeGiftTimeStamp = now - ConfigManager::FreeGiftTime;
    return now - data.freeGiftTimeStamp;
}

// Returns -1 when the gift is ready. Part seconds are cut off, so 1500 ms left gives 1 and 400 ms
// gives 0; 0 still means waiting, which is why the caller tests for 0 or more.
int SecondsLeft(int64_t elapsedMs) {
    if (elapsedMs >= ConfigManager::FreeGiftTime) return -1;
    return static_cast<int>((ConfigManager::FreeGiftTime - elapsedMs) / 1000);
}

}  // namespace FreeGift

void ShowRewardThenPay(const ItemSlot& reward, std::function<void()> pay) {
    // The flag sits behind a shared pointer because std::function copies the lambda, and all
    // copies must see the same flag. It is set before pay runs, so a nested call cannot pay again.
    auto once = [paid = std::make_shared<bool>(false), pay = std::move(pay)] {
        if (*paid) return;
        *paid = true;
        pay();
    };
    UIManager* manager = UIManager::Instance();
    UIPopGetRewards* popUp = manager ? manager->GetWindow<UIPopGetRewards>(true) : nullptr;
    // Without a pop-up nobody would call back later, so the reward is paid right away.
    if (!popUp) {
        once();
        return;
    }
    popUp->Init(reward, once);
}

void UIDailyRewards::Describe(engine::TypeInfo<UIDailyRewards>& type) {
    type.Field("pop", &UIDailyRewards::pop)
        .Field("rewardNormal", &UIDailyRewards::rewardNormal)
        .Field("rewardSelect", &UIDailyRewards::rewardSelect)
        .Field("buttonState", &UIDailyRewards::buttonState)
        .Field("textTimer", &UIDailyRewards::textTimer)
        .Field("moneyText", &UIDailyRewards::moneyText)
        .Method("Init", &UIDailyRewards::Init)
        .Method("OnButtonDown", &UIDailyRewards::OnButtonDown)
        .Method("OnTimerEndRefresh", &UIDailyRewards::OnTimerEndRefresh);
}

void UIDailyRewards::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}

void UIDailyRewards::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnGetDailyRewards, this, &UIDailyRewards::OnGetDailyRewards);
}

void UIDailyRewards::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnGetDailyRewards, this, &UIDailyRewards::OnGetDailyRewards);
}

void UIDailyRewards::OnGetDailyRewards() {
    RefreshTimeGift();
    RefreshConditionGift();
}

void UIDailyRewards::Init() {
    // Lets a window that was closed earlier take clicks again.
    closing_ = false;
    if (pop) pop->PopStart();
    RefreshTimeGift();
    RefreshConditionGift();
}

void UIDailyRewards::OnButtonDown(std::string type) {
    if (closing_) return;
    if (type == "claim") {
        ClaimFreeGift();
    } else if (type == "close") {
        closing_ = true;
        AudioManager::I().Play("close", 1);
        if (pop) pop->PopEnd();
    }
}

void UIDailyRewards::RefreshTimeGift() {
    if (moneyText) moneyText->SetText(std::to_string(ConfigManager::FreeGiftRewardCoin));
    const int left = FreeGift::SecondsLeft(FreeGift::ElapsedMs());
    if (left >= 0) {
        if (textTimer) textTimer->StartTimer(static_cast<float>(left), kFinishText);
        if (buttonState) buttonState->SetIndex(0);
    } else if (buttonState) {
        buttonState->SetIndex(1);
    }
}

void UIDailyRewards::ClaimFreeGift() {
    // The button may be showing an old state, so the wait is checked again and an early tap only
    // redraws it.
    if (FreeGift::ElapsedMs() < ConfigManager::FreeGiftTime) {
        RefreshTimeGift();
        return;
    }
    // The new wait starts before the pop-up opens, so a second claim is refused while the first is
    // still on show.
    DataManager::I().mData.freeGiftTimeStamp = KluvUtils::TimeStamp::Now();
    // The window may be gone by the time the callback runs. The coins are paid regardless, and
    // only the redraw depends on self.
    engine::Ref<UIDailyRewards> self = this;
    const int coins = ConfigManager::FreeGiftRewardCoin;
    ShowRewardThenPay(ItemSlot("coin", 0, coins), [self, coins] {
        DataManager& data = DataManager::I();
        data.SetCoinsNum(data.coinsNum() + coins);
        GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
        data.Save();
        if (UIDailyRewards* window = self.Get()) window->RefreshTimeGift();
    });
}

void UIDailyRewards::RefreshConditionGift() {
    const int n = static_cast<int>(rewardNormal.size());
    // With no rows the clamp below would have an upper bound of -1 and the row index would be
    // invalid.
    if (n == 0) return;
    const int step = DataManager::I().mData.dailyGiftTaskStep;
    for (auto& row : rewardNormal)
        if (row) row->SetActive(false);
    if (rewardSelect) rewardSelect->SetActive(false);

    // Works on a copy, so putting rewardSelect in place of a row does not alter the rewardNormal
    // list.
    std::vector<engine::Ref<engine::Node>> rows = rewardNormal;
    // With 7 rows, step 2 gives k = 2 and sibling index 4, while step 9 is held at the last row,
    // 6.
    const int k = std::clamp(step, 0, n - 1);
    if (rewardSelect) {
        rows[static_cast<size_t>(k)] = rewardSelect;
        // The ladder is laid out from the top, so row k sits n - 1 - k places down.
        rewardSelect->SetSiblingIndex(n - 1 - k);
    }
    for (int i = 0; i < n; ++i) {
        engine::Node* node = rows[static_cast<size_t>(i)].Get();
        if (!node) continue;
        node->SetActive(true);
        // At step 2, rows 0 and 1 get true and true, row 2 gets true and false, and later rows get
        // false twice.
        if (auto* cell = node->GetComponent<CellLineReward>()) cell->Init(i, step >= i, i < step);
    }
}

#include "home/ui_daily_rewards_button.h"

#include "home/ui_daily_rewards.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void ButtonDailyReward::Describe(engine::TypeInfo<ButtonDailyReward>& type) {
    type.Field("textTimer", &ButtonDailyReward::textTimer)
        .Field("redPoint", &ButtonDailyReward::redPoint)
        .Field("giftRoot", &ButtonDailyReward::giftRoot)
        .Field("timerRoot", &ButtonDailyReward::timerRoot)
        .Method("RefreshTimeGift", &ButtonDailyReward::RefreshTimeGift);
}

// A free gift posts no daily-rewards event when it is paid, only the coin refresh; listening to
// that too keeps the button from showing a ready gift that was just taken.
void ButtonDailyReward::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnGetDailyRewards, this, &ButtonDailyReward::RefreshTimeGift);
    GlobalEvent::AddListener(GlobalEvents::RefreshCoinsNum, this, &ButtonDailyReward::RefreshTimeGift);
}

void ButtonDailyReward::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnGetDailyRewards, this, &ButtonDailyReward::RefreshTimeGift);
    GlobalEvent::RemoveListener(GlobalEvents::RefreshCoinsNum, this, &ButtonDailyReward::RefreshTimeGift);
}

void ButtonDailyReward::RefreshTimeGift() {
    const int left = FreeGift::SecondsLeft(FreeGift::ElapsedMs());
    const bool ready = left < 0;
    if (redPoint) redPoint->SetActive(ready);
    if (giftRoot) giftRoot->SetActive(ready);
    if (timerRoot) timerRoot->SetActive(!ready);
    if (!ready && textTimer) textTimer->StartTimer(static_cast<float>(left), UIDailyRewards::kFinishText);
}

/*
 * Runs a reward window in which watched ads add coins to a running total, flown to the balance on
 * closing. Init resets the state and shows the offer; ClickGetBtn starts WatchAd, which reads the
 * answer kept by the manager, adds its coins and switches to the result view. Both views restart
 * the delay that holds back the close button. The closing_ flag, set by Close and cleared by Init,
 * blocks further clicks and reduces an ad that ends late to a balance refresh.
 */
#include "rewards/ui_award.h"

#include <algorithm>
#include <cstdint>

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "backend/analytics_manager.h"
#include "backend/os_game_manager.h"
#include "backend/records/decimal_text.h"
#include "backend/sdk_game_ad.h"
#include "engine/async/waits.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "home/level_play_links.h"
#include "rewards/os_rp_ctr.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/my_random.h"

namespace {

// Far beyond any reward, and sums of such counts still fit an int.
constexpr int64_t kMaxCoins = 1'000'000'000;

// Accepts null and skips nodes already in the wanted state, so callers can list every part of a
// view without checks.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

std::string AmountText(double value) { return "+ " + FormatAmount(value); }

}  // namespace

void UIAward::Describe(engine::TypeInfo<UIAward>& type) {
    type.Field("pop", &UIAward::pop)
        .Field("moneyNumText", &UIAward::moneyNumText)
        .Field("claimText", &UIAward::claimText)
        .Field("moreText", &UIAward::moreText)
        .Field("noCloseText", &UIAward::noCloseText)
        .Field("claimCloseText", &UIAward::claimCloseText)
        .Field("getBtn", &UIAward::getBtn)
        .Field("closeBtn", &UIAward::closeBtn)
        .Field("Box", &UIAward::Box)
        .Field("max", &UIAward::max)
        .Field("boxRoot", &UIAward::boxRoot)
        .Field("goCoinRoot", &UIAward::goCoinRoot)
        .Field("spRB", &UIAward::spRB)
        .Method("Init", &UIAward::Init)
        .Method("ClickGetBtn", &UIAward::ClickGetBtn)
        .Method("Close", &UIAward::Close);
}

void UIAward::Start() {
    // The listeners hold a checked reference instead of `this`, so a click that comes after the
    // window is destroyed does nothing.
    engine::Ref<UIAward> self(this);
    if (engine::Button* button = getBtn.Get())
        button->onClick.AddListener([self] {
            if (UIAward* window = self.Get()) window->ClickGetBtn();
        });
    if (engine::Button* button = closeBtn.Get())
        button->onClick.AddListener([self] {
            if (UIAward* window = self.Get()) window->Close();
        });
}

void UIAward::Init() {
    // The total starts from zero at each opening; Close reads it, so it must survive until the
    // window has closed.
    adAwardInfo.reset();
    adCoinsNum = 0;
    isFirst = true;
    GetNode()->SetAsLastSibling();
    if (closing_) {
        // Opened again during its exit: that exit must not hide this opening.
        engine::tween::Kill(GetNode());
        closing_ = false;
    }
    if (KluvUI::UIPopAnimate* animate = pop.Get()) animate->PopStart();
    // A number to look at, not a promise: the window shows what the backend grants once an ad paid.
    if (engine::TextLabel* label = moneyNumText.Get())
        label->SetText(AmountText(KluvUtils::MyRandom::Range(1000, 10000)));
    // Index 0 goes with the offer and index 1 with the result. The lines below undo each change
    // that RefreshCoinAfterAd makes, so a part added there must be reset here too.
    if (KluvUI::UISwitchChild* box = boxRoot.Get()) box->SetIndex(0);
    SetShown(max.Get(), true);
    SetShown(claimText.Get(), true);
    SetShown(noCloseText.Get(), true);
    SetShown(moreText.Get(), false);
    SetShown(claimCloseText.Get(), false);
    SetShown(goCoinRoot.Get(), false);
    OSGameManager* earning = OSGameManager::I();
    AnalyticsManager::I().TrackButton_showEvent(
        {"REWARDED_VIDEO", "常驻宝箱_奖励", "常驻宝箱", earning ? earning->placement_idRewardAd() : ""});
    StartCloseDelay();
}

void UIAward::StartCloseDelay() {
    // A delay still running from the previous view would otherwise enable the close button too
    // early for this one.
    closeDelay_.Stop();
    closeDelay_ = StartRoutine(CloseDelay());
}

engine::Routine UIAward::CloseDelay() {
    engine::Button* button = closeBtn.Get();
    if (!button) co_return;
    engine::Ref<engine::Button> close(button);
    auto* group = button->GetNode()->GetComponent<engine::CanvasGroup>();
    if (!group) group = button->GetNode()->AddComponent<engine::CanvasGroup>();
    // A fade left from the previous round would raise the alpha again after it is set to 0.
    engine::tween::KillTweensOf(group);
    group->SetAlpha(0);
    button->SetInteractable(false);
    co_await engine::Seconds(kCloseDelay);
    // The button may have been destroyed during the wait.
    if (!close) co_return;
    engine::tween::Fade(group, 1.f, kCloseFade).SetTarget(close->GetNode());
    // Clicks are accepted as soon as the fade begins, not when it ends.
    close->SetInteractable(true);
}

void UIAward::ClickGetBtn() {
    if (closing_) return;
    // The flag is read before it is cleared: the first click after Init passes false, each later
    // one true.
    WatchAd(!isFirst).Forget("treasure box ad");
    if (isFirst) isFirst = false;
}

// The result tells whether the ad was rewarded. It is true even when the window has closed
// meanwhile or no coins could be added.
engine::Task<bool> UIAward::WatchAd(bool isDoubleBtnAd) {
    OSGameManager* earning = OSGameManager::I();
    // Only an answer the settlement of this very ad stores may count. With earning off an ad pays
    // without any answer, and the one left from an earlier ad must not be counted again.
    if (earning && !SDKGameAd::IsAdOpen()) earning->m_RewardResponseData = RewardResponseData{};
    const bool rewarded = co_await SDKGameAd::ShowAd(true, isDoubleBtnAd);
    if (!rewarded) co_return false;
    if (closing_ || !GetNode()->ActiveInHierarchy()) {
        // Closed while the ad played: the balance widget still shows what the backend counted.
        KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::OnFreshRealMoneyNum);
        co_return true;
    }
    SetShown(goCoinRoot.Get(), true);
    // Fetched again because the manager may have changed while the ad was awaited.
    earning = OSGameManager::I();
    adAwardInfo.reset();
    // An empty coin text counts as no answer: the total stays as it was, though the result view
    // still appears.
    if (earning && !earning->m_RewardResponseData.data.rewardCoin.empty())
        adAwardInfo = earning->m_RewardResponseData;
    if (adAwardInfo) {
        // Text that is not a whole number adds nothing. A total of 300 and an answer of "250" give
        // 550, while "-5" counts as 0, so an answer cannot lower the total.
        const std::optional<int64_t> coins = ParseWholeText(adAwardInfo->data.rewardCoin);
        if (coins)
            adCoinsNum = static_cast<int>(
                std::clamp<int64_t>(int64_t{adCoinsNum} + std::max<int64_t>(*coins, 0), 0, kMaxCoins));
        else
            engine::Log::Warn("treasure box: the reward's coin count is not a whole number; nothing added");
    }
    RefreshCoinAfterAd();
    co_return true;
}

void UIAward::RefreshCoinAfterAd() {
    if (KluvUI::UISwitchChild* box = boxRoot.Get()) box->SetIndex(1);
    SetShown(max.Get(), false);
    SetShown(claimText.Get(), false);
    SetShown(noCloseText.Get(), false);
    SetShown(moreText.Get(), true);
    SetShown(claimCloseText.Get(), true);
    // Shows the sum of all ads since Init, not the share of the last one.
    if (engine::TextLabel* label = moneyNumText.Get()) label->SetText(AmountText(adCoinsNum));
    // The close button is hidden and disabled again, so each result stays up for at least the full
    // delay.
    StartCloseDelay();
}

void UIAward::Close() {
    if (closing_) return;
    // Set before anything else, so a second click during the exit cannot launch the coins twice.
    closing_ = true;
    AudioManager::I().Play(E_AudioType::Click, 1);
    OSRpCtr* ctr = OSRpCtr::I();
    // With no coins won, no controller or no target node, the window closes without a flight.
    if (adCoinsNum > 0 && ctr) {
        if (engine::Node* target = ctr->trsRedBagRoot.Get()) {
            // The icons start kFlyRise above the window's own position, and the RB tag makes each
            // landing refresh the balance.
            ctr->FlyItem(GetNode()->Position() + glm::vec3(0, kFlyRise, 0), target->Position(),
                         ctr->trsEffectRoot.Get(), spRB, UIRBFlyItem::SpawnType::Explode,
                         OSRpCtr::E_FlyItemTag::RB);
            AudioManager::I().Play("MoneyFly", 1);
        }
    }
    // Without an animation the window is hidden at once. Either way closing_ stays set, so the
    // window has to be opened again through Init, or its buttons do not respond.
    if (KluvUI::UIPopAnimate* animate = pop.Get())
        animate->PopEnd();
    else
        GetNode()->SetActive(false);
}

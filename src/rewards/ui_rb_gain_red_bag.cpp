#include "rewards/ui_rb_gain_red_bag.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/audio_manager.h"
#include "app/ui_manager.h"
#include "backend/analytics_manager.h"
#include "backend/os_game_manager.h"
#include "backend/records/decimal_text.h"
#include "backend/sdk_game_ad.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "rewards/frb/frb_account_manager.h"
#include "rewards/os_rp_ctr.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/tranform_extend.h"

namespace {

constexpr float kFlyRise = 150;
// Far beyond any reward, and sums of such counts still fit an int.
constexpr int64_t kMaxCoins = 1'000'000'000;

bool EarningOn() {
    OSGameManager* manager = OSGameManager::I();
    return manager && manager->earningSwitch;
}

const RewardData* Reward() {
    OSGameManager* manager = OSGameManager::I();
    return manager ? &manager->m_RewardResponseData.data : nullptr;
}

void SetActive(engine::Node* node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

void RollTo(engine::TextLabel* label, double value) {
    if (!label) return;
    if (auto* roll = label->GetNode()->GetComponent<KluvUI::UIRollNumber>())
        roll->SetTargetValue(static_cast<float>(value));
    else
        label->SetText(std::to_string(static_cast<long long>(value)));
}

}  // namespace

std::string PlainAmountText(double amount) {
    if (!std::isfinite(amount) || amount == 0) return "0";
    // 15 significant digits as "d.dddddddddddddde±x", then the point moved into place by hand:
    // a general format would fall back to an exponent for very small or large amounts.
    const std::string scientific = fmt::format("{:.14e}", amount);
    const size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string whole, fraction;
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        whole = "0";
        fraction = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        whole = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<size_t>(point));
        fraction = digits.substr(static_cast<size_t>(point));
    }
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

void UIRBGainRedBag::Describe(engine::TypeInfo<UIRBGainRedBag>& type) {
    type.Field("trsGain", &UIRBGainRedBag::trsGain)
        .Field("txtGain", &UIRBGainRedBag::txtGain)
        .Field("txtMoney", &UIRBGainRedBag::txtMoney)
        .Field("trsFGain", &UIRBGainRedBag::trsFGain)
        .Field("txtFGain", &UIRBGainRedBag::txtFGain)
        .Field("txtFMoney", &UIRBGainRedBag::txtFMoney)
        .Field("txtVideoTip", &UIRBGainRedBag::txtVideoTip)
        .Field("btnAd", &UIRBGainRedBag::btnAd)
        .Field("trsGoBottom", &UIRBGainRedBag::trsGoBottom)
        .Field("spRB", &UIRBGainRedBag::spRB)
        .Field("spFRB", &UIRBGainRedBag::spFRB)
        .Field("closeBtn", &UIRBGainRedBag::closeBtn)
        .Field("uISwitchChild", &UIRBGainRedBag::uISwitchChild)
        .Method("OnBtnClick", &UIRBGainRedBag::OnBtnClick)
        .Method("Close", &UIRBGainRedBag::Close)
        .Method("BtnGain", &UIRBGainRedBag::BtnGain);
}

void UIRBGainRedBag::Start() {
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UIRBGainRedBag::Open(bool, int mCoinFGain, std::function<void()> onClosed) {
    action = std::move(onClosed);
    GetNode()->SetAsLastSibling();
    if (closing_) {
        // Reopened during its pop-out: that exit never finishes, so its action waits for this one.
        engine::tween::Kill(GetNode());
        closing_ = false;
    }
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    SetActive(trsGain.Get(), false);
    SetActive(trsFGain.Get(), false);
    StartRoutine(BottomDelay());
    udCoin = 0;
    coinGain = 0;
    coinFGain = mCoinFGain;
    udAmount = 0;
    // The count rolls up from nothing at each opening, not from the last opening's sum.
    if (engine::TextLabel* label = txtGain.Get())
        if (auto* roll = label->GetNode()->GetComponent<KluvUI::UIRollNumber>()) roll->ForceSetValue(0);
    RefreshTrueData();
    AudioManager::I().Play("Congratulations", 1);
}

engine::Routine UIRBGainRedBag::BottomDelay() {
    SetActive(trsGoBottom.Get(), false);
    co_await engine::Seconds(kBottomDelay);
    SetActive(trsGoBottom.Get(), true);
}

engine::Routine UIRBGainRedBag::CloseDelay() {
    SetActive(closeBtn.Get(), false);
    co_await engine::Seconds(kCloseDelay);
    SetActive(closeBtn.Get(), true);
}

void UIRBGainRedBag::SwitchNode() {
    const RewardData* reward = Reward();
    KluvUI::UISwitchChild* layout = uISwitchChild.Get();
    if (EarningOn() && reward && reward->doubleSwitch == "t") {
        if (layout) layout->SetIndex(1);
        StartRoutine(CloseDelay());
        return;
    }
    if (layout) layout->SetIndex(0);
    SetActive(closeBtn.Get(), false);
}

void UIRBGainRedBag::RefreshTrueData() {
    SwitchNode();
    const RewardData* reward = Reward();
    if (!EarningOn() || !reward) {
        SetActive(trsGain.Get(), false);
        return;
    }
    SetActive(trsGain.Get(), true);
    engine::Log::Info("当前激励视频广告给的金币 + {}", reward->rewardCoin);
    const std::optional<int64_t> coins = ParseWholeText(reward->rewardCoin);
    const std::optional<double> amount = ParseDecimalText(reward->rewardAmount);
    // The settlement accepted this answer, so the player was paid whatever it says. An unreadable
    // count shows as the one coin every reward shows at least; an unreadable amount adds nothing.
    if (!coins) engine::Log::Warn("The reward's coin count is not a whole number");
    if (!amount) engine::Log::Warn("The reward's cash amount is not a number");
    coinGain = static_cast<int>(std::clamp<int64_t>(coins.value_or(0), 0, kMaxCoins));
    if (coinGain == 0) coinGain = 1;
    udCoin = static_cast<int>(std::min<int64_t>(int64_t{udCoin} + coinGain, kMaxCoins));
    udAmount += amount.value_or(0);
    RollTo(txtGain.Get(), udCoin);
    if (engine::TextLabel* money = txtMoney.Get())
        money->SetText("≈" + reward->currencyCode + " " + PlainAmountText(udAmount));
}

void UIRBGainRedBag::RefreshFalseData() {
    SwitchNode();
    if (EarningOn()) {
        const int n = OSGameManager::I()->curNumber;
        if (n != 0 || coinFGain != 0) {
            SetActive(trsFGain.Get(), true);
            if (n > 0) {
                coinFGain += n;
                RollTo(txtFGain.Get(), coinFGain);
            }
            return;
        }
    } else if (coinFGain > 0) {
        return;
    }
    SetActive(trsFGain.Get(), false);
}

void UIRBGainRedBag::OnBtnClick(engine::Button* button) {
    if (!button || closing_) return;
    const std::string& name = button->GetNode()->Name();
    if (name == "btnAd") {
        if (watching_) return;
        OSGameManager* manager = OSGameManager::I();
        AnalyticsManager::I().TrackButton_showEvent({"REWARDED_VIDEO", "奖励_恭喜获得_Double", "恭喜获得",
                                                     manager ? manager->placement_idRewardAd() : ""});
        WatchAd().Forget("double reward ad");
    } else if (name == "closeBtn" || name == "btnGain") {
        Close();
    }
}

engine::Task<> UIRBGainRedBag::WatchAd() {
    const bool rewarded = co_await SDKGameAd::ShowAdWatching(watching_, true, true);
    // The answer of the ad just watched has replaced the last one by now.
    if (rewarded && !closing_) RefreshTrueData();
}

void UIRBGainRedBag::Close() {
    if (closing_) return;
    closing_ = true;
    if (action) closedActions_.push_back(std::exchange(action, nullptr));
    // The pending simulated amount is paid as the window leaves, with or without icons to fly it,
    // and before a close action could open the window anew. No caller opens the window with a
    // simulated gain yet; before the simulated balance is started the payment does nothing.
    if (coinFGain > 0) FRBAccountManager::I().AddCurrentValue();
    engine::Ref<UIRBGainRedBag> self(this);
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) {
        pop->PopEnd([self] {
            if (UIRBGainRedBag* window = self.Get()) window->RunClosedActions();
        });
    } else {
        GetNode()->SetActive(false);
        RunClosedActions();
    }

    OSRpCtr* ctr = OSRpCtr::I();
    if (!ctr) return;
    const glm::vec3 here = GetNode()->Position();
    if (coinGain > 0) {
        ctr->isSceneTransition = true;
        if (engine::Node* target = ctr->trsRedBagRoot.Get())
            ctr->FlyItem(here + glm::vec3(0, kFlyRise, 0), target->Position(), ctr->trsEffectRoot.Get(), spRB,
                         UIRBFlyItem::SpawnType::Explode, OSRpCtr::E_FlyItemTag::RB);
    }
    if (coinFGain > 0) {
        if (engine::Node* target = ctr->trsFRedBagRoot.Get())
            ctr->FlyItem(here - glm::vec3(0, kFlyRise, 0), target->Position(), ctr->trsEffectRoot.Get(),
                         spFRB, UIRBFlyItem::SpawnType::Explode, OSRpCtr::E_FlyItemTag::FRB);
    }
}

void UIRBGainRedBag::RunClosedActions() {
    // Taken first: an action may open this window again.
    std::vector<std::function<void()>> actions = std::move(closedActions_);
    closedActions_.clear();
    for (auto& run : actions)
        if (run) run();
}

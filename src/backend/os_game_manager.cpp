// The manager's life, its login record and the handling every backend answer passes through.
#include "backend/os_game_manager.h"

#include <memory>

#include "app/ui_manager.h"
#include "backend/analytics_manager.h"
#include "backend/http/http_handle_manager.h"
#include "backend/os_data_manager.h"
#include "engine/platform/log.h"
#include "rewards/ui_sdk_ad_loading_tip.h"
#include "rewards/uisdk_pop_prohibit.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "utils/singleton.h"

namespace {

// Held through a pointer so the event can be destroyed at an engine reset and built again on the
// next use.
std::unique_ptr<engine::Event<bool, const RewardResponseData&>>& CoinsChangedSlot() {
    static std::unique_ptr<engine::Event<bool, const RewardResponseData&>> event;
    return event;
}

}  // namespace

engine::Event<bool, const RewardResponseData&>& OSGameManager::CoinsChanged() {
    auto& event = CoinsChangedSlot();
    // After a reset the slot is null, so the next call builds a new event and registers a new
    // reset for it. A reference from before the reset must not be used after it.
    if (!event) {
        event = std::make_unique<engine::Event<bool, const ::RewardResponseData&>>();
        // Listeners belong to one run of the engine, as every other process-long state.
        KluvUtils::ResetWithEngine([] { CoinsChangedSlot().reset(); });
    }
    return *event;
}

void OSGameManager::Wake() {
    instance_ = this;
    KluvUtils::ResetWithEngine([] { instance_.Reset(); });
    if (engine::Engine::Exists()) engine::Engine::Current().Scenes().KeepAcrossLoads(GetNode());
}

void OSGameManager::Start() {
    engine::Log::Info("OSGameManager-start");
    // The event always has a listener, so raising it never finds it empty.
    static const auto nothing = [](bool, const ::RewardResponseData&) {};
    CoinsChanged().AddListener(nothing);
}

IHttpWrapper& OSGameManager::Http() { return httpWrapper ? *httpWrapper : HttpHandleManager::I(); }

void OSGameManager::SetLoginResponseData(const LoginResponseData& answer) {
    m_loginResponseData = answer;
    st = answer.st;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // A refused answer has by now replaced the held login answer and st, but it leaves
    // currencyCode and countrycode alone.
    if (OSDataManager::Instance().TakeLoginBalances(answer)) {
        analytics.TrackLoginDataNoNullEvent();
        currencyCode = answer.data.currencyCode;
        countrycode = answer.data.countryCode;
    }
    // Sent for refused answers too.
    analytics.TrackLoginDataEndEvent();
    engine::Log::Info("服务器时间戳{}", st);
}

void OSGameManager::OpenLoading() {
    UIManager* ui = UIManager::Instance();
    if (!ui || ui->IsWindowOpen<UISDKAdLoadingTip>()) return;
    if (UISDKAdLoadingTip* loading = ui->OpenWindow<UISDKAdLoadingTip>()) loading->Open();
}

bool OSGameManager::HandlePublicResponse(const PublicResponseData* answer, bool isShowMsg) {
    // Comes before the null check, so a failed call also takes the loading overlay down.
    if (UIManager* ui = UIManager::Instance(); ui && ui->IsWindowOpen<UISDKAdLoadingTip>()) {
        if (UISDKAdLoadingTip* loading = ui->OpenWindow<UISDKAdLoadingTip>()) loading->Close();
    }
    if (!answer) return false;
    // Shown before the code is looked at, so a refusal's message reaches the player too.
    if (isShowMsg && !answer->notice.msg.empty()) {
        if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I()) tips->ShowMsg(answer->notice.msg);
    }
    st = answer->st;
    if (answer->code == "2000") return true;
    if (answer->code == "4001") {
        // Not awaited: the caller gets false at once while the re-login runs on, and nothing here
        // repeats its request.
        ResetLogin().Forget("re-login");
    } else if (answer->code == "4100") {
        engine::Log::Info("禁止使用产品");
        // Set before the window lookup, so the game stops even when the notice cannot open.
        isPauseGame = true;
        if (UIManager* ui = UIManager::Instance()) {
            if (UISDKPopProhibit* notice = ui->OpenWindow<UISDKPopProhibit>()) notice->Init();
        } else {
            engine::Log::Warn("the block notice has no window manager to open in");
        }
    }
    // Codes "4001" and "4100" end here like any unlisted one: "5000" would update st, show its
    // message if asked, and give false.
    return false;
}

bool OSGameManager::EarningSwitch() {
    const auto& strategy = OSDataManager::Instance().ADStrategyResponseData();
    // No stored strategy counts as off, as does any value but 1. This reads the saved record, not
    // the earningSwitch field.
    return strategy && strategy->data.earningSwitch == 1;
}

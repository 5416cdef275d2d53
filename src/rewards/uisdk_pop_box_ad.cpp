/*
 * Runs the coin-ball offer from opening to either answer. Open plays the entrance and reports the
 * showing, and OnBtnClick tells the buttons apart by node name. Accepting starts WatchAd, which
 * closes the offer only after a reward.
 */
#include "rewards/uisdk_pop_box_ad.h"

#include "app/audio_manager.h"
#include "app/ui_manager.h"
#include "backend/ad_config.h"
#include "backend/analytics_manager.h"
#include "backend/os_game_manager.h"
#include "backend/sdk_game_ad.h"
#include "rewards/node_extension.h"
#include "rewards/ui_rb_gain_red_bag.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/tranform_extend.h"

void UISDKPopBoxAd::Describe(engine::TypeInfo<UISDKPopBoxAd>& type) {
    type.Field("goClose", &UISDKPopBoxAd::goClose)
        .Field("psCircle", &UISDKPopBoxAd::psCircle)
        .Method("Open", &UISDKPopBoxAd::Open)
        .Method("Close", &UISDKPopBoxAd::Close)
        .Method("OnBtnClick", &UISDKPopBoxAd::OnBtnClick);
}

void UISDKPopBoxAd::Wake() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }

void UISDKPopBoxAd::Open() {
    AudioManager::I().Play("openBox", 1);
    GetNode()->SetAsLastSibling();
    if (auto* pop = GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    // PlayOnce takes a world position, so the circle is given its own and stays in place.
    if (UISDKParticleItem* circle = psCircle.Get()) circle->PlayOnce(circle->GetNode()->Position());
    NodeExtension::DelayShow(goClose.Get(), kCloseDelay);
    OSGameManager* earning = OSGameManager::I();
    AnalyticsManager::I().TrackButton_showEvent(
        {"REWARDED_VIDEO", "游戏_金币球", "金币球", earning ? earning->placement_idRewardAd() : ""});
}

void UISDKPopBoxAd::OnBtnClick(engine::Button* button) {
    AudioManager::I().Play("button", 1);
    if (!button) return;
    // These names have to match the nodes of the window's template; another button only makes the
    // click sound.
    const std::string& name = button->GetNode()->Name();
    if (name == "btnAd") {
        // Not awaited: the click handler returns while the ad is still running and the offer stays
        // open.
        WatchAd().Forget("coin ball ad");
    } else if (name == "btnNo") {
        SDKGameAd::WatchAdInter({});
        Close();
    }
}

engine::Task<> UISDKPopBoxAd::WatchAd() {
    const bool rewarded = co_await SDKGameAd::ShowAd(true, false);
    // Without a reward the window and the ad counter stay as they are, so the player can try again
    // or decline.
    if (!rewarded) co_return;
    AdConfig::Instance().SetPassLvNotShowADNum(0);
    Close();
    UIManager* manager = UIManager::Instance();
    // The offer is already closed here; with no manager or no window nothing follows it.
    if (auto* window = manager ? manager->OpenWindow<UIRBGainRedBag>(true) : nullptr)
        window->Open(false, 0, {});
}

void UISDKPopBoxAd::Close() {
    if (auto* pop = GetComponent<KluvUI::UIPopAnimate>())
        pop->PopEnd();
    else
        GetNode()->SetActive(false);
}

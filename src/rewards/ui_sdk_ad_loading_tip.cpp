/*
 * Adds up frame time while the overlay is shown and closes it with a toast once the count reaches
 * the limit. Open sets the count back to zero, so reopening for another call grants a full wait
 * again.
 */
#include "rewards/ui_sdk_ad_loading_tip.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "utils/i18n/i18n.h"

void UISDKAdLoadingTip::Describe(engine::TypeInfo<UISDKAdLoadingTip>& type) {
    type.Field("time", &UISDKAdLoadingTip::time)
        .Method("Open", &UISDKAdLoadingTip::Open)
        .Method("Close", &UISDKAdLoadingTip::Close);
}

void UISDKAdLoadingTip::Open() {
    engine::Node* node = GetNode();
    node->SetActive(true);
    node->SetAsLastSibling();
    time = 0;
    engine::Log::Info("UISDKAdLoadingTip Open");
}

void UISDKAdLoadingTip::Close() { GetNode()->SetActive(false); }

void UISDKAdLoadingTip::Update() {
    time += static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    if (time < kTimeoutSeconds) return;
    // The pending work goes on; when it ends it only closes an overlay that is already hidden.
    time = 0;
    // Without a toast controller only the message is skipped; the overlay still closes below.
    if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I())
        tips->ShowMsg(KluvUtils::I18n::I18N::I().GetValue(kTimeoutKey));
    Close();
}

#include "rewards/uisdk_rb_tips_ctr.h"

#include "engine/platform/log.h"
#include "rewards/uisdk_rb_msg_tip.h"
#include "utils/singleton.h"

UISDKRBTipsCtr* UISDKRBTipsCtr::I() { return s_instance.Get(); }

void UISDKRBTipsCtr::Describe(engine::TypeInfo<UISDKRBTipsCtr>& type) {
    type.Field("trsRoot", &UISDKRBTipsCtr::trsRoot)
        .Field("goMsgTip", &UISDKRBTipsCtr::goMsgTip)
        .Method("ShowMsg", &UISDKRBTipsCtr::ShowMsg);
}

void UISDKRBTipsCtr::Wake() {
    s_instance = this;
    // A reference kept past its engine could name an object of the next one.
    KluvUtils::ResetWithEngine([] { s_instance.Reset(); });
}

void UISDKRBTipsCtr::ShowMsg(const std::string& msg) {
    engine::Node* tip = goMsgTip.Get();
    engine::Node* root = trsRoot ? trsRoot.Get() : GetNode();
    if (!tip || !tip->GetComponent<UISDKRBMsgTip>()) {
        engine::Log::Warn("UISDKRBTipsCtr on {} has no toast template; toast dropped", GetNode()->Name());
        return;
    }
    engine::Node* copy = engine::Clone(tip, root);
    copy->SetAsLastSibling();
    copy->GetComponent<UISDKRBMsgTip>()->Msg(msg);
}

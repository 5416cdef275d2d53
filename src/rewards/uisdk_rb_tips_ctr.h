#pragma once
// The toast controller of the current scene: every toast of the earning layer goes through it.
//
//   {"name": "UISDKRBTipsCtr", "UISDKRBTipsCtr": {"trsRoot": ".", "goMsgTip": "msgTip"},
//    "children": [{"name": "msgTip", "active": false, "use": "rewards/sdk_msg_tip"}]}
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"

class UISDKRBTipsCtr : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKRBTipsCtr";

    /// Where the toasts are placed.
    engine::Ref<engine::Node> trsRoot;
    /// The toast every message is copied from; it carries a UISDKRBMsgTip and stays hidden itself.
    engine::Ref<engine::Node> goMsgTip;

    /// The controller that woke last, or null when it has gone with its scene.
    static UISDKRBTipsCtr* I();
    /// Shows a ready (already localised) text as a toast of its own. Toasts do not wait for each
    /// other: two in one frame lie on top of each other and each lives its own two seconds.
    void ShowMsg(const std::string& msg);

    static void Describe(engine::TypeInfo<UISDKRBTipsCtr>& type);

private:
    void Wake() override;

    static inline engine::Ref<UISDKRBTipsCtr> s_instance;
};

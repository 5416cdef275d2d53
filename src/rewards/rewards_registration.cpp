/*
 * Enters ten component types in the type registry, each under a name written out here as a
 * literal.
 */
#include "rewards/rewards_registration.h"

#include "engine/scene/type_info.h"
#include "rewards/do_frame_ani.h"
#include "rewards/star_rate.h"
#include "rewards/ui_pop_score.h"
#include "rewards/ui_restart_app.h"
#include "rewards/ui_sdk_ad_loading_tip.h"
#include "rewards/uisdk_loading_dot.h"
#include "rewards/uisdk_pop_prohibit.h"
#include "rewards/uisdk_rb_msg_tip.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "rewards/uisdk_reset_login.h"

void RegisterRewardsComponents() {
    // These strings are the lookup keys, independent of the C++ class names: when a class is
    // renamed its string has to stay, or data that uses the old name no longer finds the type.
    engine::TypeRegistry::Register<UISDKRBTipsCtr>("UISDKRBTipsCtr");
    engine::TypeRegistry::Register<UISDKRBMsgTip>("UISDKRBMsgTip");
    engine::TypeRegistry::Register<UISDKAdLoadingTip>("UISDKAdLoadingTip");
    engine::TypeRegistry::Register<UISDKLoadingDot>("UISDKLoadingDot");
    engine::TypeRegistry::Register<DoFrameAni>("DoFrameAni");
    engine::TypeRegistry::Register<UIRestartAPP>("UIRestartAPP");
    engine::TypeRegistry::Register<UISDKPopProhibit>("UISDKPopProhibit");
    engine::TypeRegistry::Register<UISDKResetLogin>("UISDKResetLogin");
    engine::TypeRegistry::Register<UIPopScore>("UIPopScore");
    // Must stay equal to StarRate::kTypeName, which spells the same name separately.
    engine::TypeRegistry::Register<StarRate>("StarRate");
}

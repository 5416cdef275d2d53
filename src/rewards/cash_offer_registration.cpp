/*
 * Registers the cash offer components with the type registry, each under the name held in its own
 * class.
 */
#include "rewards/cash_offer_registration.h"

#include <string>

#include "engine/scene/type_info.h"
#include "rewards/rb_bhv_particle.h"
#include "rewards/ui_award.h"
#include "rewards/ui_sdk_fly_rb_root.h"
#include "rewards/uisdk_fly_tip_root.h"
#include "rewards/uisdk_particle_item.h"
#include "rewards/uisdk_pop_box_ad.h"
#include "rewards/uisdk_rp_info_root.h"
#include "rewards/uisdk_withdraw_tips.h"

// Scene data can name one of these types only after this has run, so call it before loading such
// data. The names come from kTypeName, so changing that constant also changes the key that scene
// files must use. A new offer component needs its own line here.
void RegisterRewardsCashOfferComponents() {
    engine::TypeRegistry::Register<UISDKFlyRBRoot>(std::string(UISDKFlyRBRoot::kTypeName));
    engine::TypeRegistry::Register<UIAward>(std::string(UIAward::kTypeName));
    engine::TypeRegistry::Register<UISDKPopBoxAd>(std::string(UISDKPopBoxAd::kTypeName));
    engine::TypeRegistry::Register<UISDKParticleItem>(std::string(UISDKParticleItem::kTypeName));
    engine::TypeRegistry::Register<UISDKRpInfoRoot>(std::string(UISDKRpInfoRoot::kTypeName));
    engine::TypeRegistry::Register<RBBhvParticle>(std::string(RBBhvParticle::kTypeName));
    engine::TypeRegistry::Register<UISDKFlyTipRoot>(std::string(UISDKFlyTipRoot::kTypeName));
    engine::TypeRegistry::Register<UISDKWithdrawTips>(std::string(UISDKWithdrawTips::kTypeName));
}

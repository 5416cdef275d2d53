/*
 * Enters three component types in the type registry under their own kTypeName, so each name is
 * spelled in one place only.
 */
#include "rewards/rewards_fx_registration.h"

#include <string>

#include "engine/scene/type_info.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/ui_rb_fly_item.h"
#include "rewards/ui_rb_gain_red_bag.h"

void RegisterRewardsFxComponents() {
    engine::TypeRegistry::Register<OSRpCtr>(std::string(OSRpCtr::kTypeName));
    engine::TypeRegistry::Register<UIRBFlyItem>(std::string(UIRBFlyItem::kTypeName));
    engine::TypeRegistry::Register<UIRBGainRedBag>(std::string(UIRBGainRedBag::kTypeName));
}

/*
 * Registers four component types in the engine's TypeRegistry, each under its own kTypeName. The
 * names are read from the classes, so changing one of those constants changes the name the
 * registry knows that type by.
 */
#include "rewards/frb/frb_registration.h"

#include <string>

#include "engine/scene/type_info.h"
#include "rewards/frb/frb_info_root.h"
#include "rewards/frb/ui_f_withdraw_cash_root.h"
#include "rewards/frb/ui_frb_withdraw.h"
#include "rewards/frb/ui_frb_withdraw_cash_item.h"

void RegisterRewardsFrbComponents() {
    engine::TypeRegistry::Register<FRBInfoRoot>(std::string(FRBInfoRoot::kTypeName));
    engine::TypeRegistry::Register<UIFRBWithdraw>(std::string(UIFRBWithdraw::kTypeName));
    engine::TypeRegistry::Register<UIFRBWithdrawCashItem>(std::string(UIFRBWithdrawCashItem::kTypeName));
    engine::TypeRegistry::Register<UIFWithdrawCashRoot>(std::string(UIFWithdrawCashRoot::kTypeName));
}

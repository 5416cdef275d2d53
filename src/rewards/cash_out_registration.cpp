/*
 * Registers the cash-out screen components with the type registry under names written out as
 * literals.
 */
#include "rewards/cash_out_registration.h"

#include "engine/scene/type_info.h"
#include "rewards/country_code.h"
#include "rewards/country_item.h"
#include "rewards/switch_item.h"
#include "rewards/ui_guide_tutorial.h"
#include "rewards/ui_rb_withdraw_cash.h"
#include "rewards/ui_switch_regin.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "rewards/ui_withdraw_cash_root.h"
#include "rewards/ui_withdraw_cash_root_with_items.h"

// Must run before scene data that uses these names is loaded. The strings are the keys in that
// data, so renaming a class leaves its key alone, while editing a string breaks the files that use
// it. CountryCode also states its name in kTypeName; keep the two equal.
void RegisterRewardsCashOutComponents() {
    engine::TypeRegistry::Register<CountryCode>("CountryCode");
    engine::TypeRegistry::Register<UIWithdrawCashItem>("UIWithdrawCashItem");
    engine::TypeRegistry::Register<UISwitchRegin>("UISwitchRegin");
    engine::TypeRegistry::Register<SwitchItem>("SwitchItem");
    engine::TypeRegistry::Register<CountryItem>("CountryItem");
    engine::TypeRegistry::Register<UIRBWithdrawCash>("UIRBWithdrawCash");
    engine::TypeRegistry::Register<UIWithdrawCashRootWithItems>("UIWithdrawCashRootWithItems");
    engine::TypeRegistry::Register<UIGuideTutorial>("UIGuideTutorial");
    engine::TypeRegistry::Register<UIWithdrawCashRoot>("UIWithdrawCashRoot");
    engine::TypeRegistry::Register<UIWithdrawCashRootOld>("UIWithdrawCashRootOld");
}

#include "rewards/withdraw_form_registration.h"

#include "engine/scene/type_info.h"
#include "rewards/cell_record.h"
#include "rewards/ui_pop_withdraw_referral.h"
#include "rewards/ui_rb_withdraw.h"
#include "rewards/ui_withdraw_record.h"
#include "rewards/ui_withdraw_success.h"
#include "rewards/uisdk_cell_referral_bar.h"
#include "rewards/uisdk_pop_product_referral.h"

void RegisterRewardsWithdrawFormComponents() {
    engine::TypeRegistry::Register<UIRBWithdraw>("UIRBWithdraw");
    engine::TypeRegistry::Register<UIWithdrawRecord>("UIWithdrawRecord");
    engine::TypeRegistry::Register<CellRecord>("CellRecord");
    engine::TypeRegistry::Register<UIWithdrawSuccess>("UIWithdrawSuccess");
    engine::TypeRegistry::Register<UISDKPopProductReferral>("UISDKPopProductReferral");
    engine::TypeRegistry::Register<UIPopWithdrawReferral>("UIPopWithdrawReferral");
    engine::TypeRegistry::Register<UISDKCellReferralBar>("UISDKCellReferralBar");
}

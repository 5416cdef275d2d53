#include "rewards/dev/test_ad_ui.h"

#include "app/ui_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/over_sea_sdk_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/scene/type_info.h"
#include "rewards/ui_pop_withdraw_referral.h"
#include "rewards/ui_withdraw_success.h"

void TestADUI::Describe(engine::TypeInfo<TestADUI>& type) {
    type.Field("WithdrawalCount", &TestADUI::WithdrawalCount)
        .Method("ChangeAD", &TestADUI::ChangeAD)
        .Method("ShowInterAd", &TestADUI::ShowInterAd)
        .Method("ShowReward", &TestADUI::ShowReward)
        .Method("ShowBanner", &TestADUI::ShowBanner)
        .Method("DestroyBanner", &TestADUI::DestroyBanner)
        .Method("CloseBanner", &TestADUI::CloseBanner)
        .Method("TestADButton", &TestADUI::TestADButton)
        .Method("Close", &TestADUI::Close)
        .Method("ShowMaxInterAd", &TestADUI::ShowMaxInterAd)
        .Method("ShowTopOnInterAd", &TestADUI::ShowTopOnInterAd)
        .Method("ShowRewardInterAd", &TestADUI::ShowRewardInterAd)
        .Method("ShowMaxReward", &TestADUI::ShowMaxReward)
        .Method("ShowIsReward", &TestADUI::ShowIsReward)
        .Method("ShowTopOnReward", &TestADUI::ShowTopOnReward)
        .Method("ShowBiGoOnReward", &TestADUI::ShowBiGoOnReward)
        .Method("ShowBiGoInterAd", &TestADUI::ShowBiGoInterAd)
        .Method("ShowAdOpen", &TestADUI::ShowAdOpen)
        .Method("ShowMaxMediationDebugger", &TestADUI::ShowMaxMediationDebugger)
        .Method("launchTestSuite", &TestADUI::launchTestSuite)
        .Method("ValidateIntegration", &TestADUI::ValidateIntegration)
        .Method("showTopDebuggerUI", &TestADUI::showTopDebuggerUI);
}

void TestADUI::ChangeAD(bool isMax) {
    if (OverSeaSDK::OverSeaRPManager* ads = OverSeaSDK::OverSeaRPManager::I()) ads->isMaxAD = isMax;
}

void TestADUI::ShowInterAd() { OverSeaSDK::OverSeaSDKManager::Instance().ShowInterAd(); }

void TestADUI::ShowReward() {
    if (OverSeaSDK::OverSeaRPManager* ads = OverSeaSDK::OverSeaRPManager::I()) ads->ShowReward(true, {});
}

void TestADUI::ShowBanner() {
    if (OverSeaSDK::OverSeaRPManager* ads = OverSeaSDK::OverSeaRPManager::I()) ads->ShowBanner();
}

void TestADUI::DestroyBanner() { OverSeaSDK::OverSeaSDKManager::Instance().CloseBanner(); }

void TestADUI::CloseBanner() {
    UIManager* ui = UIManager::Instance();
    if (WithdrawalCount % 2 == 0) {
        ++WithdrawalCount;
        if (ui)
            if (UIWithdrawSuccess* success = ui->OpenWindow<UIWithdrawSuccess>()) success->Init();
    } else {
        WithdrawalCount = 0;
        if (ui)
            if (UIPopWithdrawReferral* offer = ui->OpenWindow<UIPopWithdrawReferral>())
                offer->Init().Forget("referral from the ad test panel");
        engine::Log::Info("{}", kReferralLogLine);
    }
}

void TestADUI::TestADButton() { GetNode()->SetActive(true); }

void TestADUI::Close() { GetNode()->SetActive(false); }

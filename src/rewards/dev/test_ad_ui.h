#pragma once
// The developers' ad panel: each button calls one operation of the ad layer, and "CloseBanner"
// opens the two cash-out screens in turn so they can be looked at without a real order.
#include <string_view>

#include "engine/scene/component.h"

class TestADUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TestADUI";
    static constexpr std::string_view kReferralLogLine = "/*/*/*/*/*/*/*/*/*/*/*/";

    /// Which cash-out screen comes next: the success window when even, the referral offer when odd.
    int WithdrawalCount = 0;

    static void Describe(engine::TypeInfo<TestADUI>& type);

    void ChangeAD(bool isMax);
    void ShowInterAd();
    void ShowReward();
    void ShowBanner();
    void DestroyBanner();
    void CloseBanner();
    void TestADButton();
    void Close();

    // Tests of particular ad networks; this game's ad layer has none of them.
    void ShowMaxInterAd() {}
    void ShowTopOnInterAd() {}
    void ShowRewardInterAd() {}
    void ShowMaxReward() {}
    void ShowIsReward() {}
    void ShowTopOnReward() {}
    void ShowBiGoOnReward() {}
    void ShowBiGoInterAd() {}
    void ShowAdOpen() {}
    void ShowMaxMediationDebugger() {}
    void launchTestSuite() {}
    void ValidateIntegration() {}
    void showTopDebuggerUI() {}
};

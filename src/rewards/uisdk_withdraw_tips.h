#pragma once
// The hint beside the cash balance: how much more is needed for the first cash-out option that is
// still open, and what that option pays out.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

class UISDKWithdrawTips : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKWithdrawTips";
    /// The text keys of the two lines.
    static constexpr const char* kDifferenceKey = "Get another";
    static constexpr const char* kWithdrawKey = "to withdraw";

    engine::Ref<engine::TextLabel> curDifferenceMoney;
    engine::Ref<engine::TextLabel> curWithdraw;

    static void Describe(engine::TypeInfo<UISDKWithdrawTips>& type);

    /// Writes both lines from the saved balance and the withdrawal information; with no option
    /// open the hint hides.
    void Init();
    void Close();
    /// The amount of the first option of the first provider that can still be taken; 0 when there
    /// is none or the withdrawal information is missing.
    static float GetWithdrawalInfoMoney();
    /// One line: the label in the hint's colour, the currency and the amount.
    static std::string Line(const std::string& label, const std::string& currency, float amount);

private:
    void OnEnable() override;
    void OnDisable() override;
};

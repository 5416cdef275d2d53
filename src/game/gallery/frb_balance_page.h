#pragma once
// Drives the simulated-balance page: a sample balance loaded from text (never saved), buttons that
// pay it by each step size so the stage's curve and the widget's gain effect can be watched, and
// the withdraw window and the cash-out panel with a few options. The gallery's window layer does
// not carry the withdraw window, so the page lends the window manager a layer of its own.
#include <optional>
#include <string>
#include <string_view>

#include "app/ui_layer_collect.h"
#include "backend/records/strategy_records.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "rewards/frb/frb_info_root.h"
#include "rewards/frb/frb_trend_value.h"
#include "rewards/frb/ui_f_withdraw_cash_root.h"

namespace game {

class FrbBalancePage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FrbBalancePage";

    engine::Ref<UILayerCollect> layer;
    engine::Ref<FRBInfoRoot> widget;
    engine::Ref<UIFWithdrawCashRoot> panel;
    /// Where the stage stands after each payment.
    engine::Ref<engine::TextLabel> status;
    /// The record the page starts from, as the saved-record store would hold it.
    std::string sampleAccount = R"({"balance": 2500})";

    static void Describe(engine::TypeInfo<FrbBalancePage>& type);

    void AddBig() { Pay(E_FRBTrendValue::Big); }
    void AddNormal() { Pay(E_FRBTrendValue::Normal); }
    void AddSmall() { Pay(E_FRBTrendValue::Small); }
    void AddCustom() { Pay(E_FRBTrendValue::Custom); }
    /// Opens the withdraw window as the widget's button does.
    void OpenWithdraw();
    /// Back to a balance of 0 (the widget shows the fall).
    void ClearBalance();

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Pay(E_FRBTrendValue size);
    void FillPanel();
    void ShowState(const char* what, int amount);

    /// The earning strategy as it was before the page switched earning on; given back on close.
    std::optional<ADStrategyResponseData> savedStrategy_;
    bool switchedEarning_ = false;
    /// The simulated balance was dormant before the page: it is put back to sleep on close.
    bool startedAccount_ = false;
};

}  // namespace game

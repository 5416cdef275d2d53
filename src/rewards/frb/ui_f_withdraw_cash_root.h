#pragma once
// A cash-out panel for the simulated balance: the balances, a list of amount options and the rules
// of a withdrawal. No screen of the game opens it; it shows its parts and follows the choice of an
// option, nothing is paid from it.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/numbers/roll_number.h"

class UIFWithdrawCashRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIFWithdrawCashRoot";

    engine::Ref<engine::Node> trsRedBag;
    engine::Ref<KluvUI::UIRollNumber> rnBalanceCoin;
    engine::Ref<KluvUI::UIRollNumber> rnBalanceMoney;
    /// The option cells, each with a toggle.
    engine::Ref<engine::Node> goContent;
    engine::Ref<engine::Node> goBalanceRoot;
    engine::Ref<engine::Node> goItem;
    engine::Ref<engine::Node> AllContent;
    engine::Ref<engine::Node> AllWithdrawRoot;
    engine::Ref<engine::Button> btnAd;
    engine::Ref<engine::Node> goRuleSpecial;
    engine::Ref<engine::Node> goRuleOne;
    engine::Ref<engine::Node> goRuleRoot;
    engine::Ref<engine::Node> goRuleTwo;
    engine::Ref<engine::Node> goRuleThree;
    engine::Ref<engine::TextLabel> txtAdPg;
    engine::Ref<engine::TextLabel> txtWithdrawPg;
    engine::Ref<engine::TextLabel> txtWithdrawValue;
    engine::Ref<engine::TextLabel> txtWithdrawTip;
    engine::Ref<engine::TextLabel> txtLoginDays;
    engine::Ref<engine::TextLabel> txtRBNums;
    engine::Ref<engine::TextLabel> txtLv;
    engine::Ref<engine::TextLabel> txtRoleLv;
    engine::Ref<engine::TextLabel> txtDesc;
    engine::Ref<engine::UiImage> imgPg;
    engine::Ref<engine::Node> trsExtraWithdrawRoot;
    engine::Ref<engine::Node> trsExtraWithdrawChanceRoot;
    engine::Ref<engine::Node> trsExtraWithdrawChanceNext;
    engine::Ref<engine::Node> withdrawItemListRoot;
    engine::Ref<engine::Node> fRBExtraWithdrawBtnRoot;

    static void Describe(engine::TypeInfo<UIFWithdrawCashRoot>& type);

    /// Opening hides the balance, the options and the extra withdrawal until they are refreshed.
    void Open(bool isOPen);
    /// With an option chosen the rules give way to it.
    void RefreshCondition();
    void RefreshBalance();
    void FRB_Refresh() { RefreshBalance(); }
    void SetLayoutVertical();
    /// The first option whose toggle is on; null when none is.
    engine::Node* GetSelectItem() const;
    // Parts the panel keeps in place for a fuller cash-out; they change nothing here.
    void RefreshExtraWithdrawRoot() {}
    void RefreshContent() {}
    void RefreshExtraInfo() {}
    void OnExtraTurntableClose() {}
    void OnBtnClick(engine::Button*) {}

private:
    void Start() override;
};

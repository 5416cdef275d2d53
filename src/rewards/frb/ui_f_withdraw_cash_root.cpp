/*
 * Drives the panel by switching scene nodes on and off. Open resets the parts, activates the root
 * and then runs the two refreshes, which decide from the current toggles and the root's visibility
 * what to change. Every node and label reference from the scene is checked for null before use, so
 * a panel with unassigned parts still opens with the parts it has.
 */
#include "rewards/frb/ui_f_withdraw_cash_root.h"

#include "app/ui_manager.h"
#include "app/url_config.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/toggle.h"
#include "utils/tranform_extend.h"

namespace {

// Accepts null, and calls SetActive only on a real change, so repeated refreshes do not switch a
// node that is already in the wanted state.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

// The quoted names are separate from the members they bind, so renaming a member in C++ leaves its
// described name as it was.
void UIFWithdrawCashRoot::Describe(engine::TypeInfo<UIFWithdrawCashRoot>& type) {
    using R = UIFWithdrawCashRoot;
    type.Field("trsRedBag", &R::trsRedBag)
        .Field("rnBalanceCoin", &R::rnBalanceCoin)
        .Field("rnBalanceMoney", &R::rnBalanceMoney)
        .Field("goContent", &R::goContent)
        .Field("goBalanceRoot", &R::goBalanceRoot)
        .Field("goItem", &R::goItem)
        .Field("AllContent", &R::AllContent)
        .Field("AllWithdrawRoot", &R::AllWithdrawRoot)
        .Field("btnAd", &R::btnAd)
        .Field("goRuleSpecial", &R::goRuleSpecial)
        .Field("goRuleOne", &R::goRuleOne)
        .Field("goRuleRoot", &R::goRuleRoot)
        .Field("goRuleTwo", &R::goRuleTwo)
        .Field("goRuleThree", &R::goRuleThree)
        .Field("txtAdPg", &R::txtAdPg)
        .Field("txtWithdrawPg", &R::txtWithdrawPg)
        .Field("txtWithdrawValue", &R::txtWithdrawValue)
        .Field("txtWithdrawTip", &R::txtWithdrawTip)
        .Field("txtLoginDays", &R::txtLoginDays)
        .Field("txtRBNums", &R::txtRBNums)
        .Field("txtLv", &R::txtLv)
        .Field("txtRoleLv", &R::txtRoleLv)
        .Field("txtDesc", &R::txtDesc)
        .Field("imgPg", &R::imgPg)
        .Field("trsExtraWithdrawRoot", &R::trsExtraWithdrawRoot)
        .Field("trsExtraWithdrawChanceRoot", &R::trsExtraWithdrawChanceRoot)
        .Field("trsExtraWithdrawChanceNext", &R::trsExtraWithdrawChanceNext)
        .Field("withdrawItemListRoot", &R::withdrawItemListRoot)
        .Field("fRBExtraWithdrawBtnRoot", &R::fRBExtraWithdrawBtnRoot)
        .Method("Open", &R::Open)
        .Method("RefreshCondition", &R::RefreshCondition)
        .Method("RefreshBalance", &R::RefreshBalance)
        .Method("FRB_Refresh", &R::FRB_Refresh)
        .Method("SetLayoutVertical", &R::SetLayoutVertical)
        .Method("OnBtnClick", &R::OnBtnClick);
}

// Buttons are hooked up through the UIManager when there is one; the helper covers a scene that
// runs without it.
void UIFWithdrawCashRoot::Start() {
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UIFWithdrawCashRoot::Open(bool isOPen) {
    if (!isOPen) {
        SetShown(GetNode(), false);
        return;
    }
    // The parts are hidden while the root may still be inactive, so that nothing left from the
    // last opening appears with it.
    SetShown(goBalanceRoot.Get(), false);
    SetShown(goContent.Get(), false);
    SetShown(trsExtraWithdrawRoot.Get(), false);
    // Must come before RefreshBalance, which does nothing unless the root is active in the
    // hierarchy.
    SetShown(GetNode(), true);
    RefreshCondition();
    RefreshBalance();
    if (engine::TextLabel* label = txtDesc.Get()) label->SetText(std::string(URLConfig::gameIntro));
}

// Walks the cells in child order and skips those without a toggle: with toggles off, on, on it
// returns the second cell. Visibility is not looked at, so it also works right after Open has
// hidden the options.
engine::Node* UIFWithdrawCashRoot::GetSelectItem() const {
    engine::Node* content = goContent.Get();
    if (!content) return nullptr;
    for (engine::Node* child : content->Children())
        if (auto* toggle = child->GetComponent<engine::Toggle>(); toggle && toggle->IsOn()) return child;
    return nullptr;
}

void UIFWithdrawCashRoot::RefreshCondition() {
    // Without a chosen option the rules stay as they are, shown or hidden.
    if (!GetSelectItem()) return;
    for (engine::Node* rule :
         {goRuleSpecial.Get(), goRuleOne.Get(), goRuleRoot.Get(), goRuleTwo.Get(), goRuleThree.Get()})
        SetShown(rule, false);
}

void UIFWithdrawCashRoot::RefreshBalance() {
    engine::Node* balanceRoot = goBalanceRoot.Get();
    // ActiveInHierarchy also depends on the parents, so under an inactive parent the balance stays
    // hidden even after Open.
    if (GetNode()->ActiveInHierarchy() && balanceRoot && !balanceRoot->ActiveSelf())
        balanceRoot->SetActive(true);
}

void UIFWithdrawCashRoot::SetLayoutVertical() {
    auto& layout = engine::UiLayoutSystem::Get();
    // Both roots are marked before the single LayoutNow call, so one request covers them.
    if (engine::Node* root = AllWithdrawRoot.Get()) layout.MarkDirty(root);
    if (engine::Node* content = AllContent.Get()) layout.MarkDirty(content);
    layout.LayoutNow();
}

/*
 * Registers the reference fields of two cash-out bodies by name, and gives the second its button
 * wiring and its show and hide step. The second body's two content areas go dark on each opening.
 */
#include "rewards/ui_withdraw_cash_root.h"

#include "app/ui_manager.h"
#include "utils/tranform_extend.h"

void UIWithdrawCashRoot::Describe(engine::TypeInfo<UIWithdrawCashRoot>& type) {
    type.Field("rnBalanceCoin", &UIWithdrawCashRoot::rnBalanceCoin)
        .Field("rnBalanceMoney", &UIWithdrawCashRoot::rnBalanceMoney)
        .Field("txtMoney", &UIWithdrawCashRoot::txtMoney)
        .Field("txtLevel", &UIWithdrawCashRoot::txtLevel)
        .Field("txtRate", &UIWithdrawCashRoot::txtRate)
        .Field("bar", &UIWithdrawCashRoot::bar);
}

void UIWithdrawCashRootOld::Describe(engine::TypeInfo<UIWithdrawCashRootOld>& type) {
    type.Field("rnBalanceCoin", &UIWithdrawCashRootOld::rnBalanceCoin)
        .Field("rnBalanceMoney", &UIWithdrawCashRootOld::rnBalanceMoney)
        .Field("goContent", &UIWithdrawCashRootOld::goContent)
        .Field("goBalanceRoot", &UIWithdrawCashRootOld::goBalanceRoot)
        .Field("goItem", &UIWithdrawCashRootOld::goItem);
}

// The window manager wires the buttons under this node when there is one; without it the transform
// helper takes the same node, so the body does not depend on the manager being up.
void UIWithdrawCashRootOld::Start() {
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

// Hiding returns early and leaves the two areas as they were, since the next opening resets them.
void UIWithdrawCashRootOld::Open(bool isOpen) {
    GetNode()->SetActive(isOpen);
    if (!isOpen) return;
    if (engine::Node* content = goContent.Get()) content->SetActive(false);
    if (engine::Node* balance = goBalanceRoot.Get()) balance->SetActive(false);
}

/*
 * Shows a snapshot of the account's balance: Init reads it once and uses that value for both bar
 * and text, so a later change appears only at the next Init. Clicks arrive through the listeners
 * that Start attaches.
 */
#include "rewards/frb/ui_frb_withdraw.h"

#include <fmt/format.h>

#include "app/ui_manager.h"
#include "rewards/frb/frb_account_manager.h"
#include "rewards/frb/frb_info_root.h"
#include "utils/tranform_extend.h"

void UIFRBWithdraw::Describe(engine::TypeInfo<UIFRBWithdraw>& type) {
    type.Field("bar", &UIFRBWithdraw::bar)
        .Field("barTxt", &UIFRBWithdraw::barTxt)
        .Field("pop", &UIFRBWithdraw::pop)
        .Method("Init", &UIFRBWithdraw::Init)
        .Method("Close", &UIFRBWithdraw::Close)
        .Method("OnBtnClick", &UIFRBWithdraw::OnBtnClick);
}

void UIFRBWithdraw::Wake() {
    // A reference assigned in the scene wins; if the root has no such component either, `pop`
    // stays empty and the animation is skipped.
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}

void UIFRBWithdraw::Start() {
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UIFRBWithdraw::Init() {
    GetNode()->SetAsLastSibling();
    if (pop) pop->PopStart();
    const int held = FRBAccountManager::I().balance();
    if (engine::UiImage* image = bar.Get()) image->SetFillAmount(FRBInfoRoot::BarFill(held));
    // The text is not capped: 12000 reads "12000/10000" while the bar's fill ends at 1.
    if (engine::TextLabel* label = barTxt.Get())
        label->SetText(fmt::format("{}/{}", held, FRBInfoRoot::kBarFull));
}

void UIFRBWithdraw::Close() {
    if (pop) pop->PopEnd();
}

void UIFRBWithdraw::OnBtnClick(engine::Button* button) {
    if (!button) return;
    // Buttons are told apart by node name, so renaming one of these nodes in the scene disconnects
    // it.
    const std::string& name = button->GetNode()->Name();
    if (name == "btnInComplete" || name == "btnGain") Close();
}

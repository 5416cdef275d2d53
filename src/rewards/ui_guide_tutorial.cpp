/*
 * Runs a stepped walk-through by switching pages and laying pointers over controls that belong to
 * other screens. Open copies the last withdrawal answer and passes the step to DoGuideAni, which
 * stores it in gridIndex; FollowTargets reads that index on each LateUpdate to know what to track.
 * On the option page ClickOItem swaps the finger for the withdraw button, and BtnWithdrawCash then
 * judges the first option by the copied answer. Open has to come before step 2, since RefreshList
 * there and BtnWithdrawCash work from that copy.
 */
#include "rewards/ui_guide_tutorial.h"

#include <string>

#include "app/ui_manager.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "rewards/ui_rb_withdraw.h"
#include "rewards/ui_rb_withdraw_cash.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "rewards/ui_withdraw_cash_root_with_items.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "rewards/uisdk_rp_info_root.h"
#include "utils/i18n/i18n.h"
#include "utils/string_tool.h"

namespace {

// Accepts null, so an unassigned reference needs no check at the call, and skips a node already in
// the wanted state.
void SetActive(engine::Node* node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

void Toast(std::string_view key) {
    if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I()) tips->ShowMsg(KluvUtils::I18n::I18N::I().GetValue(key));
}

/// Item 0 of provider `index`, or null when the answer has none.
const PaymentProviderItem* FirstItem(const std::optional<WithdrawalInfoResponseData>& answer,
                                     size_t index = 0) {
    // An index past the last provider gives null just as a missing answer does. The pointer
    // returned below leads into the answer itself, so it holds only while that answer is neither
    // replaced nor cleared.
    if (!answer || index >= answer->data.paymentProviders.size()) return nullptr;
    const std::vector<PaymentProviderItem>& items = answer->data.paymentProviders[index].items;
    return items.empty() ? nullptr : &items[0];
}

}  // namespace

// The names are plain strings, so renaming a member does not change them. The copied answer is
// left out because Open fills it at run time.
void UIGuideTutorial::Describe(engine::TypeInfo<UIGuideTutorial>& type) {
    type.Field("grid", &UIGuideTutorial::grid)
        .Field("gridIndex", &UIGuideTutorial::gridIndex)
        .Field("mask", &UIGuideTutorial::mask)
        .Field("goCur", &UIGuideTutorial::goCur)
        .Field("finger_RBWithdraw", &UIGuideTutorial::finger_RBWithdraw)
        .Field("withdrawBtn", &UIGuideTutorial::withdrawBtn)
        .Field("finger_Widget", &UIGuideTutorial::finger_Widget)
        .Field("trsOptionFocus", &UIGuideTutorial::trsOptionFocus)
        .Field("trsWithdrawFocus", &UIGuideTutorial::trsWithdrawFocus)
        .Field("rnBalanceCoin", &UIGuideTutorial::rnBalanceCoin)
        .Field("rnBalanceMoney", &UIGuideTutorial::rnBalanceMoney)
        .Method("DoGuideAni", &UIGuideTutorial::DoGuideAni)
        .Method("ClickRBWithDraw", &UIGuideTutorial::ClickRBWithDraw)
        .Method("ClickOItem", &UIGuideTutorial::ClickOItem)
        .Method("BtnWithdrawCash", &UIGuideTutorial::BtnWithdrawCash)
        .Method("ShowMaskOnly", &UIGuideTutorial::ShowMaskOnly)
        .Method("Hide", &UIGuideTutorial::Hide);
}

void UIGuideTutorial::Wake() { SetActive(mask.Get(), false); }

void UIGuideTutorial::Open(int index) {
    GetNode()->SetAsLastSibling();
    OSGameManager* manager = OSGameManager::I();
    // A copy, so the steps keep judging by the same figures even if the manager's answer is
    // replaced meanwhile. Without a manager it is emptied, and step 2 then hides the window.
    withdrawalInfoResponseData1 = manager ? manager->m_WithdrawalInfoResponseData : std::nullopt;
    DoGuideAni(index);
}

void UIGuideTutorial::DoGuideAni(int step) {
    // Stored before the switch because FollowTargets, called from the cases below, picks its
    // targets by it. An unknown step such as 3 is stored too, but leaves the page as it was and
    // moves no pointer.
    gridIndex = step;
    KluvUI::UISwitchChild* pages = grid.Get();
    switch (step) {
        case 0:
            if (pages) pages->SetIndex(0);
            break;
        case 1:
            if (pages) pages->SetIndex(1);
            FollowTargets();
            break;
        case 2:
            // Runs before the page changes, so a failed refresh hides the window without first
            // switching to an option page that has nothing in it.
            if (!RefreshList(withdrawalInfoResponseData1, 0)) {
                // Nothing to point at: a page without an option would only block the screen.
                Hide();
                return;
            }
            if (pages) pages->SetIndex(2);
            // Sets the starting state again, as an earlier run may have left the button showing.
            // It must come before the grey check, because ClickOItem reverses both settings.
            SetActive(finger_RBWithdraw.Get(), true);
            SetActive(withdrawBtn.Get(), false);
            // A grey option cannot be tapped: its button comes at once, and tells why.
            if (goCur && goCur->IsGray()) ClickOItem();
            // Places the copies at once instead of leaving them at their old position until the
            // next LateUpdate.
            FollowTargets();
            break;
        default:
            break;
    }
}

void UIGuideTutorial::ShowMask(bool isshow, bool isOnly) {
    SetActive(mask.Get(), isshow);
    GetNode()->SetAsLastSibling();
    // Going to step 0 also sets gridIndex to 0, which stops FollowTargets from moving the pointers
    // of the other pages.
    if (isOnly) DoGuideAni(0);
}

bool UIGuideTutorial::RefreshList(const std::optional<WithdrawalInfoResponseData>& answer, int index) {
    engine::Log::Info("yindao ");
    // A negative index is turned away before the casts below, where -1 would become a huge
    // unsigned number.
    if (index < 0 || !answer || answer->data.paymentProviders.empty()) return false;
    const PaymentProviderItem* item = FirstItem(answer, static_cast<size_t>(index));
    if (!item) return false;
    const PaymentProviders& provider = answer->data.paymentProviders[static_cast<size_t>(index)];
    engine::Log::Info("yindao {}", ClipBackendText(provider.name, kNameLimit));
    UIWithdrawCashItem* cell = goCur.Get();
    if (!cell) return false;
    cell->Init(provider, *item);
    // Clears the tick a previous use may have left, without telling the toggle's listeners, so
    // filling the cell does not pass for a tap.
    if (engine::Toggle* toggle = cell->Toggle()) toggle->SetIsOnWithoutNotify(false);
    return true;
}

void UIGuideTutorial::ClickRBWithDraw() {
    // The walk-through steps aside while the screen loads; the screen's list brings it back at the
    // option step. Should the screen's answer fail, nothing is left covering the game.
    Hide();
    UIManager* windows = UIManager::Instance();
    if (UIRBWithdrawCash* cash = windows ? windows->GetWindow<UIRBWithdrawCash>(true) : nullptr)
        cash->Open({}, {});
}

// Reached by tapping the option, and directly from DoGuideAni when the option is grey.
void UIGuideTutorial::ClickOItem() {
    SetActive(finger_RBWithdraw.Get(), false);
    SetActive(withdrawBtn.Get(), true);
}

void UIGuideTutorial::BtnWithdrawCash() {
    const std::optional<WithdrawalInfoResponseData>& answer = withdrawalInfoResponseData1;
    // Takes provider 0, the same one step 2 shows. A non-null item also proves that the answer
    // holds a value and has a first provider, which the lines below rely on without checking
    // again.
    const PaymentProviderItem* item = FirstItem(answer);
    if (!item) {
        Hide();
        return;
    }
    const WithdrawalInfoData& data = answer->data;
    // Used-up tries are checked before the balance, so an option with no tries left gives the
    // count message even when the money would suffice. With tries left, a balance of 5 against an
    // amount of 5 opens the form, while 4.99 gives the coins message.
    if (item->remainTimes <= 0) {
        Toast("withdraw_count");
    } else if (data.udAmount >= item->amount) {
        const std::string coins = std::to_string(data.udCoin);
        const std::string money = CashAmountText(data.currencyCode, data.udAmount);
        if (engine::TextLabel* label = rnBalanceCoin.Get()) label->SetText(coins);
        if (engine::TextLabel* label = rnBalanceMoney.Get()) label->SetText(money);
        UIManager* windows = UIManager::Instance();
        if (UIRBWithdraw* form = windows ? windows->OpenWindow<UIRBWithdraw>(true) : nullptr)
            form->Init(money, coins, data.paymentProviders[0], *item, data.countryCode, 0);
    } else {
        Toast("no_coins");
    }
    // Reached after either toast as well as after the form, so a refused cash-out also completes
    // the tutorial.
    OSDataManager::I().SetIsTutorial_WithDraw(true);
    Hide();
}

// Leaves gridIndex and the copied answer as they are; the next Open sets both anew.
void UIGuideTutorial::Hide() { GetNode()->SetActive(false); }

void UIGuideTutorial::LateUpdate() { FollowTargets(); }

void UIGuideTutorial::FollowTargets() {
    if (!engine::Engine::Exists() || (gridIndex != 1 && gridIndex != 2)) return;
    const engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // The screen may be scaled to fit a short display; the copies take the scale of what they cover.
    auto follow = [](engine::Node* pointer, const engine::Node* target) {
        // A target that is missing or hidden leaves the pointer where it last stood.
        if (!pointer || !target || !target->ActiveInHierarchy()) return;
        pointer->SetPosition(target->Position());
        const engine::Node* parent = pointer->Parent();
        const float own = parent ? parent->LossyScale().x : 1.f;
        const float wanted = target->LossyScale().x;
        // The local scale is the target's world scale divided by that of the pointer's parent: 0.8
        // under a parent at 0.5 gives 1.6, which shows as 0.8 again. The checks keep a zero scale
        // out of the division, and an unchanged scale is not written again. Only x is read, so
        // scaling is taken as uniform.
        if (own > 0 && wanted > 0 && pointer->LocalScale().x != wanted / own)
            pointer->SetLocalScale(glm::vec3(wanted / own));
    };
    if (gridIndex == 1) {
        // Looked up on each call instead of being kept, so a widget that appears or is replaced
        // later is still found.
        auto* widget = scenes.FindObjectOfType<UISDKRpInfoRoot>();
        follow(finger_Widget.Get(), widget ? widget->GetNode()->FindDeep("btnWithdraw") : nullptr);
        return;
    }
    // The pointers stay put until the withdrawal screen exists. The option is found by its place
    // as first child and the button by its node name, so reordering the list or renaming the
    // button breaks the match.
    auto* body = scenes.FindObjectOfType<UIWithdrawCashRootWithItems>();
    if (!body) return;
    engine::Node* options = body->goContent_trans.Get();
    follow(trsOptionFocus.Get(), options && options->ChildCount() > 0 ? options->Children()[0] : nullptr);
    follow(trsWithdrawFocus.Get(), body->GetNode()->FindDeep("btnWithdrawCash"));
}

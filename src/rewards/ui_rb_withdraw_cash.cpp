#include "rewards/ui_rb_withdraw_cash.h"

#include <algorithm>

#include "app/ui_manager.h"
#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "rewards/ui_withdraw_cash_root_with_items.h"
#include "rewards/ui_withdraw_record.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

void UIRBWithdrawCash::Describe(engine::TypeInfo<UIRBWithdrawCash>& type) {
    type.Field("uIWithdrawCashRootWithItems", &UIRBWithdrawCash::uIWithdrawCashRootWithItems)
        .Field("trsFit", &UIRBWithdrawCash::trsFit)
        .Field("fitHeight", &UIRBWithdrawCash::fitHeight)
        .Method("OnBtnClick", &UIRBWithdrawCash::OnBtnClick)
        .Method("Close", &UIRBWithdrawCash::Close)
        .Method("ChangeCountryRefresh", &UIRBWithdrawCash::ChangeCountryRefresh);
}

void UIRBWithdrawCash::Wake() {
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UIRBWithdrawCash::OnEnable() {
    GlobalEvent::AddListener(OSEvents::ChangeCountryRefresh, this, &UIRBWithdrawCash::ChangeCountryRefresh);
}

void UIRBWithdrawCash::OnDisable() {
    GlobalEvent::RemoveListener(OSEvents::ChangeCountryRefresh, this,
                                &UIRBWithdrawCash::ChangeCountryRefresh);
}

void UIRBWithdrawCash::LateUpdate() {
    engine::Node* fit = trsFit.Get();
    const engine::RectTransform* rect = GetNode()->Rect();
    if (!fit || !rect || !(fitHeight > 0)) return;
    const float height = rect->Size().y;
    const float scale = height > 0 ? std::min(1.f, height / fitHeight) : 1.f;
    if (fit->LocalScale().x != scale) fit->SetLocalScale(glm::vec3(scale));
}

void UIRBWithdrawCash::Open(std::function<void()> func, std::function<void()> action) {
    isStartPopAnimate = true;
    if (engine::Engine::Exists()) {
        if (engine::PreferenceStore* prefs = engine::Engine::Current().Prefs()) {
            // Written with the rest of the frame at its end: committing here would put part of
            // the frame on disk, and a crash before the frame's end would leave it there.
            if (prefs->GetInt(kTipPreference, 0) == 0) prefs->SetInt(kTipPreference, 1);
        }
    }
    m_func = std::move(func);
    action1 = std::move(action);
    if (closing_) {
        // Reopened during its pop-out: that exit must not hide the new opening.
        engine::tween::Kill(GetNode());
        closing_ = false;
    }
    ++opening_;
    GetNode()->SetAsLastSibling();
    // Opened shown (the host, the walk-through): it enters now, so that a window that last left
    // faded out and refusing taps is usable even if the fetch fails. Opened hidden, it waits.
    if (GetNode()->ActiveInHierarchy())
        if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    if (UIWithdrawCashRootWithItems* body = uIWithdrawCashRootWithItems.Get()) body->Open(true);
    RefreshData().Forget("cash-out refresh");
}

void UIRBWithdrawCash::ChangeCountryRefresh() {
    if (closing_) return;
    RefreshData().Forget("cash-out refresh");
}

engine::Task<void> UIRBWithdrawCash::RefreshData() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) co_return;
    const int opening = opening_;
    const int request = ++request_;
    manager->OpenLoading();
    ++inFlight_;
    // An answer that cannot be read counts as none: the overlay and the count of calls on their
    // way must not be left standing.
    std::optional<WithdrawalInfoResponseData> answer =
        co_await GuardedCall(manager->Http().WithdrawalInfo(), "withdrawal info");
    --inFlight_;
    manager = OSGameManager::I();
    if (!manager) co_return;
    const bool current = opening == opening_ && request == request_ && !closing_;
    if (!current) {
        // Result codes still count, but nothing of this answer is drawn or toasted. A newer request
        // still waits under the overlay that this answer has just closed.
        manager->HandlePublicResponse(answer, false);
        if (inFlight_ > 0) manager->OpenLoading();
        engine::Log::Info("UIRBWithdrawCash: an earlier request's answer is dropped");
        co_return;
    }
    if (!manager->HandlePublicResponse(answer, true)) co_return;
    if (UIWithdrawCashRootWithItems* body = uIWithdrawCashRootWithItems.Get()) {
        body->RefreshBalance(answer);
        body->RefreshList(answer, 0);
    }
    if (action1) action1();
    if (isStartPopAnimate) {
        isStartPopAnimate = false;
        GetNode()->SetActive(true);
        if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    }
}

void UIRBWithdrawCash::Close() {
    if (closing_) return;
    closing_ = true;
    // Whatever is still on its way belongs to this opening and must not show the window again.
    ++opening_;
    isStartPopAnimate = false;
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) {
        engine::Ref<UIRBWithdrawCash> self(this);
        pop->PopEnd([self] {
            if (UIRBWithdrawCash* window = self.Get()) window->closing_ = false;
        });
    } else {
        GetNode()->SetActive(false);
        closing_ = false;
    }
    if (std::function<void()> func = std::exchange(m_func, nullptr)) func();
}

void UIRBWithdrawCash::OnBtnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode()->Name();
    if (name == "BtnClose") {
        if (closing_) return;
        Close();
        GlobalEvent::Dispatcher(OSEvents::OnFreshRealMoneyNum);
    } else if (name == "BtnRecord") {
        if (closing_) return;
        UIManager* manager = UIManager::Instance();
        if (UIWithdrawRecord* record = manager ? manager->OpenWindow<UIWithdrawRecord>(false) : nullptr)
            record->Init();
    }
}

glm::vec4 UIRBWithdrawCash::htmlToColor(std::string_view hex) {
    const glm::vec4 grey(0.705f, 0.705f, 0.705f, 1.f);
    if (hex.size() != 7 || hex[0] != '#') return grey;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    glm::vec4 colour(0, 0, 0, 1);
    for (int channel = 0; channel < 3; ++channel) {
        const int high = digit(hex[1 + 2 * channel]);
        const int low = digit(hex[2 + 2 * channel]);
        if (high < 0 || low < 0) return grey;
        colour[channel] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return colour;
}

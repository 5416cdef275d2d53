/*
 * Fills the list with one row per country and sends the chosen code to the backend on confirm. The
 * choice lives in curToChangeCountryCode: Init clears it or presets the current country, a row's
 * message replaces it, and confirm reads it after checking that its row is still on. An accepted
 * change posts the refresh event and closes the window; a refused one leaves it open, with its
 * task parked until the owner token expires.
 */
#include "rewards/ui_switch_regin.h"

#include <utility>

#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "engine/ui/toggle.h"
#include "rewards/switch_item.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/events/global_event.h"
#include "utils/i18n/i18n.h"

void UISwitchRegin::Describe(engine::TypeInfo<UISwitchRegin>& type) {
    type.Field("content", &UISwitchRegin::content)
        .Field("itemPre", &UISwitchRegin::itemPre)
        .Method("ReceiveMessage", &UISwitchRegin::ReceiveMessage)
        .Method("OnButtonClickConfirm", &UISwitchRegin::OnButtonClickConfirm)
        .Method("Close", &UISwitchRegin::Close);
}

void UISwitchRegin::Init(ChangeCountryListData list, std::string currentCountryCode) {
    GetNode()->SetAsLastSibling();
    changeCountryListData = std::move(list);
    curCountryCode = std::move(currentCountryCode);
    withdrawalInfoResponseDatas.clear();
    isOn = false;
    // A choice of an earlier opening is not sent again: only a row chosen now counts.
    curToChangeCountryCode.clear();
    cancellationToken1 = TaskOwner();

    engine::Node* rows = content.Get();
    const std::vector<ChangeCountryData>& countries = changeCountryListData.detail;
    if (rows && itemPre) {
        for (size_t i = 0; i < countries.size(); ++i) {
            // Rows are reused by position and cloned only where none exists yet. With 5 rows left
            // from an earlier opening, 7 countries add two clones, while 3 countries refill the
            // first three and the loop below hides the other two.
            engine::Node* row = rows->GetChild(i);
            if (!row) {
                row = engine::Clone(itemPre.Get(), rows);
                row->SetLocalScale({1.f, 1.f, 1.f});
                row->SetLocalPosition({1.f, 1.f, 1.f});
            }
            row->SetActive(true);
        }
    }

    GetNode()->SetActive(true);
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();

    if (!rows) return;
    engine::ToggleGroup* group = GetNode()->GetComponent<engine::ToggleGroup>();
    // Counted after the cloning, so it covers the new rows as well as the surplus ones that must
    // be hidden.
    const size_t count = rows->ChildCount();
    for (size_t i = 0; i < count; ++i) {
        engine::Node* row = rows->GetChild(i);
        if (i >= countries.size()) {
            row->SetActive(false);
            continue;
        }
        SwitchItem* item = row->GetComponent<SwitchItem>();
        if (!item) continue;
        item->Init(countries[i]);
        engine::Toggle* toggle = item->Toggle();
        if (!toggle) continue;
        if (group && toggle->Group() != group) toggle->SetGroup(group);
        // Every row starts off; only the current country's row is switched on below.
        toggle->SetIsOnWithoutNotify(false);
        // The flag lets only the first match be switched on, should the list hold the same code
        // twice. If the current country is not listed, the choice stays empty and confirm asks for
        // one.
        if (!isOn && countries[i].countryCode == curCountryCode) {
            // Stored here directly, so the preset choice does not depend on the toggle sending its
            // message.
            curToChangeCountryCode = countries[i].countryCode;
            isOn = true;
            toggle->SetIsOn(true);
        }
    }
}

void UISwitchRegin::ReceiveMessage(std::string countryCode) {
    curToChangeCountryCode = std::move(countryCode);
}

// Checks the stored code against the rows, since switching a row off does not clear the code.
// Hidden rows are skipped because they may still carry a country of an earlier, longer list. The
// first shown match decides, and a row without a toggle counts as on.
bool UISwitchRegin::ChosenRowOn() const {
    engine::Node* rows = content.Get();
    if (!rows || curToChangeCountryCode.empty()) return false;
    for (engine::Node* row : rows->Children()) {
        if (!row->ActiveSelf()) continue;
        SwitchItem* item = row->GetComponent<SwitchItem>();
        if (!item || item->countryCode != curToChangeCountryCode) continue;
        engine::Toggle* toggle = item->Toggle();
        return !toggle || toggle->IsOn();
    }
    return false;
}

void UISwitchRegin::OnButtonClickConfirm() {
    // A row tapped off again is no choice either.
    if (!ChosenRowOn()) {
        if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I())
            tips->ShowMsg(KluvUtils::I18n::I18N::I().GetValue(kPickFirstKey));
        return;
    }
    // One change at a time: a second press while the first waits for its answer does nothing.
    if (changing_) return;
    HttpChangeCountry(cancellationToken1, true).Forget("region change");
}

engine::Task<> UISwitchRegin::HttpChangeCountry(engine::OwnerToken token, bool isClose) {
    OSGameManager* manager = OSGameManager::I();
    // These exits come before the flag is set; leaving after it would keep the confirm button
    // blocked.
    if (!manager || curToChangeCountryCode.empty()) co_return;
    changing_ = true;
    manager->OpenLoading();
    ChangeCountryRequestData request;
    // The code is copied into the request, so a row tapped during the wait does not alter what was
    // sent.
    request.countryCode = curToChangeCountryCode;
    // An answer that cannot be read counts as a refusal, so the confirm button works again.
    std::optional<ChangeCountryResponseData> answer =
        co_await GuardedCall(manager->Http().ChangeCountry(std::move(request)), "region change");
    // Cleared before the answer is judged, because the refused path below stays suspended until
    // the window goes and would otherwise block every further confirm.
    changing_ = false;
    // The manager may have gone with its scene while the answer was on its way.
    manager = OSGameManager::I();
    const bool accepted = manager && manager->HandlePublicResponse(answer, true);
    if (accepted) {
        if (isClose) {
            // Posted only after acceptance, so listeners that reload do so once the backend has
            // taken the new country.
            KluvEvents::GlobalEvent::Dispatcher(kRefreshEvent);
            Close();
        }
        co_return;
    }
    engine::Log::Info("取消");
    // The window stays open for another choice; this waits only until the window goes.
    co_await engine::WaitUntil([token] { return token.expired(); });
}

void UISwitchRegin::Close() {
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>())
        pop->PopEnd();
    else
        GetNode()->SetActive(false);
}

engine::Task<> UISwitchRegin::GetWithdrawalInfoResponseData(engine::OwnerToken token) {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) co_return;
    std::optional<WithdrawalInfoResponseData> answer =
        co_await GuardedCall(manager->Http().WithdrawalInfo(), "withdrawal info");
    manager = OSGameManager::I();
    if (manager && manager->HandlePublicResponse(answer, true)) {
        // Reading the answer relies on HandlePublicResponse returning false for an empty one.
        // Entries pile up over repeated calls until Init clears the list.
        withdrawalInfoResponseDatas.push_back(std::move(*answer));
        engine::Log::Info("withdrawal infos {}", withdrawalInfoResponseDatas.size());
        co_return;
    }
    // After a failure the task does not finish until the token expires, so a caller awaiting it is
    // held that long too.
    co_await engine::WaitUntil([token] { return token.expired(); });
}

#pragma once
// The region window: one row per country the backend offers (flag, name and code, the logos of its
// payment providers). The player picks a row and confirms; after the backend accepts the change the
// window posts "ChangeCountryRefresh" so the cash-out screen reloads, and closes.
//
// Template rewards/ui_switch_regin: root "UISwitchRegin" carries UISwitchRegin, UIPopAnimate and a
// ToggleGroup the rows join; the rows are cloned from `itemPre` (rewards/parts/switch_item) under
// `content`, the scroll list's content.
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/country_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"

class UISwitchRegin : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISwitchRegin";
    /// Posted after the backend took a new country.
    static constexpr const char* kRefreshEvent = "ChangeCountryRefresh";
    /// The toast of a confirm before any row was chosen.
    static constexpr const char* kPickFirstKey = "region_pick_first";

    engine::Ref<engine::Node> content;
    engine::Ref<engine::Node> itemPre;

    ChangeCountryListData changeCountryListData;
    std::string curCountryCode;
    /// What confirm sends; chosen anew in every opening.
    std::string curToChangeCountryCode;
    /// The current country's row was switched on in this opening.
    bool isOn = false;
    /// Expires when the window goes.
    engine::OwnerToken cancellationToken1;
    std::vector<WithdrawalInfoResponseData> withdrawalInfoResponseDatas;

    /// Opens the window on `list`, with the row of `currentCountryCode` chosen when it is listed.
    void Init(ChangeCountryListData list, std::string currentCountryCode);
    /// The message of a row: the player chose `countryCode`.
    void ReceiveMessage(std::string countryCode);
    /// Bound to the confirm button; refused with a toast until a row is chosen.
    void OnButtonClickConfirm();
    engine::Task<> HttpChangeCountry(engine::OwnerToken token, bool isClose);
    void Close();
    /// Fetches the withdrawal info into `withdrawalInfoResponseDatas`; nothing calls it.
    engine::Task<> GetWithdrawalInfoResponseData(engine::OwnerToken token);
    /// A change request is waiting for its answer.
    bool IsChanging() const { return changing_; }

    static void Describe(engine::TypeInfo<UISwitchRegin>& type);

private:
    /// The row of `curToChangeCountryCode` is shown and switched on.
    bool ChosenRowOn() const;

    bool changing_ = false;
};

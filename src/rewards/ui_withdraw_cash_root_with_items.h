#pragma once
// The body of the cash-out window: balances, national flag, one tab per payment provider, one
// option cell per amount option of the chosen provider, the amount area and the withdraw check.
// Every text that comes from the backend is drawn as plain text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "backend/records/country_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/ui_switch_child.h"

class UIWithdrawCashItem;

class UIWithdrawCashRootWithItems : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIWithdrawCashRootWithItems";

    engine::Ref<engine::TextLabel> rnBalanceCoin;
    engine::Ref<engine::TextLabel> rnBalanceMoney;
    engine::Ref<engine::TextLabel> udAvailableAmount;
    engine::Ref<engine::TextLabel> udPendingAmount;
    engine::Ref<engine::TextLabel> switchCity;
    engine::Ref<engine::TextLabel> curAmount;
    engine::Ref<engine::Node> goBalanceRoot;
    engine::Ref<engine::Node> goContent;
    engine::Ref<engine::Node> goContent_trans;
    engine::Ref<engine::Node> countryGroup;
    /// Templates of an option cell and of a provider tab; hidden, cloned under their parents.
    engine::Ref<engine::Node> goItem;
    engine::Ref<engine::Node> goCountryItem;
    engine::Ref<engine::UiImage> iconCountry;
    /// 0 shows the custom-amount entry, 1 the fixed-amount label.
    engine::Ref<KluvUI::UISwitchChild> uISwitchChild;
    engine::Ref<engine::InputField> customWithdrawalAmountInput;
    std::optional<WithdrawalInfoResponseData> withdrawalInfoResponseData1;
    int curTabIndex = 0;

    static void Describe(engine::TypeInfo<UIWithdrawCashRootWithItems>& type);

    /// True shows the body with its balance and option areas hidden until data arrives.
    void Open(bool isOpen);
    void RefreshBalance(const std::optional<WithdrawalInfoResponseData>& answer);
    void RefreshList(const std::optional<WithdrawalInfoResponseData>& answer, int index);
    /// Upward message of a provider tab.
    void ReceiveMessageRefreshList(int index);

    /// The first visible option cell whose toggle is on, or null.
    UIWithdrawCashItem* GetSelectItem() const;
    const PaymentProviders* GetSelectWithDrawPaymentProvidersData() const;
    const PaymentProviderItem* GetSelectWithDrawPaymentProviderItemData() const;

    void ToggleChange();
    /// "btnWithdrawCash" checks and opens the form. The layout also holds an ad button and a help
    /// button for offers the screen does not make yet: both are hidden and their taps do nothing.
    void OnBtnClick(engine::Button* button);
    void BtnWithdrawCash();
    void BtnAd() {}
    void OnButtonClickSwitch();
    engine::Task<void> GetChangeCountryList();
    /// The background fetch of the country list and its flags and logos.
    static engine::Task<void> AdvanceGetChangeCountryList();

private:
    void Start() override;
    void ShowFlag(const WithdrawalInfoData& data);
    std::string CurrentCountryCode() const;

    // The flag's box in the template; a downloaded flag is shown at its own size within it.
    std::optional<glm::vec2> flagBox_;
    // The region button's own country-list request is on its way.
    bool fetchingCountries_ = false;
};

// Texts of the cash-out screen.

/// Longest backend name and code drawn; longer ones end in an ellipsis.
inline constexpr size_t kNameLimit = 32;
inline constexpr size_t kCodeLimit = 8;
inline constexpr const char* kAmountWholeKey = "cashout_amount_whole";
inline constexpr const char* kAmountRangeKey = "cashout_amount_range";

/// At most `limit` characters of a text from the backend, the last one an ellipsis when cut; line
/// breaks and tabs become blanks.
std::string ClipBackendText(std::string_view text, size_t limit);
/// "<currency> <amount>", the amount in its shortest float form.
std::string CashAmountText(std::string_view currencyCode, float amount);

enum class CustomAmountFault { None, NotWhole, OutOfRange };
struct CustomAmountCheck {
    CustomAmountFault fault = CustomAmountFault::None;
    int amount = 0;
};
/// A typed amount must be a whole number from 1 up to the balance.
CustomAmountCheck CheckCustomAmount(std::string_view text, float balance);

/// Makes the image its sprite's size, shrunk to fit `box` when larger, keeping its shape.
void FitNativeSize(engine::UiImage& image, glm::vec2 box);

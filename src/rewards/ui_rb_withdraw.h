#pragma once
// The cash-out form: it asks for the payee data one payment provider needs (account, full name,
// identity document) and sends one order for one amount option. Which rows show follows the
// provider's input description; the order carries only what the shown rows hold when it is sent.
#include <string>
#include <string_view>

#include "backend/records/withdrawal_info_records.h"
#include "backend/records/withdrawal_order_records.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/ui_switch_child.h"

class UIRBWithdraw : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIRBWithdraw";
    /// Rows of `accountTypeRoot`, in child order: four account inputs by input type, then the
    /// full name, the document type and the document id.
    static constexpr int kRowFullName = 4;
    static constexpr int kRowDocumentType = 5;
    static constexpr int kRowDocumentId = 6;
    /// Seconds the loading overlay stays up when earning is off, before the failure toast.
    static constexpr float kOffDelayMin = 2.f;
    static constexpr float kOffDelayMax = 5.f;

    engine::Ref<engine::Node> accountTypeRoot;
    engine::Ref<engine::InputField> fullName;
    /// The document-id row; its children are one id input per input type.
    engine::Ref<KluvUI::UISwitchChild> uISwitchChild;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::TextLabel> rnBalanceMoney;
    engine::Ref<engine::TextLabel> rnBalanceCoin;
    engine::Ref<engine::TextLabel> payName;
    engine::Ref<engine::TextLabel> phoneNum;
    engine::Ref<engine::UiImage> icon;

    PaymentProviders paymentProviders;
    PaymentProviderItem paymentProviderItem;
    /// The amount the player typed for an option of their own amount, else 0.
    int customAmount = 0;
    std::string accountNoStr;
    std::string documentType;
    std::string documentId;
    /// The account row in use.
    int m_inputTypeNum = 0;

    static void Describe(engine::TypeInfo<UIRBWithdraw>& type);

    /// Called by the cash-out screen on the window it just opened shown.
    void Init(std::string balanceMoney, std::string balanceCoin, PaymentProviders provider,
              PaymentProviderItem item, std::string countryCode, int customAmount);
    /// The send button. Refused while an order is on its way or the form is closing.
    void OnButtonClickWithdrawal();
    /// Plays the exit; `isTrue` (only after a successful order) then shows what follows an order.
    void Close(bool isTrue);
    void CloseButton() { Close(false); }
    void BtnWithdrawalRecord();
    /// The document choice changed.
    void GetRequestValue();

    void RefreshIcon(const std::string& countryCode);
    void HideNode();
    void ShowInputType();
    void ShowAccountNoType();
    void ShowFullName();
    void ShowDocument();
    void SetDropDown();
    void RefreshPhoneNum();
    /// Collects the shown inputs; false when a required one is empty.
    bool CheckInputText();
    /// The row index of an input type; an unknown type is the plain text row.
    static int GetInputTypeNum(std::string_view inputType);
    /// The prefix shown before a phone number for a currency, or empty when none is known.
    static std::string_view PhonePrefix(std::string_view currencyCode);

    /// The order as the shown inputs make it now.
    WithdrawalRequestData BuildRequest() const;
    bool IsPending() const { return pending_; }

    engine::Task<void> Withdrawal();
    engine::Task<void> DelayTime();

private:
    void Wake() override;
    engine::Node* Row(int index) const;
    engine::InputField* InputOf(engine::Node* row) const;
    void SetRowLabel(engine::Node* row, const std::string& text);
    void ClearInputs();
    void AfterSuccess();

    bool pending_ = false;
    bool closing_ = false;
    // A successful order asked for the follow-up windows once the exit ends.
    bool followUp_ = false;
    // Counts the openings, so that a logo arriving late shows only on the opening that asked.
    int opening_ = 0;
    std::string templatePrefix_;
    // The logo frame's size in the template; a larger logo is scaled into it.
    float logoBox_ = 0;
};

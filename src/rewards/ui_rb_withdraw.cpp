#include "rewards/ui_rb_withdraw.h"

#include <algorithm>
#include <memory>

#include "app/ui_manager.h"
#include "backend/analytics_manager.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/records/wire_json.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "rewards/ui_pop_withdraw_referral.h"
#include "rewards/ui_sdk_ad_loading_tip.h"
#include "rewards/ui_withdraw_record.h"
#include "rewards/ui_withdraw_success.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/string_tool.h"

namespace {

constexpr const char* kVerifyKey = "verify_your_account";
constexpr const char* kSuccessKey = "Withdrawal_successful";
constexpr const char* kUnavailableKey = "adErr";
// The one toast that is not translated.
constexpr const char* kFailText = "Withdrawal fail";
// Labels for rows whose provider sent no caption of its own.
constexpr const char* kAccountLabelKey = "form_account";
constexpr const char* kFullNameLabelKey = "form_full_name";
constexpr const char* kDocumentIdLabelKey = "form_document_id";

void Toast(const std::string& text) {
    if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I()) tips->ShowMsg(text);
}

std::string Word(const char* key) { return KluvUtils::I18n::I18N::I().GetValue(key); }

bool Shown(const engine::Node* node) { return node && node->ActiveSelf(); }

void SetActive(engine::Node* node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

// Backend captions are cut to what a row can show.
constexpr int kCaptionLimit = 60;
constexpr int kNameLimit = 40;

std::string Clip(const std::string& text, int limit) { return KluvUtils::StringTool::CapLength(text, limit); }

// Spaces alone are no account number or name.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The logo's own size, scaled down evenly when it would outgrow its frame.
void ShowLogo(engine::UiImage* image, const engine::Sprite& logo, float largest) {
    SetActive(image->GetNode(), true);
    image->SetSprite(std::make_shared<const engine::Sprite>(logo));
    image->SetNativeSize();
    engine::RectTransform& rect = image->GetNode()->EnsureRect();
    const glm::vec2 size = rect.SizeDelta();
    const float longest = std::max(size.x, size.y);
    if (largest > 0 && longest > largest) rect.SetSizeDelta(size * (largest / longest));
}

int NextLevel() {
    engine::PreferenceStore* prefs = engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr;
    return prefs ? prefs->GetInt("next_level", 0) : 0;
}

}  // namespace

void UIRBWithdraw::Describe(engine::TypeInfo<UIRBWithdraw>& type) {
    type.Field("accountTypeRoot", &UIRBWithdraw::accountTypeRoot)
        .Field("fullName", &UIRBWithdraw::fullName)
        .Field("uISwitchChild", &UIRBWithdraw::uISwitchChild)
        .Field("dropdown", &UIRBWithdraw::dropdown)
        .Field("rnBalanceMoney", &UIRBWithdraw::rnBalanceMoney)
        .Field("rnBalanceCoin", &UIRBWithdraw::rnBalanceCoin)
        .Field("payName", &UIRBWithdraw::payName)
        .Field("phoneNum", &UIRBWithdraw::phoneNum)
        .Field("icon", &UIRBWithdraw::icon)
        .Method("OnButtonClickWithdrawal", &UIRBWithdraw::OnButtonClickWithdrawal)
        .Method("CloseButton", &UIRBWithdraw::CloseButton)
        .Method("BtnWithdrawalRecord", &UIRBWithdraw::BtnWithdrawalRecord)
        .Method("GetRequestValue", &UIRBWithdraw::GetRequestValue);
}

void UIRBWithdraw::Wake() {
    if (engine::TextLabel* label = phoneNum.Get()) templatePrefix_ = label->Text();
    if (engine::UiImage* image = icon.Get()) {
        const glm::vec2 size = image->GetNode()->EnsureRect().SizeDelta();
        logoBox_ = std::max(size.x, size.y);
    }
}

int UIRBWithdraw::GetInputTypeNum(std::string_view inputType) {
    if (inputType == "PHONE_NUMBER") return 1;
    if (inputType == "EMAIL") return 2;
    if (inputType == "NUMBER") return 3;
    return 0;
}

std::string_view UIRBWithdraw::PhonePrefix(std::string_view currencyCode) {
    if (currencyCode == "RUB") return "+7";
    if (currencyCode == "IDR") return "+62";
    if (currencyCode == "BRL") return "+55";
    return {};
}

engine::Node* UIRBWithdraw::Row(int index) const {
    engine::Node* root = accountTypeRoot.Get();
    return root && index >= 0 ? root->GetChild(static_cast<size_t>(index)) : nullptr;
}

engine::InputField* UIRBWithdraw::InputOf(engine::Node* row) const {
    return row ? row->GetComponentInChildren<engine::InputField>(true) : nullptr;
}

void UIRBWithdraw::SetRowLabel(engine::Node* row, const std::string& text) {
    engine::Node* first = row ? row->GetChild(0) : nullptr;
    if (auto* label = first ? first->GetComponent<engine::TextLabel>() : nullptr) label->SetText(text);
}

void UIRBWithdraw::Init(std::string balanceMoney, std::string balanceCoin, PaymentProviders provider,
                        PaymentProviderItem item, std::string countryCode, int amount) {
    if (closing_) {
        // Reopened during the exit: that exit never finishes.
        engine::tween::Kill(GetNode());
        closing_ = false;
    }
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    GetNode()->SetAsLastSibling();
    ++opening_;

    if (engine::TextLabel* label = rnBalanceMoney.Get()) label->SetText(std::move(balanceMoney));
    if (engine::TextLabel* label = rnBalanceCoin.Get()) label->SetText(std::move(balanceCoin));
    paymentProviderItem = std::move(item);
    paymentProviders = std::move(provider);
    RefreshIcon(countryCode);
    if (engine::TextLabel* label = payName.Get()) label->SetText(Clip(paymentProviders.name, kNameLimit));
    customAmount = amount;

    ClearInputs();
    HideNode();
    ShowInputType();
    RefreshPhoneNum();
}

void UIRBWithdraw::ClearInputs() {
    // The form is shared by every provider: nothing typed for one may travel with another's order.
    accountNoStr.clear();
    documentType.clear();
    documentId.clear();
    m_inputTypeNum = 0;
    if (engine::Node* root = accountTypeRoot.Get())
        for (engine::InputField* input : root->GetComponentsInChildren<engine::InputField>(true))
            input->SetTextWithoutNotify("");
    if (engine::Dropdown* choice = dropdown.Get()) {
        choice->ClearOptions();
        choice->SetValueWithoutNotify(0);
    }
}

void UIRBWithdraw::RefreshIcon(const std::string& countryCode) {
    engine::UiImage* image = icon.Get();
    if (!image) return;
    OSGameManager* manager = OSGameManager::I();
    const std::string logoUrl = paymentProviders.logoUrl;
    const engine::Sprite* logo = nullptr;
    if (manager)
        if (auto held = manager->spList.find(countryCode); held != manager->spList.end())
            logo = held->second.FindLogo(logoUrl);
    if (logo) {
        ShowLogo(image, *logo, logoBox_);
        return;
    }
    // Another provider's logo would mislead; none shows until this one's own has come.
    SetActive(image->GetNode(), false);
    if (!manager || logoUrl.empty()) return;
    engine::Ref<UIRBWithdraw> self(this);
    const int opening = opening_;
    manager
        ->StartLoadCountryIconPay(logoUrl, countryCode,
                                  [self, opening](bool ok, const engine::Sprite* sprite) {
                                      UIRBWithdraw* form = self.Get();
                                      if (!ok || !sprite || !form || form->opening_ != opening) return;
                                      if (engine::UiImage* target = form->icon.Get())
                                          ShowLogo(target, *sprite, form->logoBox_);
                                  })
        .Forget("provider logo");
}

void UIRBWithdraw::HideNode() {
    if (engine::Node* root = accountTypeRoot.Get())
        for (engine::Node* row : root->Children()) SetActive(row, false);
}

void UIRBWithdraw::ShowInputType() {
    ShowAccountNoType();
    ShowFullName();
    ShowDocument();
}

void UIRBWithdraw::ShowAccountNoType() {
    // The description names the inputs and their captions, nothing the player typed.
    engine::Log::Info("inputParams {}", wire::Write(paymentProviders.inputParams));
    const AccountNo& account = paymentProviders.inputParams.accountNo;
    m_inputTypeNum = GetInputTypeNum(account.inputType);
    engine::Node* row = Row(m_inputTypeNum);
    // A provider that describes no account still gets a plain text input with a caption of ours.
    SetRowLabel(
        row, account.displayText.empty() ? Word(kAccountLabelKey) : Clip(account.displayText, kCaptionLimit));
    SetActive(row, true);
}

void UIRBWithdraw::ShowFullName() {
    const FullName& name = paymentProviders.inputParams.fullName;
    if (name.require != "t") return;
    engine::Node* row = Row(kRowFullName);
    SetRowLabel(row,
                name.displayText.empty() ? Word(kFullNameLabelKey) : Clip(name.displayText, kCaptionLimit));
    SetActive(row, true);
}

void UIRBWithdraw::ShowDocument() {
    const Document& document = paymentProviders.inputParams.document;
    if (document.require != "t") return;
    if (KluvUI::UISwitchChild* ids = uISwitchChild.Get()) {
        ids->SetIndex(GetInputTypeNum(document.documentId.inputType));
        const std::string& caption = document.documentId.displayText;
        SetRowLabel(ids->GetCurrentChild(),
                    caption.empty() ? Word(kDocumentIdLabelKey) : Clip(caption, kCaptionLimit));
        SetActive(Row(kRowDocumentId), true);
    }
    if (!document.documentType.empty()) {
        SetDropDown();
        SetActive(Row(kRowDocumentType), true);
    }
}

void UIRBWithdraw::SetDropDown() {
    const std::vector<DocumentType>& types = paymentProviders.inputParams.document.documentType;
    engine::Dropdown* choice = dropdown.Get();
    if (choice) {
        choice->ClearOptions();
        std::vector<std::string> names;
        names.reserve(types.size());
        for (const DocumentType& each : types) names.push_back(Clip(each.showName, kNameLimit));
        choice->AddOptions(names);
        choice->SetValueWithoutNotify(0);
        choice->RefreshShownValue();
    }
    documentType = types.empty() ? std::string() : types.front().requestValue;
}

void UIRBWithdraw::GetRequestValue() {
    const std::vector<DocumentType>& types = paymentProviders.inputParams.document.documentType;
    const engine::Dropdown* choice = dropdown.Get();
    const int chosen = choice ? choice->Value() : 0;
    documentType = chosen >= 0 && chosen < static_cast<int>(types.size())
                       ? types[static_cast<size_t>(chosen)].requestValue
                       : std::string();
}

void UIRBWithdraw::RefreshPhoneNum() {
    engine::TextLabel* label = phoneNum.Get();
    if (!label) return;
    const std::string_view prefix = PhonePrefix(paymentProviderItem.currencyCode);
    // A currency without a known prefix shows the template's own, not the last provider's.
    label->SetText(prefix.empty() ? templatePrefix_ : std::string(prefix));
}

bool UIRBWithdraw::CheckInputText() {
    KluvUI::UISwitchChild* ids = uISwitchChild.Get();
    const bool idShown = ids && Shown(ids->GetNode());
    engine::InputField* idInput = idShown ? InputOf(ids->GetCurrentChild()) : nullptr;
    documentId = idInput ? idInput->Text() : std::string();
    engine::InputField* account = InputOf(Row(m_inputTypeNum));
    accountNoStr = account ? account->Text() : std::string();
    // The type goes as the choice shows it now, also on a second try after an answer cleared it.
    if (Shown(Row(kRowDocumentType)))
        GetRequestValue();
    else
        documentType.clear();

    const engine::InputField* name = fullName.Get();
    if (Shown(Row(kRowFullName)) && (!name || Blank(name->Text()))) return false;
    if (idShown && Blank(documentId)) return false;
    return !Blank(accountNoStr);
}

WithdrawalRequestData UIRBWithdraw::BuildRequest() const {
    WithdrawalRequestData order;
    order.withdrawalType = paymentProviderItem.type;
    order.accountNo = accountNoStr;
    const engine::InputField* name = fullName.Get();
    // A hidden row sends nothing, whatever its field holds.
    if (name && Shown(Row(kRowFullName))) order.fullName = name->Text();
    order.documentType = documentType;
    order.documentId = documentId;
    order.customWithdrawalAmount = customAmount;
    order.paymentProviderId = paymentProviders.id;
    order.paymentProviderItemId = paymentProviderItem.id;
    return order;
}

void UIRBWithdraw::OnButtonClickWithdrawal() {
    // One order per press: a press while one is on its way, or while the form leaves, is dropped.
    if (pending_ || closing_) return;
    if (!CheckInputText()) {
        Toast(Word(kVerifyKey));
        return;
    }
    OSGameManager* manager = OSGameManager::I();
    pending_ = true;
    if (manager && manager->EarningSwitch()) {
        ASAD::ASAdBridge::GetQueryID("WITHDRAWAL");
        Withdrawal().Forget("cash-out order");
    } else {
        if (manager) manager->OpenLoading();
        DelayTime().Forget("cash-out unavailable");
    }
}

engine::Task<void> UIRBWithdraw::Withdrawal() {
    pending_ = true;
    OSGameManager* manager = OSGameManager::I();
    if (!manager) {
        pending_ = false;
        co_return;
    }
    const WithdrawalRequestData order = BuildRequest();
    const float dollars = static_cast<float>(paymentProviderItem.coin) / 1000000.f;
    manager->OpenLoading();
    std::optional<WithdrawalResponseData> answer =
        co_await GuardedCall(manager->Http().Withdrawal(order), "cash-out order");
    manager = OSGameManager::I();
    const bool accepted = manager && manager->HandlePublicResponse(answer, true);
    if (accepted) {
        Toast(Word(kSuccessKey));
        KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::ChangeCountryRefresh);
        if (GetNode()->ActiveInHierarchy())
            Close(true);
        else
            AfterSuccess();  // closed by the player while the order was on its way
        engine::Log::Info("提现金额换算成美元 {}", KluvUtils::StringTool::DefaultText(dollars));
        AnalyticsManager::I().TrackCashEvent(NextLevel(), dollars, true);
    } else {
        Toast(kFailText);
        AnalyticsManager::I().TrackCashEvent(NextLevel(), dollars, false);
        // Without an answer nobody knows whether the order went through: the balances are asked
        // for again, so the screen shows what the backend holds.
        if (!answer) KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::ChangeCountryRefresh);
    }
    accountNoStr.clear();
    documentId.clear();
    documentType.clear();
    pending_ = false;
}

engine::Task<void> UIRBWithdraw::DelayTime() {
    pending_ = true;
    const float wait = engine::Engine::Exists()
                           ? engine::Engine::Current().Random().Range(kOffDelayMin, kOffDelayMax)
                           : kOffDelayMin;
    co_await engine::Seconds(wait);
    if (UIManager* ui = UIManager::Instance(); ui && ui->IsWindowOpen<UISDKAdLoadingTip>())
        if (UISDKAdLoadingTip* loading = ui->OpenWindow<UISDKAdLoadingTip>()) loading->Close();
    Toast(Word(kUnavailableKey));
    pending_ = false;
}

void UIRBWithdraw::Close(bool isTrue) {
    if (isTrue) followUp_ = true;
    if (closing_) return;
    closing_ = true;
    engine::Ref<UIRBWithdraw> self(this);
    auto finished = [self] {
        UIRBWithdraw* form = self.Get();
        if (!form) return;
        form->closing_ = false;
        if (std::exchange(form->followUp_, false)) form->AfterSuccess();
    };
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) {
        pop->PopEnd(finished);
    } else {
        GetNode()->SetActive(false);
        finished();
    }
}

void UIRBWithdraw::AfterSuccess() {
    OSDataManager& store = OSDataManager::I();
    const int count = store.WithdrawalCount() + 1;
    UIManager* ui = UIManager::Instance();
    // Successful orders take turns: the success window, then a product offer.
    if (count % 2 == 1) {
        store.SetWithdrawalCount(1);
        if (ui)
            if (UIWithdrawSuccess* success = ui->OpenWindow<UIWithdrawSuccess>(true)) success->Init();
    } else {
        store.SetWithdrawalCount(0);
        if (ui)
            if (UIPopWithdrawReferral* offer = ui->OpenWindow<UIPopWithdrawReferral>(true))
                offer->Init().Forget("referral after cash-out");
    }
}

void UIRBWithdraw::BtnWithdrawalRecord() {
    if (UIManager* ui = UIManager::Instance())
        if (UIWithdrawRecord* records = ui->OpenWindow<UIWithdrawRecord>(false)) records->Init();
}

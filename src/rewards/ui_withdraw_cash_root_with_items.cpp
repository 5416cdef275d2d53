/*
 * Draws a withdrawal answer as balances, flag, provider tabs and option cells, and turns the
 * player's choice into an opened withdraw form. RefreshBalance stores the answer that tab changes,
 * the withdraw button and the flag callback read later, so it has to run before they are useful.
 * RefreshList fills pooled children, cloning templates only when there are too few. The chosen
 * option has no field of its own: it is found from the cells' toggles whenever it is needed.
 * Balances, codes, flags and the country list are also shared through OSDataManager and
 * OSGameManager.
 */
#include "rewards/ui_withdraw_cash_root_with_items.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "app/ui_manager.h"
#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/records/decimal_text.h"
#include "engine/platform/log.h"
#include "engine/scene/rect_transform.h"
#include "rewards/country_code.h"
#include "rewards/ui_guide_tutorial.h"
#include "rewards/ui_rb_withdraw.h"
#include "rewards/ui_switch_regin.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/string_tool.h"
#include "utils/tranform_extend.h"

namespace {

// Accepts null and skips the call when the node is already in the wanted state, so refreshes can
// use it freely without switching nodes again.
void SetActive(engine::Node* node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

void SetText(engine::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Toast(std::string_view key) {
    if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I()) tips->ShowMsg(KluvUtils::I18n::I18N::I().GetValue(key));
}

/// Child i of the parent, or a copy of the template made for it; shown.
engine::Node* CellAt(engine::Node* parent, engine::Node* cellTemplate, size_t i) {
    if (!parent) return nullptr;
    engine::Node* cell = nullptr;
    // Children left by an earlier refresh are reused by position. With 2 children and 5 entries,
    // cells 0 and 1 are reused and 2 to 4 are cloned, which relies on callers asking for indices
    // in rising order from zero.
    if (i < parent->ChildCount()) {
        cell = parent->Children()[i];
    } else if (cellTemplate) {
        cell = engine::Clone(cellTemplate, parent);
        cell->SetLocalScale(glm::vec3(1));
        cell->SetLocalPosition(glm::vec3(1));
    }
    // Both kinds of cell may be hidden here: a reused one by HideFrom, a fresh one because its
    // template is hidden.
    SetActive(cell, true);
    return cell;
}

/// Hides every child from `from` on; option cells are also switched off, so a hidden cell never
/// counts as the chosen one.
void HideFrom(engine::Node* parent, size_t from) {
    if (!parent) return;
    const std::vector<engine::Node*> children = parent->Children();
    for (size_t i = from; i < children.size(); ++i) {
        // Cleared without a notification, so no change handler runs while the list is only half
        // updated.
        if (auto* cell = children[i]->GetComponent<UIWithdrawCashItem>())
            if (engine::Toggle* toggle = cell->Toggle()) toggle->SetIsOnWithoutNotify(false);
        SetActive(children[i], false);
    }
}

// The pointer leads into the given optional, so it must not be kept past a reassignment of that
// answer.
const WithdrawalInfoData* DataOf(const std::optional<WithdrawalInfoResponseData>& answer) {
    return answer ? &answer->data : nullptr;
}

}  // namespace

// Counts UTF-8 characters rather than bytes, so a cut never splits a well-formed character. With a
// limit of 8, "ABCDEFGHIJ" becomes seven letters and the ellipsis, while a text of exactly eight
// letters comes back whole.
std::string ClipBackendText(std::string_view text, size_t limit) {
    std::string out;
    size_t characters = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length: 110 means two bytes, 1110
        // three, 11110 four. A stray continuation byte counts as one, so the loop moves forward on
        // malformed text too.
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
        // A sequence broken off at the end of the text is shortened to the bytes that are left,
        // which keeps the index within the text.
        if (i + length > text.size()) length = text.size() - i;
        // The last slot is decided before it is filled: it takes the ellipsis only if more text
        // follows the current character.
        if (characters + 1 == limit && i + length < text.size()) {
            out += "\u2026";
            return out;
        }
        // Reached only with a limit of zero, where the result is empty; other limits end at the
        // test above or at the end of the text.
        if (characters == limit) return out;
        if (lead == '\n' || lead == '\r' || lead == '\t')
            out += ' ';
        else
            out.append(text.substr(i, length));
        ++characters;
        i += length;
    }
    return out;
}

std::string CashAmountText(std::string_view currencyCode, float amount) {
    return ClipBackendText(currencyCode, kCodeLimit) + " " + KluvUtils::StringTool::DefaultText(amount);
}

// Text that does not parse as a whole number gives NotWhole; zero, negatives and anything above
// the balance or the int range give OutOfRange. With a balance of 12.5, 12 passes and 13 does not.
// The comparison is made in double because a float cannot hold every whole number in this range:
// 16777217 would round to 16777216 and pass against that balance.
CustomAmountCheck CheckCustomAmount(std::string_view text, float balance) {
    const std::optional<int64_t> whole = ParseWholeText(text);
    if (!whole) return {CustomAmountFault::NotWhole, 0};
    if (*whole <= 0 || *whole > std::numeric_limits<int>::max() ||
        static_cast<double>(*whole) > static_cast<double>(balance))
        return {CustomAmountFault::OutOfRange, 0};
    return {CustomAmountFault::None, static_cast<int>(*whole)};
}

void FitNativeSize(engine::UiImage& image, glm::vec2 box) {
    // Starting from the sprite's own size keeps repeated calls from shrinking an already shrunk
    // image further.
    image.SetNativeSize();
    engine::RectTransform& rect = image.GetNode()->EnsureRect();
    const glm::vec2 size = rect.SizeDelta();
    // An image without extent has no shape to keep, and the divisions below need sizes above zero.
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller of the two ratios wins, capped at 1 so that small images are not enlarged. A 240
    // by 120 sprite in a 120 by 80 box gets min(1, 0.5, 0.67) = 0.5 and ends as 120 by 60.
    const float scale = std::min({1.f, box.x / size.x, box.y / size.y});
    if (scale < 1.f) rect.SetSizeDelta(size * scale);
}

// Binds layout references and handlers by name. The stored answer, the flag box and the fetch
// marker are runtime state and stay unregistered.
void UIWithdrawCashRootWithItems::Describe(engine::TypeInfo<UIWithdrawCashRootWithItems>& type) {
    type.Field("rnBalanceCoin", &UIWithdrawCashRootWithItems::rnBalanceCoin)
        .Field("rnBalanceMoney", &UIWithdrawCashRootWithItems::rnBalanceMoney)
        .Field("udAvailableAmount", &UIWithdrawCashRootWithItems::udAvailableAmount)
        .Field("udPendingAmount", &UIWithdrawCashRootWithItems::udPendingAmount)
        .Field("switchCity", &UIWithdrawCashRootWithItems::switchCity)
        .Field("curAmount", &UIWithdrawCashRootWithItems::curAmount)
        .Field("goBalanceRoot", &UIWithdrawCashRootWithItems::goBalanceRoot)
        .Field("goContent", &UIWithdrawCashRootWithItems::goContent)
        .Field("goContent_trans", &UIWithdrawCashRootWithItems::goContent_trans)
        .Field("countryGroup", &UIWithdrawCashRootWithItems::countryGroup)
        .Field("goItem", &UIWithdrawCashRootWithItems::goItem)
        .Field("goCountryItem", &UIWithdrawCashRootWithItems::goCountryItem)
        .Field("iconCountry", &UIWithdrawCashRootWithItems::iconCountry)
        .Field("uISwitchChild", &UIWithdrawCashRootWithItems::uISwitchChild)
        .Field("customWithdrawalAmountInput", &UIWithdrawCashRootWithItems::customWithdrawalAmountInput)
        .Field("curTabIndex", &UIWithdrawCashRootWithItems::curTabIndex)
        .Method("ReceiveMessageRefreshList", &UIWithdrawCashRootWithItems::ReceiveMessageRefreshList)
        .Method("ToggleChange", &UIWithdrawCashRootWithItems::ToggleChange)
        .Method("OnBtnClick", &UIWithdrawCashRootWithItems::OnBtnClick)
        .Method("BtnWithdrawCash", &UIWithdrawCashRootWithItems::BtnWithdrawCash)
        .Method("BtnAd", &UIWithdrawCashRootWithItems::BtnAd)
        .Method("OnButtonClickSwitch", &UIWithdrawCashRootWithItems::OnButtonClickSwitch);
}

void UIWithdrawCashRootWithItems::Start() {
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UIWithdrawCashRootWithItems::Open(bool isOpen) {
    GetNode()->SetActive(isOpen);
    if (!isOpen) return;
    // RefreshBalance shows the balance area again and RefreshList the option area, so figures from
    // the last opening are not seen while new ones are on their way.
    SetActive(goContent.Get(), false);
    SetActive(goBalanceRoot.Get(), false);
}

// An answer that arrives while the body is hidden, or an empty one, is dropped whole: neither the
// labels nor the stored and shared values change.
void UIWithdrawCashRootWithItems::RefreshBalance(const std::optional<WithdrawalInfoResponseData>& answer) {
    if (!GetNode()->ActiveSelf()) return;
    const WithdrawalInfoData* data = DataOf(answer);
    if (!data) return;
    SetActive(goBalanceRoot.Get(), true);
    // The entry stays locked until ToggleChange finds a chosen option that takes a typed amount.
    if (engine::InputField* input = customWithdrawalAmountInput.Get()) input->SetInteractable(false);
    if (KluvUI::UISwitchChild* amountArea = uISwitchChild.Get()) amountArea->SetIndex(0);
    // Stored before ShowFlag runs, because the flag callback compares its country with this
    // answer.
    withdrawalInfoResponseData1 = answer;

    SetText(rnBalanceCoin.Get(), std::to_string(data->udCoin));
    SetText(rnBalanceMoney.Get(), CashAmountText(data->currencyCode, data->udAmount));
    SetText(udAvailableAmount.Get(), CashAmountText(data->currencyCode, data->udAvailableAmount));
    SetText(udPendingAmount.Get(), CashAmountText(data->currencyCode, data->udPendingAmount));
    SetText(switchCity.Get(), ClipBackendText(data->countryCode, kCodeLimit) + "/" +
                                  ClipBackendText(data->currencyCode, kCodeLimit));
    ShowFlag(*data);

    // RefreshList reads the coin balance back from here for its tutorial check, so a new answer
    // should pass through this method first.
    OSDataManager::I().SetUdCoin(data->udCoin);
    OSDataManager::I().SetUdAmount(data->udAmount);
    if (OSGameManager* manager = OSGameManager::I()) {
        manager->currencyCode = data->currencyCode;
        manager->countrycode = data->countryCode;
    }
}

void UIWithdrawCashRootWithItems::ShowFlag(const WithdrawalInfoData& data) {
    engine::UiImage* flag = iconCountry.Get();
    OSGameManager* manager = OSGameManager::I();
    if (!flag || !manager) return;
    // Measured once, before the first flag changes the size. Measuring again after a 240 by 120
    // flag was fitted into 120 by 80 would give 120 by 60, and the space for later flags would
    // shrink.
    if (!flagBox_) flagBox_ = flag->GetNode()->EnsureRect().SizeDelta();
    // A cached record may hold only the country's logos: the flag is then still to be fetched.
    if (auto held = manager->spList.find(data.countryCode);
        held != manager->spList.end() && held->second.sprite) {
        // The image gets its own copy of the sprite, so it does not lean on the cache entry
        // staying in place.
        flag->SetSprite(std::make_shared<const engine::Sprite>(*held->second.sprite));
        FitNativeSize(*flag, *flagBox_);
        return;
    }
    // Clears the previous country's flag, so that it does not stand beside the new country code
    // during the download or when there is no address to load from.
    flag->SetSprite(std::shared_ptr<const engine::Sprite>());
    if (data.nationalFlagUrl.empty()) return;
    // The callback may run after the body is gone or the answer replaced. It therefore carries a
    // reference it can test and its own copy of the code, not a pointer to the body or to the
    // data.
    engine::Ref<UIWithdrawCashRootWithItems> self(this);
    const std::string code = data.countryCode;
    manager
        ->StartLoadCountryIcon(data.nationalFlagUrl, code,
                               [self, code](bool ok, const engine::Sprite* sprite) {
                                   UIWithdrawCashRootWithItems* body = self.Get();
                                   if (!body) return;
                                   // A flag for a country the screen no longer shows stays in the cache only.
                                   const WithdrawalInfoData* shown =
                                       DataOf(body->withdrawalInfoResponseData1);
                                   if (!shown || shown->countryCode != code) return;
                                   engine::UiImage* image = body->iconCountry.Get();
                                   if (!image) return;
                                   if (ok && sprite) {
                                       image->SetSprite(std::make_shared<const engine::Sprite>(*sprite));
                                       FitNativeSize(*image, body->flagBox_.value_or(glm::vec2(120, 80)));
                                   } else {
                                       image->SetSprite(std::shared_ptr<const engine::Sprite>());
                                   }
                               })
        .Forget("national flag");
}

void UIWithdrawCashRootWithItems::RefreshList(const std::optional<WithdrawalInfoResponseData>& answer,
                                              int index) {
    if (!GetNode()->ActiveSelf()) return;
    // The option area is shown even for an empty answer; with no providers the tabs and option
    // cells are then hidden instead.
    SetActive(goContent.Get(), true);
    const WithdrawalInfoData* data = DataOf(answer);
    const std::vector<PaymentProviders> none;
    const std::vector<PaymentProviders>& providers = data ? data->paymentProviders : none;

    for (size_t i = 0; i < providers.size(); ++i) {
        engine::Node* tab = CellAt(countryGroup.Get(), goCountryItem.Get(), i);
        if (auto* country = tab ? tab->GetComponent<CountryCode>() : nullptr)
            country->Init(data->countryCode, ClipBackendText(providers[i].name, kNameLimit),
                          providers[i].logoUrl, static_cast<int>(i));
    }
    HideFrom(countryGroup.Get(), providers.size());

    if (providers.empty()) {
        HideFrom(goContent_trans.Get(), 0);
    } else {
        // A tab index from an earlier answer may lie beyond this one's providers.
        const bool known = index >= 0 && static_cast<size_t>(index) < providers.size();
        // For an unknown index the first provider only gives the reference something to bind to;
        // the item list used is the empty one. Index 3 with two providers thus hides the option
        // cells and does not show the first provider's options under another tab.
        const PaymentProviders& provider = providers[known ? static_cast<size_t>(index) : 0];
        const std::vector<PaymentProviderItem> empty;
        const std::vector<PaymentProviderItem>& items = known ? provider.items : empty;
        std::vector<UIWithdrawCashItem*> cells;
        for (size_t j = 0; j < items.size(); ++j) {
            engine::Node* cell = CellAt(goContent_trans.Get(), goItem.Get(), j);
            if (auto* item = cell ? cell->GetComponent<UIWithdrawCashItem>() : nullptr) cells.push_back(item);
        }
        for (size_t j = 0; j < cells.size(); ++j) {
            cells[j]->Init(provider, items[j]);
            // A reused cell may still be on from the previous tab or answer. Switching it off
            // keeps the old choice from passing to the option now drawn in its place.
            if (engine::Toggle* toggle = cells[j]->Toggle()) toggle->SetIsOn(false);
        }
        HideFrom(goContent_trans.Get(), items.size());
        // Runs after the switching off and hiding, so the amount area follows the cells as they
        // now stand.
        ToggleChange();

        // Published before the event goes out, so a listener that reads the manager finds this
        // answer and not the one before it.
        if (OSGameManager* manager = OSGameManager::I()) manager->m_WithdrawalInfoResponseData = answer;
        KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::OnFreshWithdrawTips);

        // The tutorial depends on the first option of the first provider, whichever tab is being
        // drawn. It opens when the coin balance reaches that option's price and the tutorial is
        // not yet marked as done; a balance of 500 against a price of 300 qualifies.
        const std::vector<PaymentProviderItem>& first = providers[0].items;
        if (!first.empty() && OSDataManager::I().udCoin() >= first[0].coin &&
            !OSDataManager::I().IsTutorial_WithDraw()) {
            UIManager* windows = UIManager::Instance();
            if (UIGuideTutorial* tutorial = windows ? windows->OpenWindow<UIGuideTutorial>(true) : nullptr)
                tutorial->Open(2);
        }
    }
    // Started on each refresh of a visible body, tab changes included, and not waited for, so the
    // list is drawn without delay.
    AdvanceGetChangeCountryList().Forget("country list prefetch");
}

// A tab change sends no new withdrawal request; the options are redrawn from the answer
// RefreshBalance stored.
void UIWithdrawCashRootWithItems::ReceiveMessageRefreshList(int index) {
    engine::Log::Info("ReceiveMessageRefreshList {}", index);
    curTabIndex = index;
    RefreshList(withdrawalInfoResponseData1, index);
}

// Hidden children are spare cells from longer lists, so they are passed over. The two getters
// below return pointers into the found cell, which hold only as long as that cell keeps its
// contents; a later RefreshList may fill it with another option.
UIWithdrawCashItem* UIWithdrawCashRootWithItems::GetSelectItem() const {
    engine::Node* parent = goContent_trans.Get();
    if (!parent) return nullptr;
    for (engine::Node* child : parent->Children()) {
        if (!child->ActiveSelf()) continue;
        auto* cell = child->GetComponent<UIWithdrawCashItem>();
        engine::Toggle* toggle = cell ? cell->Toggle() : nullptr;
        if (toggle && toggle->IsOn()) return cell;
    }
    return nullptr;
}

const PaymentProviders* UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProvidersData() const {
    const UIWithdrawCashItem* cell = GetSelectItem();
    return cell ? &cell->paymentProviders : nullptr;
}

const PaymentProviderItem* UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProviderItemData() const {
    const UIWithdrawCashItem* cell = GetSelectItem();
    return cell ? &cell->data : nullptr;
}

void UIWithdrawCashRootWithItems::ToggleChange() {
    engine::Log::Info("***********");
    KluvUI::UISwitchChild* amountArea = uISwitchChild.Get();
    const PaymentProviderItem* item = GetSelectWithDrawPaymentProviderItemData();
    if (!item) {
        if (amountArea) amountArea->SetIndex(0);
        return;
    }
    // Type 1 has a fixed amount, shown as a label. Other types unlock the entry that
    // RefreshBalance locked.
    if (item->type == 1) {
        if (amountArea) amountArea->SetIndex(1);
        SetText(curAmount.Get(), KluvUtils::StringTool::DefaultText(item->amount));
    } else {
        if (engine::InputField* input = customWithdrawalAmountInput.Get()) input->SetInteractable(true);
        if (amountArea) amountArea->SetIndex(0);
    }
    engine::Log::Info("Toggle");
}

// One handler serves several buttons and tells them apart by node name, so renaming a node in the
// layout cuts it off from its action.
void UIWithdrawCashRootWithItems::OnBtnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode()->Name();
    if (name == "btnWithdrawCash")
        BtnWithdrawCash();
    else if (name == "btnAd")
        BtnAd();
    // "btnWithdrawHelp" has no page to show yet; like the ad button it stays hidden in the layout.
}

// Checks run from the choice itself to the amount, and the first that fails shows its message and
// ends the tap. The form is opened only after all have passed, so it does not appear for a request
// already known to be refused.
void UIWithdrawCashRootWithItems::BtnWithdrawCash() {
    const UIWithdrawCashItem* cell = GetSelectItem();
    const WithdrawalInfoData* data = DataOf(withdrawalInfoResponseData1);
    if (!cell || !data) return Toast("Withdrawal_items");
    const PaymentProviderItem& item = cell->data;
    if (item.remainTimes <= 0) return Toast("withdraw_count");
    // The fee counts only when its switch is 1. An amount of 10 with a fee of 0.5 needs 10.5, so a
    // balance of 10.2 is refused; with the switch at 0 it would pass.
    const double needed = static_cast<double>(item.amount) +
                          (item.commissionSwitch == 1 ? static_cast<double>(item.commissionAmount) : 0);
    if (static_cast<double>(data->udAmount) < needed) return Toast("no_coins");

    // Stays zero for options that are not of type 2; the form then has only the item's own amount
    // to go by.
    int customAmount = 0;
    if (item.type == 2) {
        const engine::InputField* input = customWithdrawalAmountInput.Get();
        const CustomAmountCheck check = CheckCustomAmount(input ? input->Text() : "", data->udAmount);
        if (check.fault == CustomAmountFault::NotWhole) return Toast(kAmountWholeKey);
        if (check.fault == CustomAmountFault::OutOfRange) return Toast(kAmountRangeKey);
        customAmount = check.amount;
    }
    UIManager* windows = UIManager::Instance();
    UIRBWithdraw* form = windows ? windows->OpenWindow<UIRBWithdraw>(true) : nullptr;
    if (!form) return;
    const engine::TextLabel* money = rnBalanceMoney.Get();
    const engine::TextLabel* coins = rnBalanceCoin.Get();
    // The balances are handed over as the label texts, so the form repeats exactly what this
    // screen shows.
    form->Init(money ? money->Text() : "", coins ? coins->Text() : "", cell->paymentProviders, item,
               data->countryCode, customAmount);
}

void UIWithdrawCashRootWithItems::OnButtonClickSwitch() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) return;
    // An empty list stands for one not fetched yet. The request then opens the region window
    // itself when its answer arrives, while a held list opens it at once.
    if (manager->changeCountryListData.detail.empty()) {
        // Further taps during the wait are ignored, so they do not send the same request again or
        // open the window twice.
        if (fetchingCountries_) return;
        GetChangeCountryList().Forget("country list");
        return;
    }
    engine::Log::Info("切换国家已有数据");
    UIManager* windows = UIManager::Instance();
    if (UISwitchRegin* regions = windows ? windows->OpenWindow<UISwitchRegin>(false) : nullptr)
        regions->Init(manager->changeCountryListData, CurrentCountryCode());
}

// Prefers the answer on screen, then the code last shared through the manager, and falls back to
// an empty text when there is neither.
std::string UIWithdrawCashRootWithItems::CurrentCountryCode() const {
    if (const WithdrawalInfoData* data = DataOf(withdrawalInfoResponseData1)) return data->countryCode;
    OSGameManager* manager = OSGameManager::I();
    return manager ? manager->countrycode : std::string();
}

engine::Task<void> UIWithdrawCashRootWithItems::GetChangeCountryList() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) co_return;
    // Set before the wait begins, since the button can be tapped again as soon as this task is
    // suspended.
    fetchingCountries_ = true;
    manager->OpenLoading();
    // An answer that cannot be read counts as none, so the region button works again.
    std::optional<ChangeCountryResponseListData> answer =
        co_await GuardedCall(manager->Http().GetChangeCountryList(), "country list");
    fetchingCountries_ = false;
    // Looked up again because the manager may have gone away during the wait. The answer is read
    // only after HandlePublicResponse accepts it, as it may be empty.
    manager = OSGameManager::I();
    if (!manager || !manager->HandlePublicResponse(answer, true)) co_return;
    manager->changeCountryListData.detail = answer->data.detail;
    UIManager* windows = UIManager::Instance();
    if (UISwitchRegin* regions = windows ? windows->OpenWindow<UISwitchRegin>(false) : nullptr)
        regions->Init(answer->data, CurrentCountryCode());
}

// The quiet twin of GetChangeCountryList: it opens no loading overlay and no window, and passes
// false when its answer is judged. It leaves the fetch marker alone, so a tap on the region button
// during the prefetch still sends its own request.
engine::Task<void> UIWithdrawCashRootWithItems::AdvanceGetChangeCountryList() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) co_return;
    std::optional<ChangeCountryResponseListData> answer =
        co_await GuardedCall(manager->Http().GetChangeCountryList(), "country list prefetch");
    manager = OSGameManager::I();
    if (!manager || !manager->HandlePublicResponse(answer, false)) co_return;
    manager->changeCountryListData.detail = answer->data.detail;
    for (const ChangeCountryData& country : answer->data.detail) {
        auto held = manager->spList.find(country.countryCode);
        const bool hasFlag = held != manager->spList.end() && held->second.sprite;
        // Loads only what the cache lacks and has an address for, so repeated prefetches do not
        // download held flags again.
        if (!hasFlag && !country.nationalFlagUrl.empty())
            manager->StartLoadCountryIcon(country.nationalFlagUrl, country.countryCode)
                .Forget("country flag");
        for (const std::string& url : country.paymentProvidersLogoUrl) {
            // The same rule for each logo: of three addresses with one empty and one held, a
            // single download starts.
            if (url.empty() || (held != manager->spList.end() && held->second.FindLogo(url))) continue;
            manager->StartLoadCountryIconPay(url, country.countryCode).Forget("provider logo");
        }
    }
}

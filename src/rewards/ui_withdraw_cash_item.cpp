/*
 * Fills a cash-out cell from a provider's option and keeps its colours and toggle in step with
 * whether the option can still be chosen. Init writes the labels, lets GrayState lock or unlock
 * the cell, then attaches the listener that recolours the limit label. Cells may be filled
 * repeatedly, so Init sets both the shown and the hidden case of each optional part. The helpers
 * in cash_cells format numbers and names, check addresses and fit pictures.
 */
#include "rewards/ui_withdraw_cash_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "utils/color_extend.h"
#include "utils/string_tool.h"

namespace {

const glm::vec4 kGrayText{171 / 255.f, 171 / 255.f, 171 / 255.f, 1.f};
const glm::vec4 kNormalText{155 / 255.f, 72 / 255.f, 40 / 255.f, 1.f};
const glm::vec4 kSelectedText{1.f, 1.f, 1.f, 1.f};
constexpr const char* kLimitOn = "FFFFFF";
constexpr const char* kLimitOff = "637380";

void SetText(engine::TextLabel* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(engine::TextLabel* label, bool shown) {
    if (label && label->GetNode()->ActiveSelf() != shown) label->GetNode()->SetActive(shown);
}

}  // namespace

namespace cash_cells {

std::string CoinText(long long coins) {
    const bool negative = coins < 0;
    // Built on the magnitude as unsigned so the smallest value does not overflow.
    unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(coins) : static_cast<unsigned long long>(coins);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is before index 1 (6 left) and index 4 (3 left), giving 1,234,567; the check on i
        // prevents a leading comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

std::string FitName(std::string_view name, int limit) {
    return KluvUtils::StringTool::CapLength(name, limit);
}

bool IsWebAddress(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char above 127 can be.
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

void ShowSprite(engine::UiImage* image, const engine::Sprite* sprite, glm::vec2 box) {
    if (!image) return;
    if (!sprite) {
        image->SetSprite(std::shared_ptr<const engine::Sprite>());
        image->SetEnabled(false);
        return;
    }
    // The image gets its own copy of the sprite object, so the caller's pointer need not outlive
    // the call.
    image->SetSprite(std::make_shared<const engine::Sprite>(*sprite));
    image->SetEnabled(true);
    if (box.x <= 0 || box.y <= 0) return;
    // Returning to the native size first undoes any shrinking done for the picture shown before.
    image->SetNativeSize();
    // A server's picture may be of any size; a large one must not spill over its row.
    const glm::vec2 native = image->NativeSize();
    if (native.x <= 0 || native.y <= 0) return;
    // The 1 in the minimum prevents enlarging. A 400 x 200 picture in a 100 x 100 box gets min(1,
    // 0.25, 0.5) = 0.25 and becomes 100 x 50; a 50 x 50 one keeps its size.
    const float scale = std::min({1.f, box.x / native.x, box.y / native.y});
    if (scale < 1.f) image->GetNode()->EnsureRect().SetSize(native * scale);
}

}  // namespace cash_cells

void UIWithdrawCashItem::Describe(engine::TypeInfo<UIWithdrawCashItem>& type) {
    type.Field("txtValue", &UIWithdrawCashItem::txtValue)
        .Field("txtLeftTip", &UIWithdrawCashItem::txtLeftTip)
        .Field("remainTimes", &UIWithdrawCashItem::remainTimes)
        .Field("coins", &UIWithdrawCashItem::coins)
        .Field("Consume", &UIWithdrawCashItem::Consume)
        .Field("ConsumeCoins", &UIWithdrawCashItem::ConsumeCoins)
        .Field("commission", &UIWithdrawCashItem::commission)
        .Field("toggle", &UIWithdrawCashItem::toggle)
        .Method("RefrshColor", &UIWithdrawCashItem::RefrshColor);
}

void UIWithdrawCashItem::Wake() {
    if (!toggle) toggle = GetNode()->GetComponent<engine::Toggle>();
}

void UIWithdrawCashItem::Init(PaymentProviders provider, PaymentProviderItem item) {
    // Looked up here too, so that filling the cell does not depend on Wake having run.
    if (!toggle) toggle = GetNode()->GetComponent<engine::Toggle>();
    paymentProviders = std::move(provider);
    data = std::move(item);

    SetText(txtValue.Get(),
            fmt::format("{} {}", data.currencyCode, KluvUtils::StringTool::DefaultText(data.amount)));
    SetText(txtLeftTip.Get(), data.allTimes == 1 ? std::string("1/D") : fmt::format("{}/D", data.allTimes));
    SetText(remainTimes.Get(), fmt::format("({}/{})", data.remainTimes, data.allTimes));

    const bool withCommission = data.commissionSwitch == 1;
    if (withCommission) {
        // The total is shown grouped, with its split below. A coin of 1200 and a commission of 50
        // give "1,250" here and "1,200+50" in ConsumeCoins; the commission part is never grouped.
        SetText(coins.Get(), cash_cells::CoinText(static_cast<long long>(data.coin) + data.commissionCoin));
        SetText(ConsumeCoins.Get(),
                cash_cells::CoinText(data.coin) + "+" + std::to_string(data.commissionCoin));
        SetText(commission.Get(), "Commission: " + KluvUtils::StringTool::DefaultText(data.commissionAmount));
    } else {
        SetText(coins.Get(), cash_cells::CoinText(data.coin));
    }
    // Hiding matters for a reused cell: without a commission these two labels are not rewritten
    // and still hold the earlier option's text.
    SetShown(ConsumeCoins.Get(), withCommission);
    SetShown(commission.Get(), withCommission);
    if (Consume)
        Consume->GetNode()->SetLocalPosition(
            {kConsumeX, withCommission ? kConsumeYWithCommission : kConsumeYPlain, 0.f});

    // A reused cell must not keep the grey of the option it showed before.
    GrayState(data.remainTimes == 0);

    if (toggle) {
        // Without this, each refill of a reused cell would add one more listener. It comes after
        // GrayState, so a toggle switched off there still reaches the earlier listener, which
        // resets the limit label's colour.
        toggle->onValueChanged.RemoveAllListeners();
        engine::Ref<UIWithdrawCashItem> self(this);
        toggle->onValueChanged.AddListener([self](bool on) {
            // The listener holds a reference and checks it on each change, as the cell may be gone
            // by then.
            UIWithdrawCashItem* cell = self.Get();
            if (cell && cell->txtLeftTip)
                cell->txtLeftTip->SetColor(KluvUtils::ColorExtend::FromHex(on ? kLimitOn : kLimitOff));
        });
    }
}

void UIWithdrawCashItem::GrayState(bool isGray) {
    // Set before the toggle is touched: switching it off may call RefrshColor, which must already
    // see the grey state or it would put the normal colour back.
    gray_ = isGray;
    if (txtValue) txtValue->SetColor(isGray ? kGrayText : kNormalText);
    if (!toggle) toggle = GetNode()->GetComponent<engine::Toggle>();
    if (toggle) {
        // A grey option that was on (a reused cell) is switched off, so it cannot be the one chosen.
        if (isGray && toggle->IsOn()) toggle->SetIsOn(false);
        toggle->SetInteractable(!isGray);
    }
}

void UIWithdrawCashItem::RefrshColor() {
    // A grey cell keeps its dimmed amount whatever the toggle reports.
    if (!txtValue || gray_) return;
    txtValue->SetColor(toggle && toggle->IsOn() ? kSelectedText : kNormalText);
}

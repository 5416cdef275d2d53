#pragma once
// One amount option of a payment provider on the cash-out screen: the amount and its currency, the
// daily limit, the times left today, and the coins it costs with the commission when there is one.
// An option with no times left is grey and cannot be switched on.
//
// Template rewards/parts/withdraw_cash_item: root "WithdrawCashItem" carries UIWithdrawCashItem and
// the Toggle (found on the root when `toggle` is left empty); children "txtValue", "txtLeftTip",
// "remainTimes", "coins", "Consume", "ConsumeCoins", "commission" (labels) and "on" (the toggle's
// mark: a green rim and tick). The toggle's change calls RefrshColor; the card is 320 x 320 and
// swaps to a grey card while locked. The screen that uses the cell joins its toggle to a
// ToggleGroup of its own so that one option is on at a time.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "backend/records/withdrawal_info_records.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

class UIWithdrawCashItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIWithdrawCashItem";
    /// Where the cost caption sits with and without the commission split under it.
    static constexpr float kConsumeX = -115.6f;
    static constexpr float kConsumeYWithCommission = -21.f;
    static constexpr float kConsumeYPlain = -44.f;

    /// The provider this option belongs to, and the option.
    PaymentProviders paymentProviders;
    PaymentProviderItem data;

    engine::Ref<engine::TextLabel> txtValue;
    engine::Ref<engine::TextLabel> txtLeftTip;
    engine::Ref<engine::TextLabel> remainTimes;
    engine::Ref<engine::TextLabel> coins;
    engine::Ref<engine::TextLabel> Consume;
    engine::Ref<engine::TextLabel> ConsumeCoins;
    engine::Ref<engine::TextLabel> commission;
    /// The cell's toggle; the root's own when left empty.
    engine::Ref<engine::Toggle> toggle;

    /// Fills the cell from the option. A reused cell is grey exactly when the new option has no
    /// times left.
    void Init(PaymentProviders provider, PaymentProviderItem item);
    /// Grey: the amount dimmed and the toggle locked; otherwise the normal colour and unlocked.
    void GrayState(bool isGray);
    /// The amount white while the cell is switched on.
    void RefrshColor();
    engine::Toggle* Toggle() const { return toggle.Get(); }
    bool IsGray() const { return gray_; }

    static void Describe(engine::TypeInfo<UIWithdrawCashItem>& type);

private:
    void Wake() override;

    bool gray_ = false;
};

// Small pieces the cash-out cells and the region rows share.
namespace cash_cells {

/// A coin count as the cash-out screen writes it, with digit grouping: 1234 gives "1,234".
std::string CoinText(long long coins);
/// A name from the server cut to `limit` characters (with "...") so a label stays readable.
std::string FitName(std::string_view name, int limit);
/// Only http and https addresses are fetched.
bool IsWebAddress(std::string_view url);
/// Shows the sprite in the image; none hides the image, so a picture that never came leaves an
/// empty place instead of a blank box. With a `box` the image takes the picture's own size, made
/// smaller (keeping its shape) when it would not fit the box; without one the size stays.
void ShowSprite(engine::UiImage* image, const engine::Sprite* sprite, glm::vec2 box = {0.f, 0.f});

}  // namespace cash_cells

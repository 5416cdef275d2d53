#pragma once
// Two earlier bodies of the cash-out screen. The game opens neither; they stay for the gallery.
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "ui_kit/numbers/roll_number.h"

/// Rolling balances with a bar of level and rate limits.
class UIWithdrawCashRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIWithdrawCashRoot";

    engine::Ref<KluvUI::UIRollNumber> rnBalanceCoin;
    engine::Ref<KluvUI::UIRollNumber> rnBalanceMoney;
    engine::Ref<engine::TextLabel> txtMoney;
    engine::Ref<engine::TextLabel> txtLevel;
    engine::Ref<engine::TextLabel> txtRate;
    engine::Ref<engine::Node> bar;
    std::vector<int> roleLvLimit{1, 26, 30, 35};
    std::vector<int> rateLimit{1, 5, 20, 100};

    static void Describe(engine::TypeInfo<UIWithdrawCashRoot>& type);
};

/// Rolling balances above a list of option cells.
class UIWithdrawCashRootOld : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIWithdrawCashRootOld";

    engine::Ref<KluvUI::UIRollNumber> rnBalanceCoin;
    engine::Ref<KluvUI::UIRollNumber> rnBalanceMoney;
    engine::Ref<engine::Node> goContent;
    engine::Ref<engine::Node> goBalanceRoot;
    engine::Ref<engine::Node> goItem;

    static void Describe(engine::TypeInfo<UIWithdrawCashRootOld>& type);

    /// True shows the body with its balance and option areas hidden; false hides it.
    void Open(bool isOpen);

private:
    void Start() override;
};

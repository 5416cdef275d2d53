#pragma once
// The first-withdrawal walk-through: page 0 an intro, page 1 a pointer over the cash balance's
// withdraw button, page 2 a copy of the first amount option with the tutorial's withdraw button.
// Only that last button sets the saved tutorial flag; a walk-through that cannot go on (the
// refresh failed, or there is no option to show) hides and leaves the flag unset.
#include <optional>
#include <string_view>

#include "backend/records/withdrawal_info_records.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/ui_switch_child.h"

class UIWithdrawCashItem;

class UIGuideTutorial : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGuideTutorial";

    /// One page a step.
    engine::Ref<KluvUI::UISwitchChild> grid;
    int gridIndex = 0;
    engine::Ref<engine::Node> mask;
    /// The copy of an option cell laid over the first amount option.
    engine::Ref<UIWithdrawCashItem> goCur;
    engine::Ref<engine::Node> finger_RBWithdraw;
    engine::Ref<engine::Node> withdrawBtn;
    /// The pointer of page 1 with its tap area, kept over the cash balance's withdraw button.
    engine::Ref<engine::Node> finger_Widget;
    /// Page 2's copy of the option with its pointer, kept over the screen's first option; and the
    /// tutorial's withdraw button, kept over the screen's own.
    engine::Ref<engine::Node> trsOptionFocus;
    engine::Ref<engine::Node> trsWithdrawFocus;
    engine::Ref<engine::TextLabel> rnBalanceCoin;
    engine::Ref<engine::TextLabel> rnBalanceMoney;
    std::optional<WithdrawalInfoResponseData> withdrawalInfoResponseData1;

    static void Describe(engine::TypeInfo<UIGuideTutorial>& type);

    /// Brings the window to the front with the last withdrawal info and shows step `index`.
    void Open(int index);
    void DoGuideAni(int step);
    void ShowMask(bool isshow, bool isOnly);
    /// Fills `goCur` from item 0 of provider `index`; false when there is none to show.
    bool RefreshList(const std::optional<WithdrawalInfoResponseData>& answer, int index);
    void ClickRBWithDraw();
    void ClickOItem();
    void BtnWithdrawCash();
    /// Leaves the walk-through without setting its flag.
    void Hide();
    /// For a template control: the mask with the intro page.
    void ShowMaskOnly() { ShowMask(true, true); }

private:
    void Wake() override;
    void LateUpdate() override;
    /// Keeps each page's pointers over the controls they show, wherever layout and pop-ins put them.
    void FollowTargets();
};

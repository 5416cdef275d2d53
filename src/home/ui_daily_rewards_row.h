#pragma once
// One rung of the daily rewards ladder: its coins, what it still needs (or that it is claimed),
// its claim button, and the arrow up to the next rung.
#include <string>
#include <string_view>

#include "app/item_slot.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/switch/index_components.h"

class CellLineReward : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellLineReward";

    engine::Ref<engine::TextLabel> moneyText;
    engine::Ref<engine::TextLabel> conditionText;
    /// Over the groups "condition", "claim" and "claim_video".
    engine::Ref<KluvUI::UIDisplayList> displayList;
    /// Frame 0 before this row is claimed, 1 after; hidden on the last row.
    engine::Ref<KluvUI::UIFrameIndex> arrowRoot;
    int index = 0;
    ItemSlot rewardItem;
    bool hasClaimed = false;

    static void Describe(engine::TypeInfo<CellLineReward>& type);

    void Init(int rowIndex, bool unlock, bool claimed);
    /// Bound to the claim buttons with "claim" and "claim_video"; both claim alike, with no ad.
    void OnButtonDown(std::string type);

    /// Whether the row may be claimed now (shown with its claim button).
    bool IsClaimable() const { return claimable_; }

private:
    bool claimable_ = false;
};

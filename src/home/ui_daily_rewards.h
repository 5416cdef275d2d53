#pragma once
// The home scene's gift window: a free coin gift that comes back 30 s after each claim, and a
// ladder of four rows that pay once the player has won enough levels, claimed one after another.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/item_slot.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "ui_kit/numbers/text_timer.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "ui_kit/switch/ui_switch_child.h"

/// The free-gift clock both the window and the home button read.
namespace FreeGift {
/// Milliseconds since the last claim. A gift never claimed has its stamp put (in memory) one full
/// wait back, so that the first gift is ready at once.
int64_t ElapsedMs();
/// Whole seconds left of the wait after `elapsedMs`, or a negative value when the gift is ready.
int SecondsLeft(int64_t elapsedMs);
}  // namespace FreeGift

/// Shows the reward pop-up for `reward` and pays with `pay` when it closes. The payment runs once
/// however often the pop-up calls it, and at once when no pop-up can be shown, so a claim is
/// never lost.
void ShowRewardThenPay(const ItemSlot& reward, std::function<void()> pay);

class UIDailyRewards : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIDailyRewards";
    static constexpr const char* kFinishText = "Finished!";

    engine::Ref<KluvUI::UIPopAnimate> pop;
    /// The row nodes in row order, each carrying a CellLineReward.
    std::vector<engine::Ref<engine::Node>> rewardNormal;
    /// The highlighted row, put in the place of the next row to claim.
    engine::Ref<engine::Node> rewardSelect;
    /// Child 0: the free gift is waiting; child 1: it is ready.
    engine::Ref<KluvUI::UISwitchChild> buttonState;
    engine::Ref<KluvUI::UITextTimer> textTimer;
    engine::Ref<engine::TextLabel> moneyText;

    static void Describe(engine::TypeInfo<UIDailyRewards>& type);

    void Init();
    /// Bound to the window's buttons with "claim" (the free gift) and "close".
    void OnButtonDown(std::string type);
    /// Bound to the end of the window's countdown.
    void OnTimerEndRefresh() { RefreshTimeGift(); }
    void RefreshTimeGift();
    void RefreshConditionGift();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGetDailyRewards();
    void ClaimFreeGift();

    bool closing_ = false;
};

/*
 * Fills one ladder row from the reward table and the player's progress, and pays its coins after a
 * tap on its claim button. Init settles whether the row is claimed, claimable or still short of
 * levels, and OnButtonDown acts only on what the last Init left, so Init has to come first. The
 * payment runs later, in the callback given to ShowRewardThenPay.
 */
#include "home/ui_daily_rewards_row.h"

#include <algorithm>

#include "app/config_manager.h"
#include "app/data_manager.h"
#include "engine/platform/log.h"
#include "home/ui_daily_rewards.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;
using KluvUtils::I18n::I18N;

void CellLineReward::Describe(engine::TypeInfo<CellLineReward>& type) {
    type.Field("moneyText", &CellLineReward::moneyText)
        .Field("conditionText", &CellLineReward::conditionText)
        .Field("displayList", &CellLineReward::displayList)
        .Field("arrowRoot", &CellLineReward::arrowRoot)
        .Field("index", &CellLineReward::index)
        .Field("hasClaimed", &CellLineReward::hasClaimed)
        .Method("OnButtonDown", &CellLineReward::OnButtonDown);
}

void CellLineReward::Init(int rowIndex, bool unlock, bool claimed) {
    const auto& rows = ConfigManager::DailyCodsAndReward;
    // An index outside the table returns before anything is changed, so the row keeps its earlier
    // state and texts.
    if (rowIndex < 0 || rowIndex >= static_cast<int>(rows.size())) {
        engine::Log::Error("daily reward row {} is outside the {} rows", rowIndex, rows.size());
        return;
    }
    index = rowIndex;
    hasClaimed = claimed;
    claimable_ = false;
    const auto& [levels, reward] = rows[static_cast<size_t>(rowIndex)];
    rewardItem = reward;
    if (moneyText) moneyText->SetText(std::to_string(reward.count));

    const I18N& words = I18N::I();
    std::string state;
    std::string group = "condition";
    if (claimed) {
        state = words.GetValue("claimed");
    } else {
        // Capped so that the text never passes the goal: with 5 levels needed, 8 played reads as 5
        // of 5. A row that has its levels but is not unlocked yet also shows 5 of 5, without a
        // claim button.
        const int played = std::clamp(DataManager::I().mData.dailyPlayCount, 0, levels);
        if (played >= levels && unlock) {
            claimable_ = true;
            group = ConfigManager::IsNoAdMode ? "claim" : "claim_video";
            state = words.GetValue("claim");
        } else {
            state = words.GetValue("play_game_x", {std::to_string(played), std::to_string(levels)}, "");
        }
    }
    if (displayList) displayList->SetDisplay(group);
    if (conditionText) conditionText->SetText(state);

    if (arrowRoot) {
        const bool last = rowIndex == static_cast<int>(rows.size()) - 1;
        arrowRoot->GetNode()->SetActive(!last);
        if (!last) arrowRoot->SetIndex(claimed ? 1 : 0);
    }
}

void CellLineReward::OnButtonDown(std::string type) {
    if (type != "claim" && type != "claim_video") return;
    // Only the next rung pays, and only once: a second tap while its pop-up shows does nothing.
    if (hasClaimed || !claimable_) return;
    hasClaimed = true;
    // Copied so that the payment does not depend on this row still existing or still showing the
    // same reward.
    const int row = index;
    const int coins = rewardItem.count;
    ShowRewardThenPay(rewardItem, [row, coins] {
        DataManager& data = DataManager::I();
        // The saved step names the row due next. At step 2 row 2 pays and the step becomes 3;
        // another payment for row 2 is then refused.
        if (data.mData.dailyGiftTaskStep != row) {
            engine::Log::Warn("daily reward row {} paid out of turn (next is {})", row,
                              data.mData.dailyGiftTaskStep);
            return;
        }
        data.SetCoinsNum(data.coinsNum() + coins);
        data.mData.dailyGiftTaskStep += 1;
        GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
        GlobalEvent::Dispatcher(GlobalEvents::OnGetDailyRewards);
        data.Save();
    });
}

#pragma once
// The stages of the simulated balance in the order the balance passes them, with the game's one
// built-in stage.
#include <vector>

#include "rewards/frb/account_item_config.h"

struct FRBAccountConfig {
    std::vector<AccountItemConfig> itemList;
    /// Kept with the stages for a reward flow that would hand them out; nothing reads them.
    int newUserReward = 880000;
    int firstFRBReward = 4280000;

    /// The game's own stages: one stage of 1500 normal steps up to 10000.
    static FRBAccountConfig BuiltIn();
};

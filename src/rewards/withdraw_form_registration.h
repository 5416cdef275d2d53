#pragma once
// Makes the withdraw form, the order records, the success window and the referral pop-ups known to scene data
// by name.

void RegisterRewardsWithdrawFormComponents();

#pragma once
// Makes the ad test panel known to scene data by name.

void RegisterRewardsDevComponents();

#pragma once
// Makes the simulated balance widgets known to scene data by name.

void RegisterRewardsFrbComponents();

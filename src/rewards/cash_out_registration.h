#pragma once
// Makes the cash-out screen, its cells, the region switch and the withdraw tutorial known to scene data by
// name.

void RegisterRewardsCashOutComponents();

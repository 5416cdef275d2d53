#pragma once
// How big a step of the simulated balance is: a big or small step counts as several or a fraction of
// normal steps on the stage's curve; a custom one places the stage on its curve by the value reached.

enum class E_FRBTrendValue { Big = 0, Normal = 1, Small = 2, Custom = 3 };

#pragma once
// Makes the big-prop launcher, the golden shovel, the big hammer, the position prop and the blender known to
// scene data by name.

void RegisterLevelBigPropComponents();

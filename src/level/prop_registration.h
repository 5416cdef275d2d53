#pragma once
// Makes the board props known to scene data by name.

/// Registers PropItem and BombItem.
void RegisterLevelPropComponents();

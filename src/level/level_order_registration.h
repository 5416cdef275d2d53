#pragma once
// Makes the level controller's scene parts, the cups and the customers known to scene data by name.

/// Registers Game, ComboTip, CupOrder, Customer, UICupItem, UITaskItem, SfxFlyingFood, CupItem
/// and FruitJuice.
void RegisterLevelOrderComponents();

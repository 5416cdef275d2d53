#pragma once
// Makes the fruit pile's and the layouts' components known to scene data by name.

/// Registers FruitItem, SpriteClick and Theme.
void RegisterLevelPileComponents();

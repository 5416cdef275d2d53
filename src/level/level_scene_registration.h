#pragma once
// Makes the game scene's manager and the flying-item effect known to scene data by name.

/// Registers GameManager and SfxFlyingItem.
void RegisterLevelSceneComponents();

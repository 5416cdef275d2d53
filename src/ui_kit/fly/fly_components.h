#pragma once
// Makes the fly-to emitters known to scene data by name.

/// Registers "UIFlyItem", "FlyItem" and "UIImageFlyTo".
void RegisterUiKitFlyComponents();

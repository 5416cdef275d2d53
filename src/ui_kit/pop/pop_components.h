#pragma once
// Makes the pop-up animation known to scene data by name.

/// Registers "UIPopAnimate" and the settings record "PopAnimateSettings".
void RegisterUiKitPopComponents();

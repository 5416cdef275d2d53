#pragma once
// Registers the top bar, the coin counter, the side-panel slide, the reward pop-up and the level
// screens (overlay, order pop-up, prop tutorial, level-pass banner, level-complete window) by name.
void RegisterHomeScreenComponents();
/// Plugs the level controller into the level screens (also done by the registration above).
void InstallLevelPlayLinks();

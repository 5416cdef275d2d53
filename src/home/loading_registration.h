#pragma once
// Registers the loading screen and the scene cover with its effect by name.
void RegisterHomeLoadingComponents();

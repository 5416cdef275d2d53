#pragma once
// Registers the components of the locator, the start-up and the window manager by name.
void RegisterAppWindowComponents();

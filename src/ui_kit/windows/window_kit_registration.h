#pragma once
// Makes the window base, the slide-in settings and the camera placeholders known to scene data by name.

void RegisterUiKitWindowComponents();

#pragma once
// Registration of the tab, page, button-group and toggle widgets, so scenes can name them.

/// Registers UIGroupTab, UIPageHandle, UIPageView, UIButtonGroup and UIToggle by name.
void RegisterUiKitTabComponents();

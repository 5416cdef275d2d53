#pragma once
// Registers the home screen panel, the daily rewards window with its rows and home button, the
// two settings windows and the feedback form by name, and plugs the settings windows into the
// top bar's openers ("settingbtn_game", "settingbtn_home") and the gift window into "reward".
void RegisterHomeMenuComponents();

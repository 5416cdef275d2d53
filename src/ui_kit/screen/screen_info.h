#pragma once
// The screen as the fitting components see it: the game's screen size from the render system, the
// whole of it as the safe area (a desktop window has no notch), no cut-outs and the model "Desktop".
// Tests put in a screen of their own.
#include <optional>

#include "engine/platform/system.h"

namespace KluvUI {

/// The screen the fitters adapt to: the override when one is set, else the running render
/// system's screen, else the 1080 x 1920 design screen.
engine::ScreenInfo CurrentScreenInfo();

/// Replaces what CurrentScreenInfo reports until cleared with std::nullopt.
void SetScreenInfoOverride(std::optional<engine::ScreenInfo> screen);

/// A screen of this size whose safe area is all of it, as a desktop has.
engine::ScreenInfo DesktopScreenInfo(int width, int height);

/// width / height, or 0 for a screen without a height.
float ScreenAspect(const engine::ScreenInfo& screen);

}  // namespace KluvUI

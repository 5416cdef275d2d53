/*
 * Works out the screen afresh on each call and caches nothing, so a new window size or override
 * shows up at the next call. The override, when set, wins over the render system.
 */
#include "ui_kit/screen/screen_info.h"

#include <cmath>

#include "engine/render/render_system.h"

namespace KluvUI {

namespace {

// A function-local static is built on first use, so the slot is ready even for a caller that runs
// during static initialisation.
std::optional<engine::ScreenInfo>& Override() {
    static std::optional<engine::ScreenInfo> screen;
    return screen;
}

// A desktop monitor reports no phone density; this is the usual nominal figure.
constexpr float kDesktopDpi = 96.f;

}  // namespace

engine::ScreenInfo DesktopScreenInfo(int width, int height) {
    engine::ScreenInfo screen;
    screen.width = width;
    screen.height = height;
    screen.dpi = kDesktopDpi;
    screen.safeArea = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    screen.deviceModel = "Desktop";
    return screen;
}

engine::ScreenInfo CurrentScreenInfo() {
    if (Override()) return *Override();
    glm::vec2 size{1080.f, 1920.f};
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) size = render->ScreenSize();
    // Rounds to the nearest pixel, as a bare cast would cut 1079.6 down to 1079.
    return DesktopScreenInfo(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

void SetScreenInfoOverride(std::optional<engine::ScreenInfo> screen) { Override() = std::move(screen); }

float ScreenAspect(const engine::ScreenInfo& screen) {
    if (screen.height <= 0 || screen.width <= 0) return 0.f;
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

}  // namespace KluvUI

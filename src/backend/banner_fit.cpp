/*
 * Moves a node's lower anchor up by the banner strip's share of the screen height, then requests a
 * new layout.
 */
#include "backend/banner_fit.h"

#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout_system.h"
#include "ui_kit/screen/screen_info.h"

void BannerFit::Open() {
    engine::RectTransform* rect = GetNode()->Rect();
    if (!rect) return;
    const engine::ScreenInfo screen = KluvUI::CurrentScreenInfo();
    if (screen.height <= 0) return;
    // At 320 dpi the strip is 120 pixels; on a 2400-pixel screen the anchor becomes 0.05.
    const float stripPixels = screen.dpi / 160.f * kBannerDp;
    rect->SetAnchorMin({rect->AnchorMin().x, stripPixels / float(screen.height)});
    // Zero size and offset make the rectangle match its anchors exactly.
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    engine::UiLayoutSystem::Get().MarkDirty(GetNode());
}

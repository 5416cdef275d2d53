#include "ui_kit/screen/ui_safe_area.h"

#include <array>
#include <string_view>

#include "ui_kit/screen/screen_info.h"

namespace KluvUI {

namespace {

constexpr std::array<std::string_view, 5> kNotchedModels = {"iPhone10,3", "iPhone10,6", "iPhone11,8",
                                                            "iPhone11,2", "iPhone11,6"};

// The rect's edges as distances from its anchor corners: `lower` from the lower-left anchor, `upper`
// from the upper-right one. The anchored position and size delta follow from them and the pivot.
void SetOffsets(engine::RectTransform& rect, glm::vec2 lower, glm::vec2 upper) {
    const glm::vec2 size = upper - lower;
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(lower + size * rect.Pivot());
}

}  // namespace

void UISafeArea::EdgeRect::Describe(engine::TypeInfo<EdgeRect>& type) {
    type.Field("Vertical", &EdgeRect::Vertical)
        .Field("left", &EdgeRect::left)
        .Field("right", &EdgeRect::right)
        .Field("top", &EdgeRect::top)
        .Field("bottom", &EdgeRect::bottom);
}

void UISafeArea::Describe(engine::TypeInfo<UISafeArea>& type) {
    type.Field("edgeRect", &UISafeArea::edgeRect)
        .Field("matchAllMode", &UISafeArea::matchAllMode)
        .Method("UpdateContent", &UISafeArea::UpdateContent);
}

float UISafeArea::GetScreenRatioVertical() { return ScreenAspect(CurrentScreenInfo()); }

bool UISafeArea::IsIPhoneX() {
    const engine::ScreenInfo screen = CurrentScreenInfo();
    const float aspect = ScreenAspect(screen);
    // A screen without a size reads as aspect 0; it is not taken for a tall one.
    if (aspect > 0.f && aspect <= 0.5f) return true;
    for (std::string_view model : kNotchedModels)
        if (screen.deviceModel == model) return true;
    return false;
}

void UISafeArea::Wake() {
    rect = GetNode()->Rect();
    UpdateContent();
}

void UISafeArea::UpdateContent() {
    edgeRect.left = edgeRect.right = edgeRect.top = edgeRect.bottom = 0;
    if (IsIPhoneX()) {
        edgeRect.left = 0;
        edgeRect.right = 0;
        edgeRect.top = -52;
        edgeRect.bottom = 34;
    }
    if (rect) SetOffsets(*rect, {edgeRect.left, edgeRect.bottom}, {edgeRect.right, edgeRect.top});
}

}  // namespace KluvUI

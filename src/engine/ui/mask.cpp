/*
 * Reduces a mask's world corners to an upright screen rectangle, tests points against it, and
 * intersects such rectangles so that one clip can narrow another.
 */
#include "engine/ui/mask.h"

#include <algorithm>

namespace engine {

FloatRect ClipMask::ScreenRect() const {
    const RectTransform* rect = GetNode()->Rect();
    if (!rect) return {};
    auto corners = rect->WorldCorners();
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool ClipMask::Contains(glm::vec2 point) const {
    FloatRect r = ScreenRect();
    return point.x >= r.x && point.y >= r.y && point.x <= r.x + r.width && point.y <= r.y + r.height;
}

void Mask::Describe(TypeInfo<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

std::optional<FloatRect> IntersectClip(const std::optional<FloatRect>& a, const FloatRect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    // Clips that do not meet give a size of zero, not a negative one: x from 0 to 10 against 20 to
    // 30 gives x0 = 20, x1 = 10 and width 0. An empty optional would mean no clip at all.
    return FloatRect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine

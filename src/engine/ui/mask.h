#pragma once
// Masks clip what lies below them to their rect, both in drawing and for the pointer.
//
// Mask and RectMask2D clip the same way, by rectangle: the drawing of a Mask's own image (a
// rounded panel, say) does not cut its children to that shape. A rectangle on screen is what the
// renderer clips to cheaply, and the game's masked views (scroll lists, bars) are rectangles.
#include <optional>

#include "engine/render/draw_types.h"
#include "engine/scene/node.h"

namespace engine {

/// What the canvas and the hit test ask of either kind of mask.
class ClipMask : public Component {
public:
    /// The rect in screen pixels (the bounding box of its corners when turned).
    FloatRect ScreenRect() const;
    bool Contains(glm::vec2 screenPoint) const;
    /// Whether the graphic on the mask's own node is drawn.
    virtual bool ShowsOwnGraphic() const { return true; }
};

/// Clips by its rect; its own image, if it has one, still draws unless `showMaskGraphic` is off.
class Mask : public ClipMask {
public:
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }
    bool ShowsOwnGraphic() const override { return showMaskGraphic_; }

    static void Describe(TypeInfo<Mask>& type);

private:
    void Wake() override { GetNode()->EnsureRect(); }
    bool showMaskGraphic_ = true;
};

/// The intersection of two clips (none meaning "everything").
std::optional<FloatRect> IntersectClip(const std::optional<FloatRect>& a, const FloatRect& b);

}  // namespace engine

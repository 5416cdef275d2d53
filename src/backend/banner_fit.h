#pragma once
// Fits a screen area to end above a banner strip of 60 density-independent pixels.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class BannerFit : public engine::Component {
public:
    /// The strip's height in density-independent pixels, at 160 dpi each.
    static constexpr float kBannerDp = 60.f;

    /// Lifts the lower edge of this node's rectangle above the strip.
    void Open();

    static void Describe(engine::TypeInfo<BannerFit>&) {}
};

/*
 * Turns a screen size and the reference resolution into one scale factor, blending the width and
 * height ratios.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::Describe(TypeInfo<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("matchWidthOrHeight", &CanvasScaler::match_);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    // Written as a negated test so that NaN sizes also fall back to 1.
    if (!(referenceResolution_.x > 0 && referenceResolution_.y > 0 && screen.x > 0 && screen.y > 0))
        return 1.f;
    float match = std::clamp(std::isfinite(match_) ? match_ : 0.f, 0.f, 1.f);
    float byWidth = std::log2(screen.x / referenceResolution_.x);
    float byHeight = std::log2(screen.y / referenceResolution_.y);
    // With a 1080 x 1920 reference, a 2160 x 1920 screen and match 0.5, the logarithms 1 and 0
    // blend to 0.5, a factor of about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine

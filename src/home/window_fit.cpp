#include "home/window_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/type_info.h"

void WindowFit::Describe(engine::TypeInfo<WindowFit>& type) {
    type.Field("height", &WindowFit::height).Method("Fit", &WindowFit::Fit);
}

float WindowFit::ScaleFor(float parentHeight, float height) {
    // A parent not yet laid out, or a bad height, leaves the window as designed.
    if (!std::isfinite(parentHeight) || !std::isfinite(height) || parentHeight <= 0 || height <= 0)
        return 1.f;
    return std::min(1.f, parentHeight / height);
}

void WindowFit::Fit() {
    engine::RectTransform* rect = GetNode()->Rect();
    const float scale = ScaleFor(rect ? rect->ParentRect().height : 0.f, height);
    GetNode()->SetLocalScale({scale, scale, 1.f});
}

#pragma once
// A full-screen holder that keeps a tall window whole on a screen shorter than the one it was laid
// out for (a 3:4 tablet shows only 1440 of the design's 1920 pixels in height).
#include <string_view>

#include "engine/scene/component.h"

class WindowFit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WindowFit";

    /// Design pixels the window needs, ribbon and margins included.
    float height = 1600;

    static void Describe(engine::TypeInfo<WindowFit>& type);

    /// Scales the node down evenly until `height` fits the height of its parent; never up, so
    /// taller screens keep the window at its design size.
    void Fit();
    /// The scale `Fit` gives for a parent of this height.
    static float ScaleFor(float parentHeight, float height);

private:
    void OnEnable() override { Fit(); }
};

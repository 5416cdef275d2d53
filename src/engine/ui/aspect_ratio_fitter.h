#pragma once
// Keeps its rect at one width-to-height ratio: one side follows the other, or the rect fits
// inside (or covers) its parent.
#include "engine/scene/named_enum_codec.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_system.h"

namespace engine {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
TJ_NAMED_ENUM_CODEC(AspectMode, "none", "width-controls-height", "height-controls-width", "fit-in-parent",
                    "envelope-parent");

class AspectRatioFitter : public Component, public LayoutController {
public:
    void SetMode(AspectMode mode) { mode_ = mode, Changed(); }
    /// Width divided by height.
    void SetAspectRatio(float ratio) { aspectRatio_ = ratio, Changed(); }

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }
    /// Fitting to the parent follows the parent's size.
    uint64_t Signature() const override;

    static void Describe(TypeInfo<AspectRatioFitter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Changed();

    AspectMode mode_ = AspectMode::None;
    float aspectRatio_ = 1.f;
};

}  // namespace engine

#pragma once
// Sizes its own rect to what its content asks for: a panel that grows with its list, a label box
// that grows with its text.
#include "engine/scene/named_enum_codec.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_system.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
TJ_NAMED_ENUM_CODEC(FitMode, "unconstrained", "min", "preferred");

class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode, Changed(); }
    void SetVerticalFit(FitMode mode) { verticalFit_ = mode, Changed(); }

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }
    uint64_t Signature() const override { return 0; }

    static void Describe(TypeInfo<ContentSizeFitter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Changed();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine

#pragma once
// Places UI elements on a circle around the node, the first straight above the centre and the
// others going round to the left. The UI's own layout pass leaves them where this puts them.
#include "engine/ui/layout_group.h"

namespace KluvUI {

class UICircleLayout : public engine::LayoutGroup {
public:
    enum class ModeEnum { AverageFill = 0, FixedStep = 1 };
    static constexpr float ONE_CIRCLE = 360;

    /// Turns each element so that its top faces the centre.
    bool lookAtToPivot = false;
    float offset = 0;
    float spacing = 0;
    float radius = 0;
    ModeEnum mode = ModeEnum::AverageFill;

    void Execute();
    void ManualUpdateLayout() { Execute(); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    static void Describe(engine::TypeInfo<UICircleLayout>& type);

protected:
    void OnChildrenChanged() override;

private:
    bool placeAtLayout_ = false;
};

}  // namespace KluvUI

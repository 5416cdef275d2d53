#pragma once
// Keeps the children on a circle around the node, every frame: spread evenly over the whole turn,
// or a fixed number of degrees apart.
#include <string_view>

#include "engine/scene/component.h"

namespace KluvBehaviour {

class BhvCircleLayout : public engine::Component {
public:
    enum class ModeEnum { AverageFill = 0, FixedStep = 1 };
    /// Horizontal: in the x-z plane from +z; Vertical: in the x-y plane from +y.
    enum class CircleAxis { Horizontal = 0, Vertical = 1 };
    static constexpr float ONE_CIRCLE = 360;

    ModeEnum mode = ModeEnum::AverageFill;
    CircleAxis circleAxis = CircleAxis::Horizontal;
    /// Turns each child to face away from the centre.
    bool lookAtToPivot = false;
    float offset = 0;  // degrees of the first child
    float spacing = 0;
    float radius = 0;

    void Execute();

    static void Describe(engine::TypeInfo<BhvCircleLayout>& type);
    void Update() override { Execute(); }
};

}  // namespace KluvBehaviour

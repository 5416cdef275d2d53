#include "ui_kit/layouts/ui_circle_layout.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace KluvUI {

void UICircleLayout::Describe(engine::TypeInfo<UICircleLayout>& type) {
    type.Base<engine::LayoutGroup>()
        .Field("lookAtToPivot", &UICircleLayout::lookAtToPivot)
        .Field("offset", &UICircleLayout::offset)
        .Field("spacing", &UICircleLayout::spacing)
        .Field("radius", &UICircleLayout::radius)
        .Field("mode", &UICircleLayout::mode)
        .Method("Execute", &UICircleLayout::Execute)
        .Method("ManualUpdateLayout", &UICircleLayout::ManualUpdateLayout);
}

void UICircleLayout::CalculateLayoutInput(int axis) {
    // Only the list of children that take part; no sizes are asked for.
    if (axis == 0) CollectChildren();
}

void UICircleLayout::SetLayout(int axis) {
    // The layout pass places nobody by itself; it only finishes a placing that a change of
    // children began, since a child that just arrived is switched on after the change is told.
    if (axis != 1 || !placeAtLayout_) return;
    placeAtLayout_ = false;
    Execute();
}

void UICircleLayout::OnChildrenChanged() {
    engine::LayoutGroup::OnChildrenChanged();
    Execute();
    placeAtLayout_ = true;
}

void UICircleLayout::Execute() {
    // Gathered afresh: the list of the last layout pass may be older than the children.
    CollectChildren();
    if (children_.empty()) return;
    const float step =
        mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / static_cast<float>(children_.size());
    const glm::vec3 centre = GetNode()->Position();
    for (size_t i = 0; i < children_.size(); ++i) {
        const float a = glm::radians(step * static_cast<float>(i) + offset);
        engine::Node* child = children_[i];
        child->SetPosition(centre + glm::vec3(-std::sin(a), std::cos(a), 0.f) * radius);
        if (!lookAtToPivot) continue;
        const glm::vec3 inward = centre - child->Position();
        child->SetRotation(glm::length(inward) < 0.00001f
                               ? glm::quat(1.f, 0.f, 0.f, 0.f)
                               : glm::rotation(glm::vec3(0.f, 1.f, 0.f), glm::normalize(inward)));
    }
}

}  // namespace KluvUI

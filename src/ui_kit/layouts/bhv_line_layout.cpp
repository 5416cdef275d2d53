/*
 * Splits the children by sibling index into shown and hidden, then spaces the shown ones from the
 * node's world position. SetCount limits the count and triggers the layout; UpdateLayout uses
 * _count as it stands, including a value set through the registered field.
 */
#include "ui_kit/layouts/bhv_line_layout.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.h"

namespace KluvBehaviour {

void BhvLineLayout::Describe(engine::TypeInfo<BhvLineLayout>& type) {
    type.Field("_count", &BhvLineLayout::_count)
        .Field("gridSize", &BhvLineLayout::gridSize)
        .Field("direction", &BhvLineLayout::direction)
        .Field("pivot", &BhvLineLayout::pivot)
        .Method("count", &BhvLineLayout::SetCount)
        .Method("UpdateLayout", &BhvLineLayout::UpdateLayout);
}

void BhvLineLayout::SetCount(int value) {
    _count = std::clamp(value, 0, static_cast<int>(GetNode()->ChildCount()));
    UpdateLayout();
}

void BhvLineLayout::UpdateLayout() {
    engine::Node* node = GetNode();
    const std::vector<engine::Node*> children = node->Children();
    std::vector<engine::Node*> shown;
    for (engine::Node* child : children) {
        const bool on = child->SiblingIndex() < _count;
        child->SetActive(on);
        if (on) shown.push_back(child);
    }
    // An even row has no middle child; the pivot shifts by half of itself, not by half a cell.
    float centre = std::floor(pivot * static_cast<float>(_count));
    if (_count % 2 == 0) centre -= 0.5f * pivot;
    const float length = glm::length(direction);
    // A zero direction cannot be normalised; the zero vector stacks the shown children on the
    // node.
    const glm::vec3 unit = length > 0 ? direction / length : glm::vec3(0.f);
    const glm::vec3 origin = node->Position();
    for (size_t n = 0; n < shown.size(); ++n)
        shown[n]->SetPosition(origin + (static_cast<float>(n) - centre) * gridSize * unit);
}

}  // namespace KluvBehaviour

/*
 * Turns the opinions of a node's layout sources into the three sizes its parent's group reads, and
 * passes changes on to the layout system. Sizes are computed on demand and nothing is cached here.
 * A LayoutElement takes part in both ways: as one of the sources, and by marking its node dirty
 * when it is enabled, disabled or set.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/ui/layout_system.h"

namespace engine {
namespace {

template <class Getter>
float Combined(const Node* node, Getter get) {
    float result = -1;
    int best = -1 << 30;
    for (Component* component : node->Components()) {
        if (!component->IsAlive() || !component->Enabled()) continue;
        auto* source = dynamic_cast<LayoutSource*>(component);
        if (!source) continue;
        float value = get(*source);
        // Skipped before priorities are compared, so an element with just a minimum width set
        // leaves the preferred width to a lower-priority source.
        if (value < 0) continue;
        int priority = source->LayoutPriority();
        if (priority > best) {
            best = priority;
            result = value;
        } else if (priority == best) {
            result = std::max(result, value);
        }
    }
    // With no opinion at all the -1 becomes 0, so callers can add sizes up unchecked.
    return std::max(result, 0.f);
}

}  // namespace

LayoutSizes NodeLayoutSizes(const Node* node, int axis) {
    LayoutSizes sizes;
    sizes.min = Combined(node, [axis](const LayoutSource& s) { return s.MinSize(axis); });
    // A minimum of 50 from one source and a preferred size of 30 from another give 50.
    sizes.preferred =
        std::max(sizes.min, Combined(node, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }));
    sizes.flexible = Combined(node, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
    return sizes;
}

// A disabled element does not count, so disabling it brings the node back into the layout.
bool IgnoresLayout(const Node* node) {
    for (auto* element : node->GetComponents<LayoutElement>())
        if (element->Enabled() && element->IgnoreLayout()) return true;
    return false;
}

void MarkLayoutDirty(Node* node) {
    if (!node || !node->IsAlive()) return;
    // Only a live hierarchy may bring the system into being; a node going away just tells an
    // existing one, so nothing is made while the engine shuts down.
    UiLayoutSystem* system = node->ActiveInHierarchy() ? &UiLayoutSystem::Get() : UiLayoutSystem::Current();
    if (system) system->MarkDirty(node);
}

void LayoutElement::Changed() {
    if (Node* node = GetNode()) MarkLayoutDirty(node);
}

void LayoutElement::Describe(TypeInfo<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_);
}

}  // namespace engine

/*
 * Uses the children's own active flags as the list's state: the setters write them and the queries
 * read them back, so a child switched on or off elsewhere counts as well.
 */
#include "ui_kit/lists/display_list.h"

#include <algorithm>

namespace KluvUI {

void UIDisplayList::Describe(engine::TypeInfo<UIDisplayList>& type) {
    type.Field("_indexList", &UIDisplayList::_indexList);
}

// Replaces the whole selection. An empty list hides all children, and children that share a listed
// name are shown together.
void UIDisplayList::SetDisplay(const std::vector<std::string>& names) {
    for (engine::Node* child : GetNode()->Children())
        child->SetActive(std::find(names.begin(), names.end(), child->Name()) != names.end());
}

// An index without a child has no effect, and a repeated one changes nothing.
void UIDisplayList::SetDisplay(const std::vector<int>& indices) {
    const auto children = GetNode()->Children();
    for (size_t k = 0; k < children.size(); ++k)
        children[k]->SetActive(std::find(indices.begin(), indices.end(), static_cast<int>(k)) !=
                               indices.end());
}

void UIDisplayList::ForEachDisplayChild(const std::function<void(engine::Node*)>& action) const {
    if (!action) return;
    for (engine::Node* child : GetNode()->Children())
        if (child->ActiveSelf()) action(child);
}

std::vector<engine::Node*> UIDisplayList::GetDisplayObjects() const {
    std::vector<engine::Node*> shown;
    ForEachDisplayChild([&](engine::Node* child) { shown.push_back(child); });
    return shown;
}

// Returns the first match in child order, or null when no child is active.
engine::Node* UIDisplayList::GetDisplayFirst() const {
    for (engine::Node* child : GetNode()->Children())
        if (child->ActiveSelf()) return child;
    return nullptr;
}

}  // namespace KluvUI

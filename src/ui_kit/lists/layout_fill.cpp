/*
 * Brings a node's children to a wanted number by cloning a template and hiding any surplus, so
 * that a later walk over the children can visit just the shown ones.
 */
#include <string>

#include "engine/platform/log.h"
#include "ui_kit/lists/display_list.h"

namespace KluvUI {

namespace {

std::string WithoutCloneMark(std::string name) {
    static constexpr std::string_view kMark = "(Clone)";
    // Searching on from the cut also takes marks in a row: "Item(Clone)(Clone)" becomes "Item".
    for (size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at))
        name.erase(at, kMark.size());
    return name;
}

}  // namespace

void UILayoutFill::Describe(engine::TypeInfo<UILayoutFill>& type) {
    type.Field("maxCount", &UILayoutFill::maxCount)
        .Field("template", &UILayoutFill::_template)
        .Field("fillAwake", &UILayoutFill::fillAwake);
}

void UILayoutFill::Wake() {
    if (fillAwake) FillChild(maxCount);
}

void UILayoutFill::FillChild(int count) {
    engine::Node* node = GetNode();
    if (!_template && node->ChildCount() > 0) _template = node->GetChild(0);
    if (!_template) {
        engine::Log::Error("UILayoutFill on {} has no template to fill with", node->Name());
        return;
    }
    // With 3 children and a count of 5, two clones are added and all are shown; with a count of 2
    // nothing is cloned and the third child is hidden, ready for a later, larger fill.
    const int missing = count - static_cast<int>(node->ChildCount());
    if (missing > 0) {
        for (int k = 0; k < missing; ++k) {
            engine::Node* copy = engine::Clone(_template.Get(), node, false);
            if (copy) copy->SetName(WithoutCloneMark(_template->Name()));
        }
        for (engine::Node* child : node->Children()) child->SetActive(true);
        return;
    }
    const auto children = node->Children();
    for (size_t k = 0; k < children.size(); ++k) children[k]->SetActive(static_cast<int>(k) < count);
}

void UILayoutFill::ForEachChild(const std::function<void(int, engine::Node*)>& callback) const {
    if (!callback) return;
    // Counts shown children alone, so hidden ones leave no gaps in the numbers passed on.
    int place = 0;
    for (engine::Node* child : GetNode()->Children())
        if (child->ActiveSelf()) callback(place++, child);
}

}  // namespace KluvUI

#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

/// Calls `visit` on each enabled group from `node` upward, stopping after a node whose group
/// ignores its parents or when `visit` returns false.
template <class Visit>
void ForEachGroupUp(const Node* node, Visit visit) {
    // One group a node is what data makes; asking for the first keeps the pointer's hit tests
    // free of allocations.
    for (const Node* n = node; n; n = n->Parent()) {
        CanvasGroup* group = n->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
    bool allowed = true;
    ForEachGroupUp(node, [&](const CanvasGroup& group) { return allowed = group.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Node* node) {
    bool allowed = true;
    ForEachGroupUp(node, [&](const CanvasGroup& group) { return allowed = group.BlocksRaycasts(); });
    return allowed;
}

}  // namespace engine

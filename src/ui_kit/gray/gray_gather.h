#pragma once
// What a grey-out switches: the components of one kind on a node and its switched-on descendants,
// in tree order, less the ones listed to be left alone.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/scene/node.h"

namespace KluvUI {

template <class T>
std::vector<T*> GatherForGray(const engine::Node* node, const std::vector<engine::Ref<T>>& excluded) {
    // Any number of exclusions: a fixed table would overflow.
    std::unordered_set<int64_t> skip;
    for (const engine::Ref<T>& entry : excluded)
        if (T* component = entry.Get()) skip.insert(component->InstanceId());
    // The node's own switches, not its activity in the tree: a parent wakes before its children
    // are switched on, and the children that are switched on must be found all the same.
    std::vector<T*> found;
    std::vector<const engine::Node*> stack{node};
    while (!stack.empty()) {
        const engine::Node* at = stack.back();
        stack.pop_back();
        if (at != node && !at->ActiveSelf()) continue;
        for (T* component : at->GetComponents<T>())
            if (!skip.contains(component->InstanceId())) found.push_back(component);
        for (size_t i = at->ChildCount(); i-- > 0;) stack.push_back(at->GetChild(i));
    }
    return found;
}

/// The shader property our sprite and UI shaders grey by (0 the normal look, 1 grey), and the
/// keyword that switches that part of the shader on.
inline constexpr const char* kGreyRatio = "_Grey";
inline constexpr const char* kGreyKeyword = "GREY_ON";

}  // namespace KluvUI

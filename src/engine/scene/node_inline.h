/*
 * Builds a component in place and looks components up by C++ type. The lookups rest on
 * dynamic_cast, so asking for a base class also finds what derives from it, and destroyed
 * components still in a node's list are passed over. Searches over children or parents call the
 * single-node lookup at each node they test, and the pointers they return own nothing.
 */
#pragma once
// Template members of Node; included at the end of node.h.
#include <utility>

namespace engine {

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    TypeRegistry::Get<T>();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Ownership moves into the node on the next line, so the pointer to return must be taken
    // first.
    T* raw = component.get();
    AddComponent(std::unique_ptr<Component>(std::move(component)));
    return raw;
}

template <class T>
T* Node::GetComponent() const {
    for (auto& component : components_)
        if (component->IsAlive())
            if (T* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (auto& component : components_)
        if (component->IsAlive())
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    // An inactive node ends the search of its whole branch, so its children are not tried either.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    std::vector<const Node*> stack{this};
    // Depth first in sibling order, as the tree reads.
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        if (!includeInactive && !node->activeInHierarchy_) continue;
        for (T* match : node->GetComponents<T>()) found.push_back(match);
        // The stack gives back the last push first: children A, B, C go in as C, B, A, so A and
        // its subtree come out before B.
        for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    return found;
}

template <class T>
T* Node::GetComponentInParent(bool includeInactive) const {
    for (const Node* node = this; node; node = node->parent_) {
        // Passes over this node but keeps climbing; the search starts at the node itself.
        if (!includeInactive && !node->activeInHierarchy_) continue;
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* ComponentOf(Node* node) {
    return node ? node->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

}  // namespace engine

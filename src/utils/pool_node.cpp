/*
 * Pools copies of a template under an optional parent node, as a plain object that its owner
 * drives by calls. The stack holds the free copies, and the parent's child list tells PutAll which
 * ones are out.
 */
#include "utils/pool_node.h"

#include "engine/platform/log.h"

namespace KluvUtils {

using engine::Node;

NodePool::NodePool(Node* templ, Node* parentNode, int cacheCountValue, int maxPoolCountValue)
    : cloneObject(templ), cacheCount(cacheCountValue), maxPoolCount(maxPoolCountValue), parent(parentNode) {
    if (!templ && parentNode && parentNode->ChildCount() > 0) {
        cloneObject = parentNode->GetChild(0);
        cloneObject->SetActive(false);
    }
    Node* source = cloneObject.Get();
    if (!source) return;
    // The loop runs on the parameter because each successful Put overwrites the member cacheCount,
    // with the parent's child count or with 0 when there is no parent.
    for (int i = 0; i < cacheCountValue; ++i) {
        Node* copy = engine::Clone(source, parentNode);
        if (!copy) break;
        Put(copy);
    }
}

Node* NodePool::Get() {
    if (!cloneObject) {
        engine::Log::Warn("CloneObject Is Null!");
        return nullptr;
    }
    return TakeFromPool<IPoolRecycle>(stack, parent.Get(), cloneObject.Get(), false);
}

void NodePool::Put(Node* object) {
    Node* holder = parent.Get();
    if (StoreInPool<IPoolRecycle>(stack, object, holder, cloneObject.Get()))
        cacheCount = holder ? static_cast<int>(holder->ChildCount()) : 0;
}

void NodePool::PutAll() {
    Node* holder = parent.Get();
    if (!holder) return;
    for (Node* child : holder->Children())
        if (child->IsAlive() && child->ActiveSelf()) Put(child);
}

void NodePool::Clear(bool destroyAll) {
    // Only stored nodes are destroyed; those lent out stay alive and can still be stored later.
    if (destroyAll)
        for (auto& stored : stack)
            if (Node* node = stored.Get()) engine::Destroy(node);
    stack.clear();
}

}  // namespace KluvUtils

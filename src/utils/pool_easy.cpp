/*
 * Lends out copies of a template node and takes them back, keeping them as children of the pool's
 * own node. The stack says which copies are free, while the child list is what filling, storing in
 * bulk and clearing walk over. Waking picks the template and fills the stack; after that Get and
 * Put go through the shared pool helpers with this class's own hook type. A delayed store carries
 * a ticket, so it acts only on the take it was started for.
 */
#include "utils/pool_easy.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace KluvBehaviour {

using engine::Node;

void BhvEasyPool::Describe(engine::TypeInfo<BhvEasyPool>& type) {
    type.Field("cloneObject", &BhvEasyPool::cloneObject)
        .Field("stack", &BhvEasyPool::stack)
        .Field("cacheCount", &BhvEasyPool::cacheCount)
        .Field("initCacheSize", &BhvEasyPool::initCacheSize)
        .Method("PutAll", &BhvEasyPool::PutAll)
        .Method("ClearAll", &BhvEasyPool::ClearAll);
}

void BhvEasyPool::Wake() {
    Node* holder = GetNode();
    if (!cloneObject && holder->ChildCount() > 0) {
        cloneObject = holder->GetChild(0);
        cloneObject->SetActive(false);
    }
    Node* templ = cloneObject.Get();
    if (!templ) return;
    // Copies made here keep "(Clone)" in their names until they are taken.
    while (static_cast<int>(holder->ChildCount()) < initCacheSize) {
        // The template counts when it is a child: with initCacheSize 5 and the template as the
        // only child, four copies are made.
        Node* copy = engine::Clone(templ, holder);
        if (!copy) break;
        Put(copy);
    }
}

void BhvEasyPool::OnDestroy() { stack.clear(); }

Node* BhvEasyPool::Get() {
    Node* object = KluvUtils::TakeFromPool<IPoolRecycle>(stack, GetNode(), cloneObject.Get(), true);
    if (!object)
        engine::Log::Error("BhvEasyPool {}: nothing to hand out, the template is missing", GetNode()->Name());
    return object;
}

void BhvEasyPool::Put(Node* object) {
    if (KluvUtils::StoreInPool<IPoolRecycle>(stack, object, GetNode(), cloneObject.Get()))
        cacheCount = static_cast<int>(GetNode()->ChildCount());
}

void BhvEasyPool::Put(Node* object, float seconds) {
    if (!object || !object->IsAlive()) return;
    if (!IsActiveAndEnabled()) {
        // An inactive pool cannot wait; storing now at least loses nothing.
        Put(object);
        return;
    }
    // The ticket is made before the wait, so it holds the take count of the present user.
    StartRoutine(PutLater(KluvUtils::PoolTicket(object), seconds));
}

engine::Routine BhvEasyPool::PutLater(KluvUtils::PoolTicket ticket, float seconds) {
    co_await engine::Seconds(seconds);
    // A node stored and taken again meanwhile belongs to its new user.
    if (Node* object = ticket.Get()) Put(object);
}

void BhvEasyPool::PutAll() {
    // An active child counts as lent out. The template is refused inside Put even if it is active.
    for (Node* child : GetNode()->Children())
        if (child->IsAlive() && child->ActiveSelf()) Put(child);
}

void BhvEasyPool::Init(Node* templ, int size) {
    Node* holder = GetNode();
    if (!templ && holder->ChildCount() > 0) {
        templ = holder->GetChild(0);
        templ->SetActive(false);
    }
    cloneObject = templ;
    initCacheSize = size;
    if (!templ) {
        engine::Log::Error("BhvEasyPool {}: Init has no template and the pool no child", holder->Name());
        return;
    }
    // Here size counts copies alone: 5 adds five, however many children exist, while Wake only
    // fills up to a total.
    for (int i = 0; i < size; ++i) {
        Node* copy = engine::Clone(templ, holder);
        if (!copy) break;
        copy->SetName(KluvUtils::WithoutCloneSuffix(copy->Name()));
        Put(copy);
    }
}

void BhvEasyPool::ClearAll() {
    // Copies lent out but still under this node are destroyed as well; those moved to another
    // parent, as FillChild does, survive.
    stack.clear();
    for (Node* child : GetNode()->Children())
        if (child != cloneObject.Get()) engine::Destroy(child);
}

void BhvEasyPool::FillChild(Node* layout, int maxCount) {
    if (!layout) {
        engine::Log::Error("BhvEasyPool {}: FillChild needs a layout node; set a template for the layout",
                           GetNode()->Name());
        return;
    }
    // A negative count becomes 0, so every child of the layout is stored.
    maxCount = std::max(0, maxCount);
    // The loop works on its own copy of the list, because Put moves children out of the layout.
    std::vector<Node*> children = layout->Children();
    for (size_t i = maxCount; i < children.size(); ++i) Put(children[i]);
    for (int missing = maxCount - static_cast<int>(children.size()); missing > 0; --missing) {
        Node* object = Get();
        if (!object) break;
        object->SetParent(layout, false);
    }
}

BhvEasyPool* NearestPool(Node* node) {
    // A disabled pool is passed over and the search goes on upwards.
    for (; node; node = node->Parent())
        for (BhvEasyPool* pool : node->GetComponents<BhvEasyPool>())
            if (pool->IsActiveAndEnabled()) return pool;
    return nullptr;
}

}  // namespace KluvBehaviour

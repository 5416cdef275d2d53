#pragma once
// A pool of node copies as a plain object: copies live under a parent node, returned ones wait
// inactive on a stack, the last one stored handed out first. Nothing in the game uses it yet.
#include "engine/scene/node.h"
#include "utils/pool_recycle.h"
#include "utils/pool_support.h"

namespace KluvUtils {

class NodePool {
public:
    /// Without a template but with a parent, the parent's first child becomes the template and is
    /// deactivated; then `cacheCount` copies are made under the parent and stored.
    NodePool(engine::Node* templ, engine::Node* parent, int cacheCount = 3, int maxPoolCount = -1);

    /// The last stored copy, or a new copy of the template, active under the parent where the
    /// template stands (the name is left as it is). Null, with a warning, without a template.
    engine::Node* Get();
    /// Stores the node inactive under the parent; nothing for a missing or already stored node.
    void Put(engine::Node* object);
    /// Stores every active child of the parent; nothing without a parent.
    void PutAll();
    /// Empties the stack, destroying the stored nodes first when `destroyAll`.
    void Clear(bool destroyAll);

    engine::Ref<engine::Node> cloneObject;
    NodeStack stack;
    int cacheCount = 3;
    /// Kept as given; no rule reads it.
    int maxPoolCount = -1;
    engine::Ref<engine::Node> parent;
};

}  // namespace KluvUtils

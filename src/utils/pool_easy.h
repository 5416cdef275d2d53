#pragma once
// A pool of node copies kept as the children of the pool's node: one inactive child is the
// template, returned copies wait inactive on a stack and the last one stored is handed out first.
//
//   {"name": "CoinPool", "BhvEasyPool": {"initCacheSize": 8}, "children": [{"use": "fx/coin"}]}
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "utils/pool_support.h"

namespace KluvBehaviour {

class BhvEasyPool : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvEasyPool";

    /// Implemented by a component on a pooled node to hear that this kind of pool took or stored it.
    class IPoolRecycle {
    public:
        virtual ~IPoolRecycle() = default;
        /// Right after the node was taken and placed.
        virtual void OnRecycleGet() = 0;
        /// Right before the node is deactivated and stored.
        virtual void OnRecyclePut() = 0;
    };

    /// The template; when unset at wake-up, the pool's first child.
    engine::Ref<engine::Node> cloneObject;
    /// The stored, inactive copies.
    KluvUtils::NodeStack stack;
    /// The pool node's child count, refreshed after every store.
    int cacheCount = 0;
    /// How many children (the template counted) the pool fills itself up to when it wakes.
    int initCacheSize = 5;

    static void Describe(engine::TypeInfo<BhvEasyPool>& type);

    /// The last stored copy, or a new copy of the template, active under the pool node where the
    /// template stands, named without "(Clone)". Null when there is no template to copy.
    engine::Node* Get();
    /// Stores the node: it hears OnRecyclePut, goes inactive under the pool node, its tweens end.
    /// Nothing for a missing node, the template, or a node already stored.
    void Put(engine::Node* object);
    /// Stores the node after `seconds`, unless it has been stored or taken again meanwhile.
    void Put(engine::Node* object, float seconds);
    /// Stores every active child of the pool node.
    void PutAll();
    /// Sets the template (the first child, deactivated, when null) and makes `size` stored copies.
    void Init(engine::Node* templ, int size);
    /// Empties the stack and destroys every child but the template.
    void ClearAll();
    /// Makes `layout` hold exactly `maxCount` children: the extra ones are stored here, missing
    /// ones are taken from here and keep their local placement.
    void FillChild(engine::Node* layout, int maxCount);

    void Wake() override;
    void OnDestroy() override;

private:
    engine::Routine PutLater(KluvUtils::PoolTicket ticket, float seconds);
};

/// The nearest enabled pool on the node or above it, or null.
BhvEasyPool* NearestPool(engine::Node* node);

}  // namespace KluvBehaviour

#pragma once
// What every pool does to a node as it hands it out or stores it: counting the node's takes, so
// that work begun on one take never touches the node on a later one, ending its tweens, and
// keeping the stack of stored copies.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace KluvUtils {

/// How often pools have handed the node out or stored it: 0 for a node never pooled. A change
/// means the node has left the user that saw the old value.
uint64_t PoolTakeOf(const engine::Node* node);
/// Called by the pools each time they hand the node out or store it.
void CountPoolMove(engine::Node* node);

/// A pooled node as seen by work that waits on it: it reads null once the node is destroyed or
/// has been stored or handed out since the ticket was made.
class PoolTicket {
public:
    PoolTicket() = default;
    explicit PoolTicket(engine::Node* node) : node_(node), take_(PoolTakeOf(node)) {}

    engine::Node* Get() const {
        engine::Node* node = node_.Get();
        return node && PoolTakeOf(node) == take_ ? node : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    uint64_t Take() const { return take_; }

private:
    engine::Ref<engine::Node> node_;
    uint64_t take_ = 0;
};

/// Kills, without completing them, the tweens of the node and of everything below it: those with
/// a node of the subtree as id and those whose target is a node or component of the subtree.
void EndTweensOf(engine::Node* node);

/// The name with every "(Clone)" removed.
std::string WithoutCloneSuffix(std::string name);

/// The stored copies of a pool, last stored on top. Entries whose node was destroyed from outside
/// are skipped rather than handed out.
using NodeStack = std::vector<engine::Ref<engine::Node>>;
/// The last stored live node, taken off the stack; null when none is left.
engine::Node* PopLive(NodeStack& stack);
bool StackHolds(const NodeStack& stack, const engine::Node* node);
void StackRemove(NodeStack& stack, const engine::Node* node);

/// False for what a pool must not store: nothing, a destroyed node, the template, the holder or
/// one of its ancestors, or a node already stored (so storing twice does nothing). A node on the
/// stack that was switched on behind the pool's back leaves the stack, to be stored afresh.
bool MayStore(NodeStack& stack, const engine::Node* object, const engine::Node* holder,
              const engine::Node* templ);
/// Switches the node off, ends its tweens, moves it under the holder and pushes it.
void FinishStore(NodeStack& stack, engine::Node* object, engine::Node* holder);
/// Counts the new take, switches the node on, places it under the holder where the template
/// stands (its local scale, world rotation and world position) and, when asked, drops "(Clone)".
void PrepareTaken(engine::Node* object, engine::Node* holder, const engine::Node* templ, bool stripName);

/// Stores a node with the hook type of the calling pool. Returns whether it was stored.
template <class Hook>
bool StoreInPool(NodeStack& stack, engine::Node* object, engine::Node* holder, const engine::Node* templ) {
    if (!MayStore(stack, object, holder, templ)) return false;
    if (Hook* hook = object->GetComponent<Hook>()) hook->OnRecyclePut();
    if (!object->IsAlive()) return false;
    FinishStore(stack, object, holder);
    return true;
}

/// The last stored node, or a new copy of the template; null when there is neither.
template <class Hook>
engine::Node* TakeFromPool(NodeStack& stack, engine::Node* holder, engine::Node* templ, bool stripName) {
    engine::Node* object = PopLive(stack);
    if (!object && templ && templ->IsAlive()) object = engine::Clone(templ, holder);
    if (!object) return nullptr;
    PrepareTaken(object, holder, templ, stripName);
    if (Hook* hook = object->GetComponent<Hook>()) hook->OnRecycleGet();
    return object;
}

}  // namespace KluvUtils

/*
 * Does the work common to all pools when a node is stored or taken. Storing runs MayStore, the
 * node's hook and FinishStore; taking runs PopLive or makes a clone, then PrepareTaken and the
 * hook. Both directions raise the node's count in one shared book, which lets delayed work notice
 * that the node has changed hands.
 */
#include "utils/pool_support.h"

#include <algorithm>
#include <unordered_map>

#include "engine/tween/tween_system.h"
#include "utils/singleton.h"

namespace KluvUtils {
namespace {

/// The take counts of every node a pool has moved, by instance id (never reused). Entries of
/// destroyed nodes are swept out whenever the book has doubled since the last sweep.
struct PoolTakeBook : Singleton<PoolTakeBook> {
    struct Entry {
        engine::Ref<engine::Node> node;
        uint64_t take = 0;
    };
    std::unordered_map<int64_t, Entry> entries;
    size_t sweepAt = 64;

    void Sweep() {
        // Only entries of destroyed nodes go. Dropping a live one would restart its count at 0 and
        // could make an old ticket match again.
        std::erase_if(entries, [](const auto& item) { return !item.second.node; });
        // With 40 entries left the next sweep comes at 80; with 20 left it comes at 64, the lower
        // limit.
        sweepAt = std::max<size_t>(64, entries.size() * 2);
    }
};

}  // namespace

uint64_t PoolTakeOf(const engine::Node* node) {
    // Asking must not create the book; without one, no node has been moved yet.
    if (!node || !PoolTakeBook::Exists()) return 0;
    auto& entries = PoolTakeBook::I().entries;
    auto it = entries.find(node->InstanceId());
    return it == entries.end() ? 0 : it->second.take;
}

void CountPoolMove(engine::Node* node) {
    if (!node || !node->IsAlive()) return;
    PoolTakeBook& book = PoolTakeBook::I();
    // A new entry starts at 0, so the first move makes the count 1.
    auto& entry = book.entries[node->InstanceId()];
    entry.node.Reset(node);
    ++entry.take;
    if (book.entries.size() >= book.sweepAt) book.Sweep();
}

void EndTweensOf(engine::Node* node) {
    if (!node || !engine::tween::FindSystem()) return;
    // A list of pending nodes replaces recursion, so a deep hierarchy does not use up the call
    // stack.
    std::vector<engine::Node*> pending{node};
    while (!pending.empty()) {
        engine::Node* current = pending.back();
        pending.pop_back();
        engine::tween::Kill(engine::TweenId(current));
        engine::tween::KillTweensOf(current);
        for (engine::Component* component : current->Components())
            if (component->IsAlive()) engine::tween::KillTweensOf(component);
        for (engine::Node* child : current->Children()) pending.push_back(child);
    }
}

std::string WithoutCloneSuffix(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // The search resumes where the text was cut: in "Coin(Clone)(Clone)" both matches are found at
    // index 4, leaving "Coin".
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    return name;
}

engine::Node* PopLive(NodeStack& stack) {
    while (!stack.empty()) {
        engine::Node* node = stack.back().Get();
        // Popped before the test, so entries of dead nodes leave the stack too.
        stack.pop_back();
        if (node && !node->IsDestroying()) return node;
    }
    return nullptr;
}

bool StackHolds(const NodeStack& stack, const engine::Node* node) {
    return std::any_of(stack.begin(), stack.end(), [node](const auto& ref) { return ref.Get() == node; });
}

void StackRemove(NodeStack& stack, const engine::Node* node) {
    std::erase_if(stack, [node](const auto& ref) { return ref.Get() == node; });
}

bool MayStore(NodeStack& stack, const engine::Node* object, const engine::Node* holder,
              const engine::Node* templ) {
    if (!object || !object->IsAlive() || object->IsDestroying() || object == templ) return false;
    // Moving a node under its own descendant would close the hierarchy into a loop.
    if (holder && holder->IsChildOf(object)) return false;
    if (StackHolds(stack, object)) {
        if (!object->ActiveSelf()) return false;
        // A node may be on the stack only once; two entries would hand it to two users.
        StackRemove(stack, object);
    }
    return true;
}

void FinishStore(NodeStack& stack, engine::Node* object, engine::Node* holder) {
    object->SetActive(false);
    // Ended after the switch-off, so that a tween started while the node goes inactive is ended
    // too.
    EndTweensOf(object);
    if (object->Parent() != holder) object->SetParent(holder);
    stack.emplace_back(object);
    CountPoolMove(object);
}

void PrepareTaken(engine::Node* object, engine::Node* holder, const engine::Node* templ, bool stripName) {
    // Counted first, so that what wakes on the node below already sees its new take.
    CountPoolMove(object);
    object->SetActive(true);
    if (object->Parent() != holder) object->SetParent(holder);
    // Rotation and position are world values, so they are set once the parent is final. Without a
    // live template the node keeps its placement.
    if (templ && templ->IsAlive()) {
        object->SetLocalScale(templ->LocalScale());
        object->SetRotation(templ->Rotation());
        object->SetPosition(templ->Position());
    }
    if (stripName) object->SetName(WithoutCloneSuffix(object->Name()));
}

}  // namespace KluvUtils

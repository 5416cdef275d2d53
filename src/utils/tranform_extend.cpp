/*
 * Relays button clicks to a root node as messages, and removes, finds or sorts a node's children.
 * The public AddBtnListener starts RelayRoot as a detached task, which waits briefly and then
 * starts one watching task per button. These coroutines hold Ref handles and resolve them again
 * after each wait, since a node may be destroyed in between.
 */
#include "utils/tranform_extend.h"

#include <algorithm>
#include <any>

namespace KluvUtils {

void TranformExtend::AddBtnListener(engine::Node* root) {
    if (!root) return;
    RelayRoot(root).Forget("button relay of " + root->Name());
}

engine::Task<> TranformExtend::RelayRoot(engine::Ref<engine::Node> root) {
    co_await engine::Seconds(kRelayDelay);
    engine::Node* node = root.Get();
    if (!node || !node->ActiveSelf()) co_return;
    for (engine::Button* button : node->GetComponentsInChildren<engine::Button>(true)) {
        if (button->GetNode()->GetComponent<AsyncDeselectTrigger>()) continue;
        AddBtnListener(root, button).Forget("button relay of " + button->GetNode()->Name());
    }
}

engine::Task<> TranformExtend::AddBtnListener(engine::Ref<engine::Node> root,
                                              engine::Ref<engine::Button> button) {
    // The wait for a click belongs to the button: when the button goes, this loop is dropped with it.
    while (button) {
        co_await button->Clicked();
        engine::Button* clicked = button.Get();
        if (!clicked) co_return;
        // When the root is gone the message is dropped, but the loop goes on for as long as the
        // button lives.
        if (engine::Node* target = root.Get()) target->SendMessage(kClickMessage, std::any(clicked));
        // Clicks during the rest are lost: the next wait only counts clicks after it began.
        co_await engine::Seconds(kRelayDelay);
    }
}

void TranformExtend::DestroyChildren(engine::Node* node) {
    if (!node) return;
    for (engine::Node* child : node->Children()) engine::Destroy(child);
}

void TranformExtend::DestroyChildrenImmediate(engine::Node* node) {
    if (!node) return;
    // Iterates over a copy, because immediate destruction changes the node's own list. The IsAlive
    // test skips a child that went down with one destroyed before it.
    std::vector<engine::Node*> children = node->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->IsAlive()) engine::DestroyImmediate(*it);
}

engine::Node* TranformExtend::GetFirstChild(engine::Node* node) {
    return node && node->ChildCount() > 0 ? node->GetChild(0) : nullptr;
}

engine::Node* TranformExtend::GetLastChild(engine::Node* node) {
    return node && node->ChildCount() > 0 ? node->GetChild(node->ChildCount() - 1) : nullptr;
}

void TranformExtend::SortChildrenByName(engine::Node* node, bool reverse) {
    if (!node) return;
    std::vector<engine::Node*> children = node->Children();
    std::vector<size_t> order(children.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Equal names keep their sibling order, so sorting a sorted list changes nothing.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const std::string& left = children[a]->Name();
        const std::string& right = children[b]->Name();
        if (left != right) return reverse ? right < left : left < right;
        // std::sort is not stable, so the original index breaks ties, in descending order too.
        return a < b;
    });
    // Filling positions from 0 upwards leaves those already placed untouched. For B, A, C the
    // order is 1, 0, 2: A moves to 0, B to 1, C to 2.
    for (size_t i = 0; i < order.size(); ++i) children[order[i]]->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace KluvUtils

#include "engine/ui/layout_system.h"

#include <algorithm>
#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

// The engine does not own its systems. The one made for an engine lives here until the next
// engine makes its own, by when the old engine has let go of it.
std::unique_ptr<UiLayoutSystem> g_made;

bool HasEnabledGroup(const Node* node) {
    for (auto* group : node->GetComponents<LayoutGroup>())
        if (group->Enabled()) return true;
    return false;
}

// The highest node reached through parents with groups. A child that leaves its group's layout
// still changes it by leaving, so ignoring layout does not stop the climb.
Node* LayoutRoot(Node* node) {
    Node* root = node;
    while (Node* parent = root->Parent()) {
        if (!HasEnabledGroup(parent)) break;
        root = parent;
    }
    return root;
}

void CalculateInputs(Node* node, int axis) {
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        if (child->IsAlive() && child->ActiveInHierarchy()) CalculateInputs(child, axis);
    }
    for (Component* component : node->Components())
        if (component->IsAlive() && component->Enabled())
            if (auto* source = dynamic_cast<LayoutSource*>(component)) source->CalculateLayoutInput(axis);
}

void SetLayouts(Node* node, int axis) {
    std::vector<LayoutController*> groups;
    for (Component* component : node->Components()) {
        if (!component->IsAlive() || !component->Enabled()) continue;
        auto* controller = dynamic_cast<LayoutController*>(component);
        if (!controller) continue;
        // A fitter sizes its own node before the node's group spreads that size over the children.
        if (controller->ControlsSelf())
            controller->SetLayout(axis);
        else
            groups.push_back(controller);
    }
    for (LayoutController* group : groups) group->SetLayout(axis);
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        if (child->IsAlive() && child->ActiveInHierarchy()) SetLayouts(child, axis);
    }
}

}  // namespace

UiLayoutSystem& UiLayoutSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<UiLayoutSystem>()) return *system;
    g_made = std::make_unique<UiLayoutSystem>();
    engine.AddSystem(g_made.get());
    return *g_made;
}

UiLayoutSystem* UiLayoutSystem::Current() {
    return Engine::Exists() ? Engine::Current().GetSystem<UiLayoutSystem>() : nullptr;
}

void UiLayoutSystem::MarkDirty(Node* node) {
    if (node && node->IsAlive()) dirty_.emplace_back(node);
}

void UiLayoutSystem::AddController(LayoutController* controller, Node* node) {
    for (auto& entry : controllers_)
        if (entry.controller == controller) return;
    controllers_.push_back({controller, Ref<Node>(node), controller->Signature()});
    MarkDirty(node);
}

void UiLayoutSystem::RemoveController(LayoutController* controller) {
    std::erase_if(controllers_,
                  [controller](const Controlled& entry) { return entry.controller == controller; });
}

void UiLayoutSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiLayoutSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UiLayoutSystem::LayoutNow() {
    for (Canvas* canvas : std::vector(canvases_)) canvas->RefreshPlacement();

    for (auto& entry : controllers_) {
        Node* node = entry.node.Get();
        if (!node) continue;
        uint64_t signature = entry.controller->Signature();
        if (signature != entry.signature) {
            entry.signature = signature;
            MarkDirty(node);
        }
    }

    std::vector<Ref<Node>> dirty = std::move(dirty_);
    dirty_.clear();
    std::vector<Node*> roots;
    for (auto& ref : dirty) {
        Node* node = ref.Get();
        if (!node || !node->ActiveInHierarchy()) continue;
        Node* root = LayoutRoot(node);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // A root inside another root's subtree is laid out with it.
    std::erase_if(roots, [&roots](Node* root) {
        return std::any_of(roots.begin(), roots.end(),
                           [root](Node* other) { return other != root && root->IsChildOf(other); });
    });
    for (Node* root : roots) RunPass(root);

    // What the passes changed themselves is not news at the next frame.
    for (auto& entry : controllers_)
        if (entry.node) entry.signature = entry.controller->Signature();
}

void UiLayoutSystem::RunPass(Node* root) {
    ++passes_;
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

void UiLayoutSystem::Shutdown() {
    dirty_.clear();
    controllers_.clear();
    canvases_.clear();
}

}  // namespace engine

// Deep copies of nodes: the subtree, its components and their described fields.
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Pairs an original with its copy until the fields are copied. Neither pointer owns anything: the
// copy belongs to its new node.
struct PendingCopy {
    const Component* original;
    Component* copy;
};

// Builds the nodes and bare components of the subtree, parents before children. Fields wait for
// Clone, because a component may refer to a node or component that is copied later; `ctx.map` is
// complete only when the whole walk is done.
std::unique_ptr<Node> CopyTree(const Node& original, CloneContext& ctx, std::vector<PendingCopy>& copies) {
    auto node = std::make_unique<Node>(original.Name());
    ctx.map[&original] = node.get();
    node->SetLayer(original.Layer());
    node->SetTag(original.Tag());
    node->SetLocalPosition(original.LocalPosition());
    node->SetLocalRotation(original.LocalRotation());
    node->SetLocalScale(original.LocalScale());
    if (const RectTransform* rect = original.Rect()) {
        RectTransform& copy = node->EnsureRect();
        copy.SetAnchorMin(rect->AnchorMin());
        copy.SetAnchorMax(rect->AnchorMax());
        copy.SetPivot(rect->Pivot());
        copy.SetAnchoredPosition(rect->AnchoredPosition());
        copy.SetSizeDelta(rect->SizeDelta());
        copy.SetDepth(rect->Depth());
    }
    for (Component* component : original.Components()) {
        if (!component->IsAlive()) continue;
        const TypeInfoBase* type = component->Type();
        // A component without type information, or whose type cannot make one, is reported and
        // left out, and the rest of the node is still copied.
        std::unique_ptr<Component> made = type ? type->CreateComponent() : nullptr;
        if (!made) {
            Problems::Report("Cannot clone component " + component->TypeName() + " on " + original.Name());
            continue;
        }
        made->SetEnabled(component->Enabled());
        Component* copy = node->AddComponent(std::move(made));
        ctx.map[component] = copy;
        copies.push_back({component, copy});
    }
    for (Node* child : original.Children())
        if (child->IsAlive()) node->AttachChild(CopyTree(*child, ctx, copies));
    node->SetActive(original.ActiveSelf());
    return node;
}

}  // namespace

Node* Clone(const Node* original, Node* parent, bool worldStays) {
    if (!original || !original->IsAlive()) return nullptr;
    CloneContext ctx;
    std::vector<PendingCopy> copies;
    // Built detached, so nothing wakes before every field (and every remapped reference) is set.
    std::unique_ptr<Node> copy = CopyTree(*original, ctx, copies);
    // Second pass: each original and copy is now in the map, so references within the subtree can
    // be turned to the copies whatever their order. Type() is not null here, since only components
    // with a type were recorded.
    for (auto& [from, to] : copies) from->Type()->CopyFields(from->Self(), to->Self(), ctx);
    // Only the root's name changes; nodes below keep theirs.
    copy->SetName(original->Name() + "(Clone)");
    Node* raw = copy.get();
    glm::vec3 position = original->Position();
    glm::quat rotation = original->Rotation();
    if (parent)
        parent->AttachChild(std::move(copy));
    else
        Engine::Current().Scenes().Active().AddRoot(std::move(copy));
    // Without this the copy keeps its local values under the new parent. With plain unrotated,
    // unscaled parents, a node at local x = 1 under a parent at 5 would land at 11 under a parent
    // at 10; with it, the copy returns to 6. Scale is not adjusted.
    if (worldStays) {
        raw->SetRotation(rotation);
        raw->SetPosition(position);
    }
    return raw;
}

}  // namespace engine

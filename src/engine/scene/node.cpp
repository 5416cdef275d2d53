/*
 * Keeps a tree in which a parent owns its children and components, and runs component hooks as
 * branches are attached, switched on or off and destroyed. A node is active when its own flag is
 * set and its parent is active or, for a root, when it belongs to a scene. RefreshActivity works
 * this out and ApplyActivity carries a change down the branch. Hooks may alter the tree, so the
 * walks that call them go over the snapshots from Children and Components and check state again at
 * each step.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components go first so their destructors still see a live parent.
    children_.clear();
    components_.clear();
}

Node* Node::Create(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(std::move(name));
    Node* raw = node.get();
    if (parent)
        parent->AttachChild(std::move(node));
    else
        Engine::Current().Scenes().Active().AddRoot(std::move(node));
    return raw;
}

Scene* Node::GetScene() const {
    // Only the topmost node holds a scene pointer, so the answer is null for a branch that is not
    // in a scene.
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return node->scene_;
}

Node* Node::Root() {
    Node* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (auto& child : children_) list.push_back(child.get());
    return list;
}

int Node::SiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
    } else if (scene_) {
        return scene_->IndexOf(this);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) {
        if (scene_) scene_->MoveRoot(this, index);
        return;
    }
    auto& list = parent_->children_;
    int from = SiblingIndex();
    // The index is the final position, counted after the node is taken out: in A B C D, moving A
    // to 2 gives B C A D. Clamping lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    parent_->ChildrenChanged();
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* node = this; node; node = node->parent_)
        if (node == ancestor) return true;
    return false;
}

// Resolves one part at a time; empty parts and "." stay on the same node, so an empty path returns
// this node. ".." above the root gives null. Among live children of the same name the first is
// taken, with no return to a later one if the rest of the path fails.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            node = node->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (auto& child : node->children_)
            if (child->IsAlive() && child->name_ == part) {
                next = child.get();
                break;
            }
        node = next;
    }
    return const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view name, bool includeInactive) const {
    for (auto& child : children_) {
        // Skipping an inactive child skips its whole branch, since nothing below it can be active.
        if (!child->IsAlive() || (!includeInactive && !child->activeInHierarchy_)) continue;
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

// Hands ownership to the caller, who must attach the node again or let it be freed. The result is
// empty when neither a parent nor a scene holds the node. Activity is left as it was, so
// AttachChild can compare the old state with the new one.
std::unique_ptr<Node> Node::DetachFromParent() {
    std::unique_ptr<Node> self;
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
        Node* old = parent_;
        parent_ = nullptr;
        old->ChildrenChanged();
    } else if (scene_) {
        self = scene_->RemoveRoot(this);
    }
    return self;
}

void Node::AttachChild(std::unique_ptr<Node> child, int index) {
    Node* raw = child.get();
    // Both links are set before the calls below, because RefreshActivity reads the parent and a
    // child must not keep the scene pointer it had as a root.
    raw->parent_ = this;
    raw->scene_ = nullptr;
    if (index < 0 || index > static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    raw->MarkTransformDirty();
    ChildrenChanged();
    // Moving between two active parents changes nothing here, so no enable or disable hooks run.
    raw->RefreshActivity();
}

void Node::SetParent(Node* parent, bool worldStays) {
    if (parent == parent_ && (parent || scene_)) return;
    // Attaching a node below itself would make a cycle that the loops climbing to the root never
    // leave.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot put node {} under its own descendant {}", name_, parent->name_);
        return;
    }
    // World values and the scene are read before detaching, as both depend on the old chain of
    // parents.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    Scene* scene = GetScene();
    std::unique_ptr<Node> self = DetachFromParent();
    if (!self) return;
    if (parent) {
        parent->AttachChild(std::move(self));
    } else {
        Scene* target = scene ? scene : &Engine::Current().Scenes().Active();
        target->AddRoot(std::move(self));
    }
    if (worldStays) {
        SetRotation(rotation);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. A parent axis of zero
        // cannot be divided by, so the world value is used as the local one.
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
        MarkTransformDirty();
        SetPosition(position);
    }
}

void Node::ChildrenChanged() {
    if (!IsAlive()) return;
    for (Component* component : Components())
        if (component->IsAlive() && component->IsActiveAndEnabled()) component->OnChildrenChanged();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // A root without a scene counts as inactive, so a branch built apart from any scene wakes only
    // once it is attached.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr);
    bool now = activeSelf_ && parentActive && IsAlive();
    if (now != activeInHierarchy_) ApplyActivity(now);
}

void Node::ApplyActivity(bool active) {
    activeInHierarchy_ = active;
    if (active) {
        for (Component* component : Components()) {
            // The nested call that switched the node off has already dealt with its components and
            // children, so this outer pass stops.
            if (!activeInHierarchy_) return;  // a hook switched the node off again
            if (component->IsAlive()) component->RunWake();
            // RunWake may destroy or disable the component or switch the node off, so all three
            // are checked again before enabling.
            if (component->IsAlive() && component->Enabled() && activeInHierarchy_) component->RunEnable();
        }
    } else {
        for (Component* component : Components()) {
            if (!component->IsAlive()) continue;
            component->RunDisable();
            component->StopAllRoutines();
        }
    }
    for (Node* child : Children()) {
        // An earlier hook may have destroyed this child or moved it to another parent, where its
        // activity is no longer decided by this node.
        if (!child->IsAlive() || child->parent_ != this) continue;
        bool childActive = activeInHierarchy_ && child->activeSelf_;
        if (childActive != child->activeInHierarchy_) child->ApplyActivity(childActive);
    }
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(this);
    // The component is stored and registered before its hooks run, so they can already find it on
    // the node. On an inactive node, waking waits for ApplyActivity.
    components_.push_back(std::move(component));
    if (Engine::Exists()) Engine::Current().Register(raw);
    if (activeInHierarchy_) {
        raw->RunWake();
        if (raw->IsAlive() && raw->Enabled() && activeInHierarchy_) raw->RunEnable();
    }
    return raw;
}

Component* Node::AddComponent(std::string_view typeName) {
    const TypeInfoBase* type = TypeRegistry::Find(typeName);
    if (!type || !type->IsComponent()) return nullptr;
    return AddComponent(type->CreateComponent());
}

std::vector<Component*> Node::Components() const {
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (auto& component : components_) list.push_back(component.get());
    return list;
}

Component* Node::FindComponent(std::string_view typeName) const {
    for (auto& component : components_) {
        if (!component->IsAlive()) continue;
        // The walk up the base types lets a base type's name find a component derived from it.
        for (const TypeInfoBase* type = component->Type(); type; type = type->Base())
            if (type->Name() == typeName) return component.get();
    }
    return nullptr;
}

bool Node::SendMessage(std::string_view method, const std::any& arg, bool requireReceiver) {
    bool taken = false;
    for (Component* component : Components()) {
        if (!component->IsAlive()) continue;
        const TypeInfoBase* type = component->Type();
        const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
        if (!info) continue;
        taken = true;
        info->call(component->Self(), arg);
    }
    if (!taken && requireReceiver)
        Problems::Report("Message " + std::string(method) + " has no receiver on node " + name_);
    return taken;
}

bool Node::SendMessageUpwards(std::string_view method, const std::any& arg, bool requireReceiver) {
    bool taken = false;
    // A handler may destroy the node, and the Ref then reads null and ends the climb. The parent
    // is read after the handlers run, so a move made by one of them changes the route. A node that
    // takes the message does not stop it from going further up.
    Ref<Node> node(this);
    while (Node* current = node.Get()) {
        taken |= current->SendMessage(method, arg, false);
        node.Reset(current->parent_);
    }
    if (!taken && requireReceiver)
        Problems::Report("Message " + std::string(method) + " has no receiver above node " + name_);
    return taken;
}

void Node::DestroyTree() {
    if (!IsAlive()) return;
    destroying_ = true;
    // The whole branch is disabled before any destroy hook runs. Children are then destroyed ahead
    // of this node's components, and this node is marked last, so hooks below still find a live
    // parent. The child and component lists stay filled, since nothing is freed here.
    if (activeInHierarchy_) ApplyActivity(false);
    for (Node* child : Children()) child->DestroyTree();
    for (Component* component : Components()) component->RunDestroy();
    MarkDestroyed();
}

}  // namespace engine

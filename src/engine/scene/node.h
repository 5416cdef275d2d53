#pragma once
// A node of the scene tree: a name, a transform, children and components.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Component;
class Scene;

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    /// Makes a node under `parent`, or a root of the active scene when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Hierarchy.
    Node* Parent() const { return parent_; }
    Scene* GetScene() const;
    Node* Root();
    size_t ChildCount() const { return children_.size(); }
    Node* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    /// A snapshot of the children, safe to walk while the tree changes.
    std::vector<Node*> Children() const;
    /// Moves the node under `parent` (null: a root of the node's scene). With `worldStays` the
    /// node keeps its place, rotation and scale in the world; otherwise its local ones.
    void SetParent(Node* parent, bool worldStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Node* ancestor) const;
    /// The descendant at a path of child names joined by '/', or null.
    Node* Find(std::string_view path) const;
    /// The first descendant with the name, depth first.
    Node* FindDeep(std::string_view name, bool includeInactive = true) const;

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Transform.
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(const glm::vec3& position);
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);
    /// Euler angles in degrees, applied z, then x, then y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;
    /// Turns the node so that its forward (+z) axis points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }

    /// The rect transform of a UI node, or null on a plain node.
    RectTransform* Rect() const { return rect_.get(); }
    RectTransform& EnsureRect();
    /// Bumped by every change of this node's transform or of any ancestor's.
    uint64_t TransformVersion() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    /// Adds a registered component type by its name; null when no such type exists.
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// A snapshot of the components, in the order they were added.
    std::vector<Component*> Components() const;
    Component* FindComponent(std::string_view typeName) const;

    // Messages by name.
    /// Calls the method of that name on every component of this node that has it. Reports a
    /// problem when `requireReceiver` and nobody took it. Returns whether anybody did.
    bool SendMessage(std::string_view method, const std::any& arg = {}, bool requireReceiver = true);
    /// The same on this node and then on each ancestor.
    bool SendMessageUpwards(std::string_view method, const std::any& arg = {}, bool requireReceiver = true);

    // Internals used by the scene, the cloner and the engine.
    std::unique_ptr<Node> DetachFromParent();
    void AttachChild(std::unique_ptr<Node> child, int index = -1);
    void SetSceneRoot(Scene* scene) { scene_ = scene; }
    bool IsDestroying() const { return destroying_; }
    void SetDestroying() { destroying_ = true; }
    /// Runs the destruction hooks of the subtree and clears every object's slot, bottom up.
    void DestroyTree();
    void RefreshActivity();
    void MarkTransformDirty();
    std::vector<std::unique_ptr<Component>>& OwnedComponents() { return components_; }

private:
    friend class Component;
    void ChildrenChanged();
    void UpdateWorld() const;
    void ApplyActivity(bool active);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;

    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    mutable glm::mat4 world_{1.f};
    mutable bool worldDirty_ = true;
    mutable uint64_t version_ = 1;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

/// Copies a node with its subtree and components. References inside the copy point into the copy;
/// the copy's root takes the original's name followed by "(Clone)".
Node* Clone(const Node* original, Node* parent = nullptr, bool worldStays = false);

/// Destroys at the end of this frame, or after `delay` seconds of game time.
void Destroy(Object* object, float delay = 0);
/// Destroys now: every Ref reads null at once; the memory is freed at the end of the frame.
void DestroyImmediate(Object* object);

}  // namespace engine

#include "engine/scene/component.h"
#include "engine/scene/node_inline.h"

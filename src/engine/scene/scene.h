#pragma once
// Scenes by name: the active one, the resident one whose nodes survive loads, and loading.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& Name() const { return name_; }
    std::vector<Node*> Roots() const;
    Node* AddRoot(std::unique_ptr<Node> node, int index = -1);
    std::unique_ptr<Node> RemoveRoot(Node* node);
    int IndexOf(const Node* node) const;
    void MoveRoot(Node* node, int index);
    /// Destroys every root now (scene change and shutdown).
    void DestroyAll();

private:
    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
};

/// A scene being loaded in the background. It builds at once and is held back from activation
/// until `SetAllowActivation(true)`; then it replaces the active scene at the end of a frame.
class SceneLoad {
public:
    const std::string& Name() const { return name_; }
    /// 0.9 once built and waiting for permission; 1 once active.
    float Progress() const { return done_ ? 1.f : built_ ? 0.9f : 0.f; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool AllowActivation() const { return allow_; }
    void SetAllowActivation(bool allow) { allow_ = allow; }

private:
    friend class SceneManager;
    std::string name_;
    std::unique_ptr<Scene> scene_;
    bool built_ = false, done_ = false, failed_ = false, allow_ = true;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene& Active() { return *active_; }
    Scene& Resident() { return *resident_; }
    const std::string& ActiveName() const { return active_->Name(); }

    /// Replaces the active scene at the end of this frame. False when no such scene exists.
    bool LoadScene(std::string_view name);
    /// Builds the scene now, detached, and activates it once allowed.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    /// A scene built from a JSON object {"nodes": [...]}, used directly (tests, tools).
    std::unique_ptr<Scene> Build(std::string name, const nlohmann::ordered_json& json, std::string file);
    /// Makes `scene` the active one now, destroying the old one (except resident nodes).
    void Activate(std::unique_ptr<Scene> scene);

    /// Keeps a node (moved to the root if needed) across scene loads.
    void KeepAcrossLoads(Node* node);

    /// Every root of the active and resident scenes, active scene first.
    std::vector<Node*> AllRoots() const;
    /// The first active node with this name, or at this path ("Canvas/Panel/closeBtn").
    Node* FindNode(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Node* root : AllRoots())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        for (Node* root : AllRoots())
            for (T* found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
        return all;
    }

    /// Applies a pending change; the engine calls it at the end of the frame.
    void ApplyPending();
    void DestroyEverything();

private:
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> resident_;
    std::string pendingName_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    // Roots built for a scene that is not active yet: detached, so nothing in them has woken.
    std::map<const Scene*, std::vector<std::unique_ptr<Node>>> heldRoots_;
};

}  // namespace engine

/*
 * Holds the root nodes of scenes and swaps the active scene for another. Build turns JSON into a
 * scene whose roots stay detached in heldRoots_, under the scene's address, until Activate
 * attaches them. LoadScene only records a name and LoadSceneAsync queues a built scene;
 * ApplyPending, run at the end of a frame, carries out at most one such change. Roots in the
 * resident scene are left alone by a swap.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

// Destroyed roots can still sit in roots_, so positions in this list may differ from those IndexOf
// gives.
std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> roots;
    for (auto& root : roots_)
        if (root->IsAlive()) roots.push_back(root.get());
    return roots;
}

Node* Scene::AddRoot(std::unique_ptr<Node> node, int index) {
    Node* raw = node.get();
    raw->SetSceneRoot(this);
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(node));
    else
        roots_.insert(roots_.begin() + index, std::move(node));
    raw->MarkTransformDirty();
    raw->RefreshActivity();
    return raw;
}

std::unique_ptr<Node> Scene::RemoveRoot(Node* node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == node; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    roots_.erase(it);
    owned->SetSceneRoot(nullptr);
    if (owned->IsAlive()) owned->RefreshActivity();
    return owned;
}

int Scene::IndexOf(const Node* node) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == node) return static_cast<int>(i);
    return -1;
}

void Scene::MoveRoot(Node* node, int index) {
    int from = IndexOf(node);
    if (from < 0) return;
    auto owned = std::move(roots_[from]);
    roots_.erase(roots_.begin() + from);
    // The index counts after the removal: moving A to 2 in [A, B, C] leaves [B, C] and gives [B,
    // C, A].
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(owned));
}

void Scene::DestroyAll() {
    // The list is emptied first, so Roots() returns nothing while the trees are being destroyed.
    auto roots = std::move(roots_);
    roots_.clear();
    for (auto& root : roots) root->DestroyTree();
    // Memory goes to the engine only after every root is destroyed; without an engine, the local
    // list frees it on return.
    if (Engine::Exists())
        for (auto& root : roots) Engine::Current().Bury(std::move(root));
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), resident_(std::make_unique<Scene>("Resident")) {}

SceneManager::~SceneManager() = default;

bool SceneManager::LoadScene(std::string_view name) {
    std::string error;
    // The loaded data is only a check here; ApplyPending loads it again. A failed call leaves an
    // earlier pending name in place.
    if (!Engine::Current().LoadJson("scenes/" + std::string(name), &error)) {
        Problems::Report("Scene " + std::string(name) + " cannot be loaded: " + error);
        return false;
    }
    pendingName_ = name;
    return true;
}

// Reading and building happen inside this call; only the activation waits. A load whose JSON can't
// be read returns already done and is never queued.
std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    std::string error;
    auto json = Engine::Current().LoadJson("scenes/" + std::string(name), &error);
    if (!json) {
        Problems::Report("Scene " + std::string(name) + " cannot be loaded: " + error);
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    // Built now but detached: nothing in it wakes until it becomes the active scene.
    load->scene_ = Build(std::string(name), *json, "scenes/" + std::string(name));
    load->built_ = true;
    loads_.push_back(load);
    return load;
}

std::unique_ptr<Scene> SceneManager::Build(std::string name, const nlohmann::ordered_json& json,
                                           std::string file) {
    auto scene = std::make_unique<Scene>(name);
    LoadContext ctx(file);
    if (!json.is_object() || !json.contains("nodes") || !json["nodes"].is_array()) {
        ctx.Error("a scene is an object with an array \"nodes\"");
        // Callers get an empty scene, not null, when the data has the wrong shape.
        return scene;
    }
    // Every root is built under one holder so references can cross between roots.
    auto holder = std::make_unique<Node>("");
    ctx.SetRoot(holder.get());
    ctx.Push("nodes");
    for (size_t i = 0; i < json["nodes"].size(); ++i) {
        ctx.Push(std::to_string(i));
        if (auto node = BuildNode(json["nodes"][i], ctx)) holder->AttachChild(std::move(node));
        ctx.Pop();
    }
    ctx.Pop();
    // References resolve by path from the holder, so this must come before the roots are detached
    // and while ctx still exists.
    ctx.RunDeferred();
    for (Node* root : holder->Children()) {
        auto owned = root->DetachFromParent();
        heldRoots_[scene.get()].push_back(std::move(owned));
    }
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    auto old = std::move(active_);
    // Switched before the old scene is destroyed, so Active() already gives the new one during the
    // teardown.
    active_ = std::move(scene);
    if (old) old->DestroyAll();
    // Attaching the held roots wakes the scene, root by root, in file order.
    auto held = std::move(heldRoots_[active_.get()]);
    // Also drops the empty entry that indexing makes for a scene without held roots; the key is an
    // address that a later scene could reuse.
    heldRoots_.erase(active_.get());
    for (auto& root : held) active_->AddRoot(std::move(root));
}

void SceneManager::KeepAcrossLoads(Node* node) {
    if (!node || !node->IsAlive()) return;
    // The whole tree under the node's root is moved, so its siblings survive loads too.
    Node* root = node->Root();
    if (root->GetScene() == resident_.get()) return;
    Scene* scene = root->GetScene();
    if (!scene) return;
    auto owned = scene->RemoveRoot(root);
    if (owned) resident_->AddRoot(std::move(owned));
}

std::vector<Node*> SceneManager::AllRoots() const {
    auto roots = active_->Roots();
    for (Node* root : resident_->Roots()) roots.push_back(root);
    return roots;
}

Node* SceneManager::FindNode(std::string_view nameOrPath) const {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (Node* root : AllRoots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (isPath) {
            size_t slash = nameOrPath.find('/');
            if (root->Name() != nameOrPath.substr(0, slash)) continue;
            Node* found = root->Find(nameOrPath.substr(slash + 1));
            if (found && found->ActiveInHierarchy()) return found;
            continue;
        }
        if (root->Name() == nameOrPath) return root;
        if (Node* found = root->FindDeep(nameOrPath, false)) return found;
    }
    return nullptr;
}

void SceneManager::ApplyPending() {
    if (!pendingName_.empty()) {
        std::string name = std::move(pendingName_);
        // Cleared before the new scene is activated, so a LoadScene call made during activation is
        // kept for the next ApplyPending.
        pendingName_.clear();
        // A direct load supersedes loads waiting in the background.
        for (auto& load : loads_) {
            heldRoots_.erase(load->scene_.get());
            load->scene_.reset();
            // Superseded loads end both done and failed, so IsDone alone doesn't mean the scene
            // became active.
            load->failed_ = load->done_ = true;
        }
        loads_.clear();
        std::string error;
        auto json = Engine::Current().LoadJson("scenes/" + name, &error);
        if (json) Activate(Build(name, *json, "scenes/" + name));
        return;
    }
    for (auto it = loads_.begin(); it != loads_.end(); ++it) {
        auto load = *it;
        if (!load->allow_ || !load->built_) continue;
        loads_.erase(it);
        load->done_ = true;
        Activate(std::move(load->scene_));
        // The erase has invalidated the iterator, so the loop must stop; other ready loads wait
        // for a later call.
        return;
    }
}

void SceneManager::DestroyEverything() {
    for (auto& load : loads_) heldRoots_.erase(load->scene_.get());
    loads_.clear();
    heldRoots_.clear();
    // Both scenes stay in place as empty ones, so Active() and Resident() still refer to real
    // objects.
    active_->DestroyAll();
    resident_->DestroyAll();
}

}  // namespace engine

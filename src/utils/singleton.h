#pragma once
// One-instance objects: plain ones made on first use, ones on a scene node of their own, assets
// loaded by path, and components that last as long as their scene.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "utils/type_name.h"

namespace KluvUtils {

/// Runs `reset` when the running engine shuts down, so process-long state ends with it.
void ResetWithEngine(std::function<void()> reset);

/// A plain object made on first use; it lives until Destroy or the end of the engine.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            ResetWithEngine([] { m_instance.reset(); });
        }
        return *m_instance;
    }
    static T& I() { return Instance(); }
    static void Destroy() { m_instance.reset(); }
    static bool Exists() { return m_instance != nullptr; }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> m_instance;
};

/// A component on a node of its own named "[TypeName]", kept across scene loads. An active node of
/// that name already in a scene is adopted (and given the component when it lacks one).
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T& Instance() {
        if (!m_instance) CreateInstance();
        return *m_instance.Get();
    }
    static T& I() { return Instance(); }
    static bool Exists() { return static_cast<bool>(m_instance); }

    static void CreateInstance() {
        if (m_instance) return;
        const std::string name = "[" + TypeNameOf<T>() + "]";
        engine::Node* node = engine::Engine::Current().Scenes().FindNode(name);
        if (node && node->Name() != name) node = nullptr;  // a path match is not the node itself
        if (!node) node = engine::Node::Create(name);
        T* component = node->GetComponent<T>();
        if (!component) component = node->AddComponent<T>();
        m_instance = component;
        engine::Engine::Current().Scenes().KeepAcrossLoads(node);
    }

    void OnDestroy() override {
        // Whichever object of this type goes, the held instance is let go.
        m_instance.Reset();
    }
    void OnQuit() override {
        if (T* held = m_instance.Get()) engine::Destroy(held->GetNode());
    }

private:
    static inline engine::Ref<T> m_instance;
};

/// A configuration asset loaded on first use from "config/TypeName" (preferring the "_Android"
/// variant), or an asset of defaults when neither exists.
template <class T>
class SingletonAsset {
public:
    static std::string GetPath() { return "config/" + TypeNameOf<T>(); }

    static T& Instance() {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            std::string path = GetPath();
            if (!path.empty()) {
                if (!LoadInto(path + "_Android", *m_instance)) LoadInto(path, *m_instance);
            }
            ResetWithEngine([] { m_instance.reset(); });
        }
        return *m_instance;
    }
    static void Destroy() { m_instance.reset(); }
    void Load() {}

private:
    static bool LoadInto(const std::string& path, T& asset) {
        engine::Resources* resources = engine::Resources::Current();
        if (!resources || !resources->Resolve(path, {".json"})) return false;
        std::string error;
        auto json = resources->Json(path, &error);
        if (!json) {
            engine::Problems::Report("Configuration " + path + " cannot be read: " + error);
            return false;
        }
        // A bad field is reported with its place; the rest of the asset still loads.
        engine::FromJson(*json, asset, &error, path);
        return true;
    }
    static inline std::unique_ptr<T> m_instance;
};

/// A component singleton that lives only as long as its scene: the next access after the scene
/// changed makes a new one.
template <class T>
class SceneBehaviour : public engine::Component {
public:
    static T& Instance() {
        if (!m_instance) CreateInstance();
        return *m_instance.Get();
    }
    static void CreateInstance() {
        if (m_instance) return;
        engine::Node* node = engine::Node::Create("[" + TypeNameOf<T>() + "]");
        m_instance = node->AddComponent<T>();
    }
    void OnDestroy() override { m_instance.Reset(); }

private:
    static inline engine::Ref<T> m_instance;
};

}  // namespace KluvUtils

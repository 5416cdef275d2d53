#pragma once
// A registry of model objects by key; the key defaults to the model type's name.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "utils/singleton.h"
#include "utils/type_name.h"

class IModelData {
public:
    virtual ~IModelData() = default;
    virtual void Init() = 0;
};

class ModelDataManager {
public:
    static inline std::map<std::string, std::shared_ptr<IModelData>, std::less<>> uiModels;

    /// Adds the model (a new T when none is given) unless the key is taken.
    template <class T>
    static void AddModel(std::optional<std::string> key = std::nullopt, std::shared_ptr<T> model = nullptr) {
        EndWithEngine();
        const std::string name = key.value_or(KluvUtils::TypeNameOf<T>());
        if (uiModels.contains(name)) {
            engine::Log::Warn("Model 已存在:{}", name);
            return;
        }
        uiModels.emplace(name, model ? std::move(model) : std::make_shared<T>());
    }

    /// The model under the key, made and added when missing. An entry of another type gives null
    /// rather than a wrongly typed object.
    template <class T>
    static std::shared_ptr<T> GetModel(std::optional<std::string> key = std::nullopt) {
        EndWithEngine();
        const std::string name = key.value_or(KluvUtils::TypeNameOf<T>());
        if (auto it = uiModels.find(name); it != uiModels.end()) {
            if (!it->second) return nullptr;
            auto typed = std::dynamic_pointer_cast<T>(it->second);
            if (!typed) engine::Log::Error("Model {} is not a {}", name, KluvUtils::TypeNameOf<T>());
            return typed;
        }
        auto made = std::make_shared<T>();
        uiModels.emplace(name, made);
        engine::Log::Info("自动加入 Model{}", name);
        return made;
    }

    static void DeleteModel(const std::string& key) { uiModels.erase(key); }
    template <class T>
    static void DeleteModel(std::optional<std::string> key = std::nullopt) {
        uiModels.erase(key.value_or(KluvUtils::TypeNameOf<T>()));
    }
    static void DeleteAllModel() { uiModels.clear(); }
    template <class T>
    static void DeleteAllModel() {
        for (auto it = uiModels.begin(); it != uiModels.end();) {
            if (std::dynamic_pointer_cast<T>(it->second)) {
                engine::Log::Info("移除 Model:{}", it->first);
                it = uiModels.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    static void EndWithEngine() {
        if (hooked) return;
        hooked = true;
        KluvUtils::ResetWithEngine([] {
            uiModels.clear();
            hooked = false;
        });
    }
    static inline bool hooked = false;
};

/// Where the player came from (nothing calls it yet).
struct FromType {
    static constexpr const char* Task = "task";
    static inline std::string Type;

    static void FromTypeDirty(std::string type) { Type = std::move(type); }
    static bool IsFrom(const std::string& type) { return Type == type; }
};

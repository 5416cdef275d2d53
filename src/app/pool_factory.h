#pragma once
// Named node pools made on first request: the name's template is loaded (from a template folder
// or through a delegate), and a holder node with a pool is made for it under a parent.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "utils/pool_easy.h"

class PoolFactory {
public:
    /// Gives the template node of a pool name, or null.
    using LoadTemplateDelegate = std::function<engine::Node*(std::string_view poolName)>;

    LoadTemplateDelegate loadDelegate;
    std::map<std::string, engine::Ref<KluvBehaviour::BhvEasyPool>, std::less<>> pools;
    /// Templates are read from "templates/<templateRootPath>/<name>".
    std::string templateRootPath;
    engine::Ref<engine::Node> parent;

    PoolFactory(engine::Node* parent, std::string templateRootPath);
    PoolFactory(engine::Node* parent, LoadTemplateDelegate loadDelegate);

    /// The pool of that name, made now when new; null (with a warning) without a template.
    KluvBehaviour::BhvEasyPool* CreatePool(std::string_view poolName, int initCacheSize);
    KluvBehaviour::BhvEasyPool* GetPool(std::string_view poolName);
    /// A node of the pool; null when the pool cannot be made or, with a non-zero `cacheMax`, when
    /// none is spare and the pool has already made more than `cacheMax`.
    engine::Node* GetObjectFromPool(std::string_view poolName, int cacheMax = 0);
    void PutNode(engine::Node* node, std::string_view poolName);
    /// Drops every pool's spare nodes; the pools stay.
    void ClearAll();
    /// How many copies the pool of that name has made (0 for an unknown one).
    int MadeCount(std::string_view poolName) const;

private:
    KluvBehaviour::BhvEasyPool* Registered(std::string_view poolName) const;
    engine::Node* LoadTemplate(std::string_view poolName, engine::Node* holder);

    std::map<std::string, int, std::less<>> made_;
};

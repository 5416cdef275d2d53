#pragma once
// The scene's named pools: every direct child of this node that carries a pool, under the child's
// name. Nodes are handed out and taken back by pool name.
//
//   {"name": "Pools", "EasyPoolMgr": {}, "children": [
//     {"name": "FruitJuice", "BhvEasyPool": {"initCacheSize": 12}, "children": [{"use": "level/juice"}]}]}
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "utils/pool_easy.h"

class EasyPoolMgr : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EasyPoolMgr";

    /// The current scene's manager; null when no scene holds one.
    static EasyPoolMgr* I;
    std::map<std::string, engine::Ref<KluvBehaviour::BhvEasyPool>, std::less<>> ht;

    static void Describe(engine::TypeInfo<EasyPoolMgr>& type);

    /// A node of that pool; null when no pool has the name.
    engine::Node* GetTarget(std::string_view poolName);
    /// Gives the node back; a node for an unknown pool is destroyed so nothing leaks.
    void PutTarget(std::string_view poolName, engine::Node* node);
    /// Gives back every child of `parent` (or destroys them all when no pool has the name).
    void PutAll(std::string_view poolName, engine::Node* parent);
    KluvBehaviour::BhvEasyPool* FindPool(std::string_view poolName) const;

    void Wake() override;
    void OnDestroy() override;
};

#pragma once
// Per-owner records of the nodes an owner has taken from the scene pools, so that all of them can
// be given back at once when the owner's work is cut short.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "utils/pool_support.h"
#include "utils/singleton.h"

class RoutineCtrl : public KluvUtils::Singleton<RoutineCtrl> {
public:
    /// Each record notes the take of the node it saw, so a node that has since gone back to its
    /// pool and out to another user is left alone.
    using PoolRecords = std::map<std::string, std::vector<KluvUtils::PoolTicket>, std::less<>>;
    std::map<const engine::Component*, PoolRecords> recordInfo;

    void Add(engine::Component* owner, std::string_view poolName, engine::Node* node);
    /// Gives the node back to its scene pool when it is recorded for the owner.
    void Remove(engine::Component* owner, std::string_view poolName, engine::Node* node);
    /// Stops the owner's routines and gives back every node recorded for it.
    void Clear(engine::Component* owner);

private:
    /// Forgets owners destroyed since, so a new component at the same address starts clean.
    void Prune();
    std::map<const engine::Component*, engine::Ref<engine::Component>> owners_;
};

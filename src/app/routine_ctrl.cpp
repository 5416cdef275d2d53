/*
 * Books pooled nodes under the component that took them and hands them back through EasyPoolMgr.
 * Two maps share the owner's address as key: owners_ holds a reference that turns false once the
 * component is destroyed, and recordInfo holds its tickets by pool name. Add, Remove and Clear
 * prune dead owners before they touch the records.
 */
#include "app/routine_ctrl.h"

#include <algorithm>

#include "app/easy_pool_mgr.h"

void RoutineCtrl::Prune() {
    for (auto it = owners_.begin(); it != owners_.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        recordInfo.erase(it->first);
        it = owners_.erase(it);
    }
}

void RoutineCtrl::Add(engine::Component* owner, std::string_view poolName, engine::Node* node) {
    if (!owner || !node) return;
    Prune();
    owners_[owner] = owner;
    recordInfo[owner][std::string(poolName)].emplace_back(node);
}

void RoutineCtrl::Remove(engine::Component* owner, std::string_view poolName, engine::Node* node) {
    Prune();
    auto entry = recordInfo.find(owner);
    if (entry == recordInfo.end() || !node) return;
    auto list = entry->second.find(poolName);
    if (list == entry->second.end()) return;
    auto& tickets = list->second;
    auto it = std::find_if(tickets.begin(), tickets.end(), [node](const auto& t) { return t.Get() == node; });
    if (it == tickets.end()) return;
    // The ticket goes before the node does, so the same ticket cannot give the node back twice.
    tickets.erase(it);
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(poolName, node);
}

void RoutineCtrl::Clear(engine::Component* owner) {
    if (!owner) return;
    // Stopped first, so that no routine of the owner goes on driving a node already back in its
    // pool.
    owner->StopAllRoutines();
    Prune();
    auto entry = recordInfo.find(owner);
    if (entry == recordInfo.end()) return;
    for (auto& [poolName, tickets] : entry->second) {
        for (const auto& ticket : tickets)
            if (engine::Node* node = ticket.Get(); node && EasyPoolMgr::I)
                EasyPoolMgr::I->PutTarget(poolName, node);
        tickets.clear();
    }
}

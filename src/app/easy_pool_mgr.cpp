#include "app/easy_pool_mgr.h"

#include "ui_kit/tips/named_pools.h"

EasyPoolMgr* EasyPoolMgr::I = nullptr;

// The table is rebuilt from the children when the manager wakes, so it is not data.
void EasyPoolMgr::Describe(engine::TypeInfo<EasyPoolMgr>&) {}

void EasyPoolMgr::Wake() {
    I = this;
    for (engine::Node* child : GetNode()->Children())
        if (auto* pool = child->GetComponent<KluvBehaviour::BhvEasyPool>()) ht[child->Name()] = pool;
    // Toasts and effects of the kit hand themselves back by pool name through this manager.
    KluvUI::SetPoolReturn([](std::string_view pool, engine::Node* node) {
        if (I) I->PutTarget(pool, node);
    });
}

void EasyPoolMgr::OnDestroy() {
    if (I == this) {
        I = nullptr;
        KluvUI::SetPoolReturn(nullptr);
    }
}

KluvBehaviour::BhvEasyPool* EasyPoolMgr::FindPool(std::string_view poolName) const {
    auto it = ht.find(poolName);
    return it == ht.end() ? nullptr : it->second.Get();
}

engine::Node* EasyPoolMgr::GetTarget(std::string_view poolName) {
    KluvBehaviour::BhvEasyPool* pool = FindPool(poolName);
    return pool ? pool->Get() : nullptr;
}

void EasyPoolMgr::PutTarget(std::string_view poolName, engine::Node* node) {
    if (!node || !node->IsAlive()) return;
    if (KluvBehaviour::BhvEasyPool* pool = FindPool(poolName))
        pool->Put(node);
    else
        engine::Destroy(node);
}

void EasyPoolMgr::PutAll(std::string_view poolName, engine::Node* parent) {
    if (!parent) return;
    KluvBehaviour::BhvEasyPool* pool = FindPool(poolName);
    if (!pool) {
        for (engine::Node* child : parent->Children()) engine::Destroy(child);
        return;
    }
    // A child the pool refuses (its template, say) is skipped rather than looped on for ever.
    for (engine::Node* child : parent->Children()) pool->Put(child);
}

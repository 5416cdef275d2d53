/*
 * Hands out nodes from named pools, building a pool the first time its name is asked for. Each
 * pool sits on a holder node that carries the pool component and, when loaded from a path, the
 * template too. `pools` finds the pool by name, while `made_` counts the copies so that
 * GetObjectFromPool can apply a limit.
 */
#include "app/pool_factory.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"

using KluvBehaviour::BhvEasyPool;

namespace {

// Spare means alive and switched off; references whose node has gone read null and are passed
// over.
bool HasSpare(const BhvEasyPool& pool) {
    return std::any_of(pool.stack.begin(), pool.stack.end(), [](const engine::Ref<engine::Node>& ref) {
        const engine::Node* node = ref.Get();
        return node && node->IsAlive() && !node->ActiveSelf();
    });
}

}  // namespace

PoolFactory::PoolFactory(engine::Node* parentNode, std::string rootPath)
    : templateRootPath(std::move(rootPath)), parent(parentNode) {}

PoolFactory::PoolFactory(engine::Node* parentNode, LoadTemplateDelegate delegate)
    : loadDelegate(std::move(delegate)), parent(parentNode) {}

BhvEasyPool* PoolFactory::Registered(std::string_view poolName) const {
    auto it = pools.find(poolName);
    return it == pools.end() ? nullptr : it->second.Get();
}

engine::Node* PoolFactory::LoadTemplate(std::string_view poolName, engine::Node* holder) {
    // A delegate takes precedence over the template folder, and its node is used as it comes: it
    // is neither moved under the holder nor switched off here.
    if (loadDelegate) return loadDelegate(poolName);
    const std::string path = templateRootPath + "/" + std::string(poolName);
    // Looked up first, so a missing template is one warning rather than a broken-file problem.
    if (!engine::Engine::Current().LoadJson("templates/" + path)) return nullptr;
    engine::Node* templ = engine::Instantiate(path, holder);
    if (templ) templ->SetActive(false);
    return templ;
}

BhvEasyPool* PoolFactory::CreatePool(std::string_view poolName, int initCacheSize) {
    // An existing pool is returned unchanged, so the new cache size has no effect on it. If the
    // pool's node has gone, the reference reads null and a new pool takes over the name.
    if (BhvEasyPool* existing = Registered(poolName)) {
        engine::Log::Info("{} 对象池已生成，请勿重复创建", poolName);
        return existing;
    }
    engine::Node* holder = engine::Node::Create(std::string(poolName), parent.Get());
    // The holder stays off until the pool has its template and cache size, so that the component
    // does not start up half set.
    holder->SetActive(false);
    engine::Node* templ = LoadTemplate(poolName, holder);
    if (!templ) {
        engine::DestroyImmediate(holder);
        engine::Log::Warn("{} 对象池创建失败，不存在路径:{}/{}", poolName, templateRootPath, poolName);
        return nullptr;
    }
    BhvEasyPool* pool = holder->AddComponent<BhvEasyPool>();
    pool->cloneObject = templ;
    pool->initCacheSize = initCacheSize;
    pools[std::string(poolName)] = pool;
    holder->SetActive(true);
    const bool templateInside = templ->Parent() == holder;
    // Counts the copies made at activation. The template is a child only when it was loaded into
    // the holder: four children then mean three copies, but with a template kept elsewhere they
    // mean four.
    made_[std::string(poolName)] = static_cast<int>(holder->ChildCount()) - (templateInside ? 1 : 0);
    return pool;
}

BhvEasyPool* PoolFactory::GetPool(std::string_view poolName) {
    if (BhvEasyPool* pool = Registered(poolName)) return pool;
    return CreatePool(poolName, 3);
}

engine::Node* PoolFactory::GetObjectFromPool(std::string_view poolName, int cacheMax) {
    BhvEasyPool* pool = GetPool(poolName);
    if (!pool) return nullptr;
    // Must be asked before Get, which may take the last spare; afterwards a reused node could not
    // be told from a new one, and the count would drift.
    const bool spare = HasSpare(*pool);
    int& made = made_[std::string(poolName)];
    // With a `cacheMax` of 5 and nothing spare, a request at five made still makes a sixth, and
    // the next one gets null. A spare is handed out whatever the count.
    if (cacheMax != 0 && !spare && made > cacheMax) return nullptr;
    engine::Node* node = pool->Get();
    if (node && !spare) ++made;
    return node;
}

void PoolFactory::PutNode(engine::Node* node, std::string_view poolName) {
    // Goes through GetPool, so returning a node under a name not seen before makes that pool
    // first.
    if (BhvEasyPool* pool = GetPool(poolName)) pool->Put(node);
}

void PoolFactory::ClearAll() {
    for (auto& [name, ref] : pools)
        if (BhvEasyPool* pool = ref.Get()) {
            // Copies out in use were made all the same; only the dropped spares stop counting.
            const engine::Node* templ = pool->cloneObject.Get();
            // Counted before the pool is cleared, while the spares are still children of the
            // holder. With seven made and four of them under the holder, three remain counted.
            int dropped = 0;
            for (const engine::Node* child : pool->GetNode()->Children())
                if (child != templ) ++dropped;
            pool->ClearAll();
            made_[name] = std::max(0, made_[name] - dropped);
        }
}

// Uses find rather than the index operator, so asking about an unknown name adds no entry.
int PoolFactory::MadeCount(std::string_view poolName) const {
    auto it = made_.find(poolName);
    return it == made_.end() ? 0 : it->second;
}

// The shared store of idle quadtree nodes.
#include <optional>

#include "utils/quadtree/quad_tree.h"
#include "utils/singleton.h"

namespace {

/// Made full by the first request, and emptied when the engine that saw it made ends.
std::optional<std::deque<std::unique_ptr<QuadTree>>>& Pool() {
    static std::optional<std::deque<std::unique_ptr<QuadTree>>> pool;
    return pool;
}

}  // namespace

void QuadTree::QuadTreePool::Init() {
    auto& pool = Pool();
    if (!pool) KluvUtils::ResetWithEngine([] { Pool().reset(); });
    pool.emplace();
    for (size_t i = 0; i < _maxPoolCount; ++i)
        pool->push_back(
            std::make_unique<QuadTree>(engine::Rect2{}, _defaultMaxBodiesPerNode, _defaultMaxLevel));
}

size_t QuadTree::QuadTreePool::Count() { return Pool() ? Pool()->size() : 0; }

std::unique_ptr<QuadTree> QuadTree::QuadTreePool::GetQuadTree(const engine::Rect2& bounds, QuadTree* parent) {
    if (!Pool()) Init();
    auto& pool = *Pool();
    if (pool.empty()) return std::make_unique<QuadTree>(bounds, parent);
    std::unique_ptr<QuadTree> node = std::move(pool.front());
    pool.pop_front();
    node->Reset(bounds, parent);
    return node;
}

void QuadTree::QuadTreePool::PoolQuadTree(std::unique_ptr<QuadTree> node) {
    if (!node) return;
    node->Clear();
    if (!Pool()) Init();
    // One over the limit fits, as the check comes before the node is added.
    if (Pool()->size() <= _maxPoolCount) Pool()->push_back(std::move(node));
}

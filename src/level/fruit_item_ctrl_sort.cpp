/*
 * Works out which places each fruit type would take if the pile were sorted. All live nodes go
 * into one free list whose nodes stand only for their positions, not for their types. Each type in
 * turn sorts that list by distance to the current origin, takes its share from the front, and
 * leaves the leftmost remaining place as origin for the next type.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/ui/canvas.h"
#include "level/fruit_item_ctrl.h"

void FruitItemCtrl::SortByOriginPos(std::vector<engine::Node*>& list, glm::vec3 posOrigin) {
    // By distance, then by the old place, so that equals keep their order.
    std::vector<std::pair<float, size_t>> order;
    order.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        order.emplace_back(glm::distance(list[i]->Position(), posOrigin), i);
    std::sort(order.begin(), order.end());
    std::vector<engine::Node*> sorted;
    sorted.reserve(list.size());
    for (const auto& entry : order) sorted.push_back(list[entry.second]);
    list.swap(sorted);
}

glm::vec3 FruitItemCtrl::GetOriginPos(const std::vector<engine::Node*>& list) {
    // Reached in normal use: once the last type has taken its places, the free list is empty.
    if (list.empty()) return glm::vec3(0.f);
    engine::Node* leftmost = list.front();
    for (engine::Node* node : list) {
        if (node->Position().x < leftmost->Position().x) leftmost = node;
    }
    return leftmost->Position();
}

RegroupPlan FruitItemCtrl::GetAllFruitPosBySort() const {
    std::vector<engine::Node*> free;
    for (const auto& [typeId, list] : fruitArr) {
        for (const auto& ref : list) {
            if (engine::Node* node = ref.Get()) free.push_back(node);
        }
    }
    // Far enough below and left of any board that the first type fills the lower-left corner.
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    glm::vec3 origin(-screen.x, -screen.y, 0.f);
    RegroupPlan plan;
    for (const auto& [typeId, list] : fruitArr) {
        SortByOriginPos(free, origin);
        // Destroyed nodes still count in `list` but have no place in `free`. With 3 and 2 entries
        // and one node gone, the types get 3 and 1 places.
        const size_t take = std::min(list.size(), free.size());
        std::vector<glm::vec3> places;
        places.reserve(take);
        for (size_t i = 0; i < take; ++i) places.push_back(free[i]->Position());
        free.erase(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(take));
        plan.emplace_back(typeId, std::move(places));
        origin = GetOriginPos(free);
    }
    return plan;
}

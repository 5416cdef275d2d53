// The area queries and random picks of the fruit pile. They read the registries and never change
// them; each builds a fresh list, except the by-type picks, which hand out the registry's own list.
#include <algorithm>

#include "engine/scene/engine.h"
#include "level/area_query.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"

namespace {

engine::RandomSource& Random() { return engine::Engine::Current().Random(); }

// The by-type picks return a reference, so their empty answer must outlive the call; a local list
// would not.
const FruitList& NoFruit() {
    static const FruitList empty;
    return empty;
}

}  // namespace

// Walks the full registry, not the living one, so dying and locked fruit must be dropped here.
// `inside` gets a fruit's position and half its diameter: a fruit of diameter 1.2 is tested with
// 0.6. It is called only before this returns, so the callers' lambdas may hold their arguments by
// reference.
template <class Inside>
FruitList FruitItemCtrl::Within(Inside inside) const {
    FruitList found;
    for (const auto& [typeId, list] : fruitArr) {
        for (const auto& ref : list) {
            engine::Node* node = ref.Get();
            FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
            if (!fruit || fruit->isDie() || fruit->isLocked) continue;
            if (inside(node->Position(), fruit->diameter * 0.5f)) found.emplace_back(node);
        }
    }
    return found;
}

FruitList FruitItemCtrl::GetAllFruitWithinRectangle(glm::vec2 pos, glm::vec2 rect) const {
    return Within([&](glm::vec3 at, float r) { return AreaQuery::InBox(pos, rect, at, r); });
}

FruitList FruitItemCtrl::GetAllFruitWithinRectangle(const engine::Rect2& rect) const {
    return Within([&](glm::vec3 at, float r) { return AreaQuery::InRect(rect, at, r); });
}

FruitList FruitItemCtrl::GetAllFruitWithinCircle(glm::vec3 pos, float radius) const {
    return Within([&](glm::vec3 at, float r) { return AreaQuery::InCircle(pos, radius, at, r); });
}

FruitList FruitItemCtrl::GetAllFruit() const {
    FruitList all;
    for (const auto& [typeId, list] : fruitArr) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// The reference points into the registry: it shows later additions and removals, and adding a new
// type can move the lists in memory and leave it dangling. Copy the list before registering fruit
// or giving them back.
const FruitList& FruitItemCtrl::GetTargetGroupByType(int typeId) const {
    const FruitList* list = fruitArr.Find(typeId);
    return list ? *list : NoFruit();
}

std::vector<int> FruitItemCtrl::TypesOnBoard() const {
    std::vector<int> types;
    for (const auto& [key, info] : fruitInfo)
        if (fruitArr.CountOf(info.typeId()) > 0) types.push_back(info.typeId());
    return types;
}

const FruitList& FruitItemCtrl::GetTargetGroupByRandomType() const {
    const std::vector<int> types = TypesOnBoard();
    if (types.empty()) return NoFruit();
    return GetTargetGroupByType(
        types[static_cast<size_t>(Random().Range(0, static_cast<int>(types.size())))]);
}

int FruitItemCtrl::GetRandomType() const {
    const std::vector<int> types = TypesOnBoard();
    if (types.empty()) return 0;
    return types[static_cast<size_t>(Random().Range(0, static_cast<int>(types.size())))];
}

// Counts of 3, 5 and 5 give the third entry, as an equal count replaces the earlier one. `best`
// starts at 0, so entries without fruit match too: on an empty board the last table entry is
// returned. An empty table gives 0.
int FruitItemCtrl::GetMaxCountRandomType() const {
    int result = 0;
    size_t best = 0;
    for (const auto& [key, info] : fruitInfo) {
        const size_t count = fruitArr.CountOf(info.typeId());
        if (count >= best) {
            result = info.typeId();
            best = count;
        }
    }
    return result;
}

// With three types the first is drawn with chance 2/3, the second with 1/3 x 2/3 = 2/9 and the
// third with the remaining 1/9. Within the drawn type each list entry is equally likely.
engine::Node* FruitItemCtrl::GetRandomFruitItemLife() const {
    const int k = static_cast<int>(fruitLifeArr.size());
    int i = 0;
    for (const auto& [typeId, list] : fruitLifeArr) {
        // Each entry gets two chances in k, the last one whatever is left: the pick leans to the
        // front of the map, and an emptied type can be drawn and give nothing.
        const int r = Random().Range(0, k);
        if (i == k - 1 || r == i || r == i + 1) {
            if (list.empty()) return nullptr;
            return list[static_cast<size_t>(Random().Range(0, static_cast<int>(list.size())))].Get();
        }
        ++i;
    }
    return nullptr;
}

FruitList FruitItemCtrl::GetRandomFruitItemsLifeSpecified(int num, int exitTypeId) const {
    FruitList pool;
    for (const auto& [typeId, list] : fruitLifeArr)
        for (const auto& ref : list)
            if (std::find(pool.begin(), pool.end(), ref) == pool.end()) pool.push_back(ref);
    // j stays below index, so a fruit never keeps its own place (a one-sided shuffle).
    for (int index = static_cast<int>(pool.size()) - 1; index >= 1; --index)
        std::swap(pool[static_cast<size_t>(index)], pool[static_cast<size_t>(Random().Range(0, index))]);
    // Entries skipped below do not count towards `num`, so the result falls short only when the
    // pool has too few matching fruit. A `num` of 0 or less gives an empty list.
    FruitList picked;
    for (const auto& ref : pool) {
        if (static_cast<int>(picked.size()) >= num) break;
        engine::Node* node = ref.Get();
        FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
        if (!fruit) continue;
        if (exitTypeId == -1 || fruit->typeId != exitTypeId) picked.push_back(ref);
    }
    return picked;
}

// Searches the full registry, so a dying or locked fruit can be the answer. Of fruit at equal
// height the first one met is kept.
engine::Node* FruitItemCtrl::GetYMinFruitItem() const {
    float bestY = 100;
    engine::Node* result = nullptr;
    for (const auto& [typeId, list] : fruitArr) {
        for (const auto& ref : list) {
            engine::Node* node = ref.Get();
            if (node && node->Position().y < bestY) {
                bestY = node->Position().y;
                result = node;
            }
        }
    }
    return result;
}

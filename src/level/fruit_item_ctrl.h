#pragma once
// The fruit pile of a level: the spawn table, fruit taken from the pool and given back, the
// registries of every fruit and of the living ones by type id, the touching-group search of a
// tapped fruit, and the area queries and random picks that bombs and props aim with. One
// instance outlives the game scene and is cleared at each level start.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "level/s_fruit_info.h"

class FruitItem;

/// Fruit nodes; entries read null once their node is destroyed.
using FruitList = std::vector<engine::Ref<engine::Node>>;

/// Where each fruit type goes when the pile is sorted by type: for each type of the registry, in
/// registry order, as many places as it has fruit. The places are those the fruit hold now.
using RegroupPlan = std::vector<std::pair<int, std::vector<glm::vec3>>>;

/// Lists by fruit type id, kept in the order the types were first added.
class FruitTypeMap {
public:
    using Entry = std::pair<int, FruitList>;
    FruitList* Find(int typeId);
    const FruitList* Find(int typeId) const;
    /// The type's list, made (at the end) when missing.
    FruitList& Ensure(int typeId);
    bool Contains(int typeId) const { return Find(typeId) != nullptr; }
    /// Nodes of the type (0 for a type without a list).
    size_t CountOf(int typeId) const;
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

class FruitItemCtrl {
public:
    static FruitItemCtrl& I();

    /// Pooled fruit templates carry this in their node name; SpriteClick tells fruit taps by it.
    static constexpr std::string_view kFruitNodeTag = "fruitItem";
    /// A tapped fruit's group links fruit this much further apart than its diameter.
    static constexpr float kLinkSlack = 0.15f;

    int fruitNum = 0;
    /// `fruitNumMax` - `fruitNum` after each change; may go below 0.
    int fruitNumNeed = 0;
    int fruitNumMax = 0;
    FruitRateTable fruitInfo;
    /// Set once a spawn table is read; nothing reads it.
    bool isEnable = false;
    /// Every fruit on the board, dying ones until they are given back.
    FruitTypeMap fruitArr;
    FruitTypeMap fruitLifeArr;
    /// Type ids in the order their first fruit appeared.
    std::vector<int> typeIdArr;

    // The group search's working lists; they keep their contents until the next search.
    FruitList mGroupCombat;
    FruitList mRecordArr;
    float mDiameter = 0;

    int fruitTotalRate() const { return mFruitTotalRate; }

    void Reset();
    /// Reads the spawn table. A malformed text leaves the table empty and returns the reason.
    bool GenerateFruitData(std::string_view text, std::string* error = nullptr);

    S_FruitInfo GetFruitInfo(int typeId) const { return S_FruitInfo::FromTypeId(typeId, 10); }
    /// The last table entry of the family, or (0, 0, 0).
    S_FruitInfo GetFruitInfoByType(int type) const;
    /// A weighted pick, counted on the board; (0, 0, 0) and nothing counted for an empty table.
    S_FruitInfo GetFruitInfoRandom();
    /// The entry a weighted draw `r` (0 to total - 1) picks, or (0, 0, 0). The first entry whose
    /// weight is at least the remaining draw wins, so the first entry gets one draw extra.
    S_FruitInfo PickByDraw(int r) const;

    /// A weighted pick at the spawn point, jittered by up to 1 on each axis; counted. Null when
    /// the table is empty or no fruit can be had from the pool.
    engine::Node* GenerateFruitItem();
    /// The fruit of a decimal type id at a world position; counted. Null for a bad id.
    engine::Node* GenerateFruitItem(std::string_view strName, glm::vec3 posTarget);
    /// That kind at a world position, not counted (the refill counts when it picks).
    engine::Node* GenerateFruitItemByInfo(const S_FruitInfo& info, glm::vec3 posW);
    /// A fruit from the pool, initialised and registered; null with no pool or no family.
    engine::Node* GetTargetByInfo(const S_FruitInfo& info);

    /// Out of the living registry, and one "destroy_food" unit for the weekly quests.
    void PutTargetLife(engine::Node* node);
    /// Shrinks a registered fruit and gives it back to the pool; an unregistered one is left alone.
    void PutTarget(engine::Node* node);
    void RemoveFromRecord(int typeId, engine::Node* node);
    void AddToRecord(int typeId, engine::Node* node);

    /// The touching group of a fruit, the fruit itself first; null for a node without a fruit.
    std::optional<FruitList> GetTargetGroup(engine::Node* node);
    const FruitTypeMap& GetAllFruitLife() const { return fruitLifeArr; }

    // Area queries: fresh lists; dying and locked fruit are never inside.
    /// A box of half-extents `rect` around `pos`, edges included.
    FruitList GetAllFruitWithinRectangle(glm::vec2 pos, glm::vec2 rect) const;
    FruitList GetAllFruitWithinRectangle(const engine::Rect2& rect) const;
    FruitList GetAllFruitWithinCircle(glm::vec3 pos, float radius) const;

    // Lists and random picks.
    /// Every fruit, dying and locked ones too.
    FruitList GetAllFruit() const;
    /// The registry's own list of the type (dying and locked included); empty for an unknown type.
    const FruitList& GetTargetGroupByType(int typeId) const;
    /// The registry's own list of a spawn-table type drawn uniformly among those on the board;
    /// an empty list when none is.
    const FruitList& GetTargetGroupByRandomType() const;
    /// A spawn-table type id drawn the same way; 0 when no type is on the board.
    int GetRandomType() const;
    /// The spawn-table type with most fruit on the board; ties go to the later entry.
    int GetMaxCountRandomType() const;
    /// One living fruit, or null (also when the drawn type has none left).
    engine::Node* GetRandomFruitItemLife() const;
    /// Up to `num` living fruit in random order, without type `exitTypeId` (-1: any type).
    FruitList GetRandomFruitItemsLifeSpecified(int num, int exitTypeId) const;
    /// The fruit lowest on the screen (below y 100), or null.
    engine::Node* GetYMinFruitItem() const;

    // Sorting by type.
    /// Deals the places of every registered fruit out by type: the first type takes the places
    /// nearest a point far below and left of the board, each later type those nearest the
    /// leftmost place still free. Moves nothing.
    RegroupPlan GetAllFruitPosBySort() const;

private:
    /// Nearest `posOrigin` first; equal distances keep their order.
    static void SortByOriginPos(std::vector<engine::Node*>& list, glm::vec3 posOrigin);
    /// The position of the leftmost node (the first of equals), or (0, 0, 0) for none.
    static glm::vec3 GetOriginPos(const std::vector<engine::Node*>& list);

    void Count();
    void CollectGroup(FruitList& candidates);
    /// The spawn-table types that have a node on the board, in table order.
    std::vector<int> TypesOnBoard() const;
    template <class Inside>
    FruitList Within(Inside inside) const;

    int mFruitTotalRate = 0;
};

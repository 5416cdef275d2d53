#pragma once
// The obstacles of a level: how many stand on the board, the groups of the layout, the hits that a
// big group gives the obstacles beside it, and the obstacles that drop into the pile as fruit
// spawn. One instance outlives the game scene and is cleared at each level start.
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "level/fruit_item_ctrl.h"
#include "level/obstacles/e_barrier_type.h"

class ObstacleGroup;
class BreakableObstacleBase;

class BarrierItemCtrl {
public:
    static BarrierItemCtrl& I();

    static constexpr const char* kIceBreakSound = "ice_break";
    static constexpr const char* kBoxOpenSound = "open_box";
    /// The first drops of each kind in a level come five times as often.
    static constexpr int kBoostedDrops = 2;
    static constexpr int kBoostFactor = 5;
    /// A hit reaches this much further than the obstacle and the fruit touching.
    static constexpr float kHitSlack = 0.1f;

    /// A fruit type id and its drop chance in percent.
    using DropRate = std::pair<int, int>;
    using DropTable = std::pair<E_BarrierType, std::vector<DropRate>>;

    std::vector<engine::Ref<ObstacleGroup>> barrierGroups;
    FruitList mBarrierDropList;
    /// One table per kind, in the order the level gave them.
    std::vector<DropTable> barrierDropInfo;
    int mJuiceLeftNum = 0;
    int mMagicLeftNum = 0;
    /// Obstacles standing on the board; the refill counts them against the item limit.
    int barrierNum = 0;

    const FruitList& barrierDropList() const { return mBarrierDropList; }

    /// Counts and prepares the obstacles of the registered container for a new level.
    void Init();
    void Reset();

    /// Gives every standing obstacle that a fruit of the group touches one ordinary hit.
    void CheckFragileItemBroken(const FruitList& groupFruit, float radius);
    /// The standing obstacles under the container, in hierarchy order.
    std::vector<BreakableObstacleBase*> StandingObstacles() const;

    // Area queries over the standing obstacles, in hierarchy order, whatever their kind: the
    // caller decides what a hit does.
    std::vector<engine::Node*> GetAllBarrierFragileItemWithinRectangle(glm::vec2 pos, glm::vec2 rect) const;
    std::vector<engine::Node*> GetAllBarrierFragileItemWithinRectangle(const engine::Rect2& rect) const;
    std::vector<engine::Node*> GetAllBarrierFragileItemWithinCircle(glm::vec3 pos, float radius) const;

    // ---- drops
    /// Adds the kind's table from a DropRateList; an empty text adds nothing, and a kind is kept
    /// only the first time it is given. False (nothing added) for a malformed text.
    bool GenerateBarrierDropData(E_BarrierType type, std::string_view strDropProp);
    /// After each spawned fruit: lunch boxes and juicers may drop at the spawn point.
    void CheckGenerateBarrierDropItem();
    void GenerateMagic(const std::vector<DropRate>& rates);
    void GenerateJuicer(const std::vector<DropRate>& rates);

    /// Hooks the registry into the level controller's, the layouts' and the props' seams.
    void PlugLinks();

private:
    /// Rolls each pair of the table; the placed obstacle gets its fruit from `prepare`.
    template <class Prepare>
    void GenerateDrops(const std::vector<DropRate>& rates, int& boostedLeft, std::string_view pool,
                       Prepare prepare);
};

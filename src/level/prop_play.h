#pragma once
// Using a prop, the bomb chain and the end phase of a level. The level controller owns the blocking
// switches, the collection routine and the cups; it plugs them in here through `PropPlay::links`.
// An unset link gives a neutral answer: nothing blocked, a collected fruit goes straight back to
// the pile's pool, no obstacle is hit, no customer stands anywhere.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "level/fruit_item_ctrl.h"

struct PropPlayLinks {
    std::function<bool()> isBlockClickProp;
    std::function<bool()> isBlockUseHandle;
    std::function<bool()> isBlockClickUIItem;
    /// Starts the level controller's collection of a group at `rate` fruit a frame on `host`.
    std::function<void(engine::Component* host, FruitList group, int rate)> putGroupInOrder;
    /// Obstacles in an area, and one bomb hit or death of an obstacle node.
    std::function<std::vector<engine::Node*>(const engine::Rect2&)> barriersInRect;
    std::function<std::vector<engine::Node*>(glm::vec3, float)> barriersInCircle;
    std::function<void(engine::Node*)> barrierHitByBomb;
    /// Every active obstacle dies (the end phase).
    std::function<void()> killAllBarriers;
    /// World positions of the customers of the active cup orders.
    std::function<std::vector<glm::vec3>()> customerPositions;
    /// Opens the level-complete banner.
    std::function<void()> openPassBanner;
};

class PropPlay {
public:
    static PropPlayLinks links;

    /// The end phase: the per-frame check runs while set.
    static inline bool isBombState = false;
    static inline float mBombInterval = 0;

    /// Clears the end-phase state; the level set-up calls it.
    static void ResetPassState();

    /// Uses the prop on the node (a tap, a prop button, the prop box or the chain).
    static void HandleClick_propItem(engine::Component* caller, engine::Node* trsTarget);
    /// The chain: each bomb of the list goes off `deltaTime` after the previous, when still usable.
    static engine::Routine HandleBombItem(engine::Component* caller, std::vector<engine::Node*> bombs,
                                          float deltaTime);
    static void BarrierFragileHited(const std::vector<engine::Node*>& barriers);
    /// Collects one group on the layout (through the level controller when linked).
    static void PutGroupInOrder(engine::Component* host, FruitList group, int rate);

    /// The end-phase routine, run on the layout when the last order fills.
    static engine::Routine GenerateBombsAfterPassLv();
    /// The per-frame end-phase check while `isBombState` is set.
    static void CheckPassLv(float deltaTime);
    /// Fruit to drop the end-phase bombs on, spread in rows, shuffled.
    static FruitList GetAllBombPointFruitItem(const FruitItemCtrl& fruits);
    static float CalculateTotalLength(const std::vector<glm::vec3>& points);
};

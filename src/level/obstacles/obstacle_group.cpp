/*
 * Finds a group's obstacles by searching below its node. The death check includes inactive nodes,
 * because an obstacle is hidden when it breaks.
 */
#include "level/obstacles/obstacle_group.h"

#include <algorithm>

#include "level/obstacles/breakable_obstacle_base.h"

std::vector<BreakableObstacleBase*> ObstacleGroup::StandingObstacles() const {
    return GetNode()->GetComponentsInChildren<BreakableObstacleBase>(false);
}

bool ObstacleGroup::HasBrokenObstacle() const {
    const auto all = GetNode()->GetComponentsInChildren<BreakableObstacleBase>(true);
    return std::any_of(all.begin(), all.end(), [](const BreakableObstacleBase* o) { return o->isDying(); });
}

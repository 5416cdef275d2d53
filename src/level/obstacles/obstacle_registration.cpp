/*
 * Enters the obstacle component classes in the engine's type registry, each under a string that
 * scene data uses as its key. Renaming a string means changing the layouts that use it.
 */
#include "level/obstacles/obstacle_registration.h"

#include "engine/scene/type_info.h"
#include "level/obstacles/breakable_container.h"
#include "level/obstacles/breakable_magic_item.h"
#include "level/obstacles/breakable_obstacle_item.h"
#include "level/obstacles/obstacle_group.h"
#include "level/obstacles/obstacle_juicer.h"

void RegisterLevelObstacleComponents() {
    engine::TypeRegistry::Register<ObstacleItem>("ObstacleItem");
    // This class inherits kTypeName from ObstacleItem, so the string given here is what tells the
    // two apart.
    engine::TypeRegistry::Register<BreakableObstacleBase>("BreakableObstacleBase");
    engine::TypeRegistry::Register<BreakableObstacleItem>("BreakableObstacleItem");
    engine::TypeRegistry::Register<BreakableContainer>("BreakableContainer");
    engine::TypeRegistry::Register<BreakableMagicItem>("BreakableMagicItem");
    engine::TypeRegistry::Register<ObstacleJuicer>("ObstacleJuicer");
    engine::TypeRegistry::Register<ObstacleGroup>("ObstacleGroup");
}

/*
 * Enters the map window, its pages and their level nodes in the type registry, each under its
 * class name.
 */
#include "home/map/level_map_registration.h"

#include "engine/scene/type_info.h"
#include "home/map/lv_item.h"
#include "home/map/package.h"
#include "home/map/ui_map.h"

void RegisterHomeLevelMapComponents() {
    engine::TypeRegistry::Register<UIMap>("UIMap");
    engine::TypeRegistry::Register<Package>("Package");
    engine::TypeRegistry::Register<LvItem>("LvItem");
}

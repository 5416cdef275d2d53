/*
 * Enters both types in the registry under literal names that scene data must match exactly.
 */
#include "level/props/box_bottle_registration.h"

#include "engine/scene/type_info.h"
#include "level/props/prop_box.h"
#include "level/props/prop_magic_item.h"

void RegisterLevelBoxBottleComponents() {
    engine::TypeRegistry::Register<PropBox>("PropBox");
    engine::TypeRegistry::Register<PropMagicItem>("PropMagicItem");
}

/*
 * Enters the component types in the engine's registry before scene data refers to them.
 */
#include "level/prop_registration.h"

#include "engine/scene/type_info.h"
#include "level/bomb_item.h"
#include "level/prop_item.h"

void RegisterLevelPropComponents() {
    engine::TypeRegistry::Register<PropItem>("PropItem");
    engine::TypeRegistry::Register<BombItem>("BombItem");
}

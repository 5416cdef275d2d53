/*
 * Ties the pile's component types to their scene-data names; the strings must keep matching the
 * data.
 */
#include "level/level_registration.h"

#include "level/fruit_item.h"
#include "level/sprite_click.h"
#include "level/theme.h"

void RegisterLevelPileComponents() {
    engine::TypeRegistry::Register<FruitItem>("FruitItem");
    engine::TypeRegistry::Register<SpriteClick>("SpriteClick");
    engine::TypeRegistry::Register<Theme>("Theme");
}

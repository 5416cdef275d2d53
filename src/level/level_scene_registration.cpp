/*
 * Ties two scene-level component types to the names by which scene data asks for them.
 */
#include "level/level_scene_registration.h"

#include "engine/scene/type_info.h"
#include "level/game_manager.h"
#include "level/sfx_flying_item.h"

void RegisterLevelSceneComponents() {
    engine::TypeRegistry::Register<GameManager>("GameManager");
    engine::TypeRegistry::Register<SfxFlyingItem>("SfxFlyingItem");
}

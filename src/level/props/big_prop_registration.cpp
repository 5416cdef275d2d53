/*
 * Registers the big-prop components, each under a string equal to its class name. That string is
 * the key scene data uses, so renaming a class must leave it alone unless the data changes too.
 */
#include "level/props/big_prop_registration.h"

#include "engine/scene/type_info.h"
#include "level/props/prop_blender_act.h"
#include "level/props/prop_golden_shovel_act.h"
#include "level/props/prop_hammer_act.h"
#include "level/props/prop_position_item.h"
#include "level/props/prop_ui_item_use.h"

void RegisterLevelBigPropComponents() {
    engine::TypeRegistry::Register<PropUIItemUse>("PropUIItemUse");
    engine::TypeRegistry::Register<PropGoldenShovelAct>("PropGoldenShovelAct");
    engine::TypeRegistry::Register<PropHammerAct>("PropHammerAct");
    engine::TypeRegistry::Register<PropPositionItem>("PropPositionItem");
    engine::TypeRegistry::Register<PropBlenderAct>("PropBlenderAct");
}

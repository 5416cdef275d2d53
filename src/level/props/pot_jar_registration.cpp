/*
 * Registers the pot, jar and bean components by name; PropCookPotAct and PropPotAct are separate
 * entries, so scene data must name the one it means.
 */
#include "level/props/pot_jar_registration.h"

#include "engine/scene/type_info.h"
#include "level/props/prop_candy_jar_act.h"
#include "level/props/prop_cook_pot_act.h"
#include "level/props/rainbow_bean.h"

void RegisterLevelPotJarComponents() {
    engine::TypeRegistry::Register<PropCookPotAct>("PropCookPotAct");
    engine::TypeRegistry::Register<PropPotAct>("PropPotAct");
    engine::TypeRegistry::Register<PropCandyJarAct>("PropCandyJarAct");
    engine::TypeRegistry::Register<RainbowBean>("RainbowBean");
}

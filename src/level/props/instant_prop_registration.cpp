/*
 * Registers the button, instant-prop and flight components by name, then installs the
 * infinite-prop source, so this one call does more than fill the type registry.
 */
#include "level/props/instant_prop_registration.h"

#include "engine/scene/type_info.h"
#include "level/props/parabola.h"
#include "level/props/prop_bomb_circle_item.h"
#include "level/props/prop_btn.h"
#include "level/props/prop_bubble_effect.h"
#include "level/props/prop_knife_act.h"
#include "level/props/prop_knife_item.h"
#include "level/props/prop_rainbow_item.h"
#include "level/props/prop_services.h"

void RegisterLevelInstantPropComponents() {
    engine::TypeRegistry::Register<PropBtn>("PropBtn");
    engine::TypeRegistry::Register<PropBubbleEffect>("PropBubbleEffect");
    engine::TypeRegistry::Register<PropBombCircleItem>("PropBombCircleItem");
    engine::TypeRegistry::Register<PropRainbowItem>("PropRainbowItem");
    engine::TypeRegistry::Register<PropKnifeItem>("PropKnifeItem");
    engine::TypeRegistry::Register<PropKnifeAct>("PropKnifeAct");
    engine::TypeRegistry::Register<Parabola>("Parabola");
    engine::TypeRegistry::Register<ParabolaBomb>("ParabolaBomb");
    // Installs a data source rather than a type, so it has to be kept when the registration list
    // is reworked.
    PropServices::InstallInfiniteSource();
}

/*
 * Enters the loading screen and the two scene-transition components in the type registry, each
 * under its class name, for use by scene data.
 */
#include "home/loading_registration.h"

#include "engine/scene/type_info.h"
#include "home/ui_loading.h"
#include "home/ui_transition_effect.h"
#include "home/ui_transition_top.h"

void RegisterHomeLoadingComponents() {
    engine::TypeRegistry::Register<UILoading>("UILoading");
    engine::TypeRegistry::Register<UITransitionEffect>("UITransitionEffect");
    engine::TypeRegistry::Register<UITransitionTop>("UITransitionTop");
}

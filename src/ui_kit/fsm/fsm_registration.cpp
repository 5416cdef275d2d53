/*
 * Registers the four component types of this folder, each under its own kTypeName.
 */
#include "ui_kit/fsm/fsm_registration.h"

#include <string>

#include "engine/scene/type_info.h"
#include "ui_kit/fsm/bhv_fsm.h"
#include "ui_kit/fsm/bhv_timer.h"
#include "ui_kit/fsm/delay_act_animator.h"
#include "ui_kit/fsm/time_trigger.h"

namespace {
// T needs a static kTypeName; the name and the type are thereby kept together in the class.
template <class T>
void RegisterByName() {
    engine::TypeRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

void RegisterUiKitFsmComponents() {
    RegisterByName<KluvBehaviour::BhvTimer>();
    RegisterByName<TimeTrigger>();
    RegisterByName<DelayActAnimator>();
    RegisterByName<KluvBehaviour::BhvFSM>();
}

/*
 * Registers the app's three animator state behaviours in the engine's type registry, each under
 * the kTypeName its class declares.
 */
#include "app/fsm/fsm_behaviour_registration.h"

#include <string>

#include "app/fsm/fsm_state_behaviours.h"
#include "engine/scene/type_info.h"

namespace {
template <class T>
void RegisterByName() {
    engine::TypeRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

void RegisterAppFsmBehaviours() {
    RegisterByName<FSMMessagePass>();
    RegisterByName<FSMClearSignals>();
    RegisterByName<FSMRandomValue>();
}

/*
 * Asks the type registry for each pointer component and drops the results; only the effect of the
 * calls counts.
 */
#include "utils/pointer_components.h"

#include "utils/event_forward.h"
#include "utils/event_trigger_listener.h"
#include "utils/tranform_extend.h"

namespace KluvUtils {

void RegisterUtilsPointerComponents() {
    engine::TypeRegistry::Get<EventTriggerListener>();
    engine::TypeRegistry::Get<EventForward>();
    engine::TypeRegistry::Get<AsyncDeselectTrigger>();
}

}  // namespace KluvUtils

/*
 * Relays one named bus event to `events` while the component is enabled: OnEnable registers
 * OnMessageReceive, each post of the name invokes `events`, and OnDisable removes the
 * registration.
 */
#include "utils/events/global_event_listener.h"

#include "utils/events/global_event.h"

namespace KluvEvents {

void GlobalEventListener::Describe(engine::TypeInfo<GlobalEventListener>& type) {
    type.Field("EVENT_NAME", &GlobalEventListener::EVENT_NAME)
        .Field("events", &GlobalEventListener::events)
        .Method("OnMessageReceive", &GlobalEventListener::OnMessageReceive);
}

void GlobalEventListener::OnEnable() {
    // Removal uses the name it registered under, even if the field changed meanwhile.
    registeredName_ = EVENT_NAME;
    // The handler takes no arguments, so a name whose chain already takes some refuses it with an
    // error line, and `events` stays silent.
    GlobalEvent::AddListener(registeredName_, this, &GlobalEventListener::OnMessageReceive);
}

void GlobalEventListener::OnDisable() {
    GlobalEvent::RemoveListener(registeredName_, this, &GlobalEventListener::OnMessageReceive);
}

void GlobalEventListener::OnMessageReceive() { events.Invoke(); }

}  // namespace KluvEvents

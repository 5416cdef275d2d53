/*
 * Finds the node's listener or adds one, so repeated calls share one component and its callbacks;
 * a node no longer alive gives null too.
 */
#include "utils/event_trigger_listener.h"

#include "engine/scene/node.h"

namespace KluvUtils {

EventTriggerListener* EventTriggerListener::Get(engine::Node* node) {
    if (!node || !node->IsAlive()) return nullptr;
    if (auto* listener = node->GetComponent<EventTriggerListener>()) return listener;
    return node->AddComponent<EventTriggerListener>();
}

}  // namespace KluvUtils

/*
 * Holds raised flag names in one list. Raising appends a name, testing searches the list, and a
 * looping routine started by the constructor empties it whenever a frame ends.
 */
#include "utils/message/auto_trigger.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/scene/component.h"

AutoTrigger::AutoTrigger(engine::Node* sceneObject) {
    if (!sceneObject) return;
    const std::vector<engine::Component*> components = sceneObject->Components();
    if (components.empty()) return;
    mono = components.front();
    clearing_ = components.front()->StartRoutine(ClearAtEndOfEachFrame());
}

AutoTrigger::~AutoTrigger() {
    // The routine points at these flags; it must not outlive them.
    clearing_.Stop();
}

void AutoTrigger::SetTrigger(std::string_view name) {
    // Testing first keeps a name in the list at most once, so raising it twice takes no extra
    // room.
    if (!GetTrigger(name)) _boolCaches.emplace_back(name);
}

bool AutoTrigger::GetTrigger(std::string_view name) const {
    return std::find(_boolCaches.begin(), _boolCaches.end(), name) != _boolCaches.end();
}

engine::Routine AutoTrigger::ClearAtEndOfEachFrame() {
    for (;;) {
        co_await engine::EndOfFrame();
        _boolCaches.clear();
    }
}

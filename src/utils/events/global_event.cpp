/*
 * Holds the one shared EventTarget and makes it on demand. After SetTarget(nullptr) or a reset,
 * the next Target() call makes a new table and registers its reset again.
 */
#include "utils/events/global_event.h"

#include "utils/singleton.h"

namespace KluvEvents {
namespace {
// The shared target (the bus's `_target`).
std::shared_ptr<EventTarget>& Shared() {
    static std::shared_ptr<EventTarget> _target;
    return _target;
}
}  // namespace

EventTarget& GlobalEvent::Target() {
    if (!Shared()) {
        Shared() = std::make_shared<EventTarget>();
        KluvUtils::ResetWithEngine([] { Shared().reset(); });
    }
    return *Shared();
}

void GlobalEvent::SetTarget(std::shared_ptr<EventTarget> target) { Shared() = std::move(target); }

}  // namespace KluvEvents

#include "utils/events/global_event.h"

#include "utils/singleton.h"

namespace KluvEvents {
namespace {
std::shared_ptr<EventTarget>& Shared() {
    static std::shared_ptr<EventTarget> target;
    return target;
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

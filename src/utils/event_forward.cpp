#include "utils/event_forward.h"

namespace KluvUtils {

void EventForward::OnPointerClick(engine::PointerEvent& event) {
    engine::Node* to = target.Get();
    // A target that is itself would pass the click round for ever.
    if (!to || to == GetNode() || !engine::SendClick(to, event)) return;
    engine::Ref<EventForward> self(this);
    _DoSuccess();
    if (self) OnAreaClick.Invoke();
}

void EventForward::_DoSuccess() {
    if (SuccessAction) SuccessAction();
}

}  // namespace KluvUtils

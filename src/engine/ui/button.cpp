#include "engine/ui/button.h"

namespace engine {

void Button::Describe(TypeInfo<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

Task<> Button::Clicked() {
    const uint64_t after = clicks_;
    Ref<Button> self(this);
    // A member task: if the button is destroyed first, the scheduler drops the wait unresumed.
    co_await Until([self, after] { return self && self->clicks_ > after; });
}

void Button::Press() {
    if (!IsInteractable()) return;
    // Counted before the listeners run, so a listener that awaits the next click waits for it.
    ++clicks_;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

}  // namespace engine

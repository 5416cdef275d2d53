/*
 * Measures how long a pointer is held on a console line and, on release, copies the label's text
 * to a clipboard shared by all instances.
 */
#include "utils/editor/debug_log_long_press_copy.h"

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/text_label.h"
#include "utils/singleton.h"

namespace {

std::shared_ptr<engine::Clipboard>& Installed() {
    static std::shared_ptr<engine::Clipboard> clipboard;
    return clipboard;
}

engine::Clipboard& CurrentClipboard() {
    // Built on first use, so an empty slot means the default.
    if (!Installed()) Installed() = std::make_shared<engine::SdlClipboard>();
    return *Installed();
}

double Now() { return engine::Engine::Current().GetTime().unscaledTime; }

}  // namespace

void DebugLogLongPressCopy::SetClipboard(std::shared_ptr<engine::Clipboard> clipboard) {
    // A null clipboard already leaves the slot empty and needs no reset callback.
    if (clipboard) KluvUtils::ResetWithEngine([] { Installed().reset(); });
    Installed() = std::move(clipboard);
}

void DebugLogLongPressCopy::OnPointerDown(engine::PointerEvent&) {
    pressedAt_ = Now();
    // Only the float copy for display; the hold is measured from pressedAt_.
    timer = static_cast<float>(pressedAt_);
}

void DebugLogLongPressCopy::OnPointerUp(engine::PointerEvent&) {
    // A hold made of whole frames may add up to a hair under the limit; it still counts.
    if (Now() - pressedAt_ < kHoldSeconds - 1e-9) return;
    // Without a label nothing is copied and the clipboard keeps its content.
    if (auto* label = GetNode()->GetComponentInChildren<engine::TextLabel>())
        CurrentClipboard().SetText(label->Text());
}

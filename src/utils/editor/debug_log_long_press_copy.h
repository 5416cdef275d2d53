#pragma once
// On a line of the in-game debug console: holding the line for half a second copies its text.
#include <memory>
#include <string>

#include "engine/platform/system.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

class DebugLogLongPressCopy : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler {
public:
    static constexpr double kHoldSeconds = 0.5;

    /// Unscaled time of the last press.
    float timer = 0;
    bool isPressing = false;

    void OnPointerDown(engine::PointerEvent& event) override;
    /// A release after a long enough hold copies the text of the first label on or below the line.
    void OnPointerUp(engine::PointerEvent& event) override;

    /// Where copies go: the desktop's clipboard unless one is installed (tests install a memory
    /// one); null restores the default.
    static void SetClipboard(std::shared_ptr<engine::Clipboard> clipboard);

    static void Describe(engine::TypeInfo<DebugLogLongPressCopy>& type) {
        type.Field("timer", &DebugLogLongPressCopy::timer)
            .Field("isPressing", &DebugLogLongPressCopy::isPressing);
    }

private:
    double pressedAt_ = 0;  // the same moment as `timer`, without a float's rounding late in a session
};

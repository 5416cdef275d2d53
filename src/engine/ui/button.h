#pragma once
// A control that does something when tapped: listeners in data and code, or a task to await.
#include <cstdint>

#include "engine/async/task.h"
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Button";

    Event<> onClick;

    static void Describe(TypeInfo<Button>& type);

    /// Ends at the next click after the call (a click being handled now does not count). Owned by
    /// the button: when the button goes, the task and whoever awaits it are dropped.
    Task<> Clicked();
    /// Clicks as a tap would, when the button is interactable.
    void Press();
    /// Clicks so far.
    uint64_t ClickCount() const { return clicks_; }

    void OnPointerClick(PointerEvent& event) override;

private:
    uint64_t clicks_ = 0;
};

}  // namespace engine

#pragma once
// The catch behind an open dropdown list: an invisible image over the whole canvas, just behind
// the list in drawing order, so every tap that misses the list lands here and closes it instead
// of reaching what lies behind.
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Dropdown;

class DropdownBlocker : public Component, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "DropdownBlocker";

    Ref<Dropdown> owner;

    static void Describe(TypeInfo<DropdownBlocker>& type);

    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine

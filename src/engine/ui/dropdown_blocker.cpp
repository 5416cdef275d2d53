/*
 * Passes a click on the blocker to its dropdown's Hide, and does nothing once the owner is gone.
 */
#include "engine/ui/dropdown_blocker.h"

#include "engine/ui/dropdown.h"

namespace engine {

void DropdownBlocker::Describe(TypeInfo<DropdownBlocker>& type) {
    type.Field("owner", &DropdownBlocker::owner);
}

void DropdownBlocker::OnPointerClick(PointerEvent&) {
    if (Dropdown* dropdown = owner.Get()) dropdown->Hide();
}

}  // namespace engine

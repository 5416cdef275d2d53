/*
 * Ties each UI control class to a text name in the shared TypeRegistry, in one function that
 * startup code can call.
 */
#include "engine/ui/ui_controls.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/dropdown_blocker.h"
#include "engine/ui/input_field.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterUiControls() {
    // The string is the key that data uses for the component, so changing one breaks scenes that
    // name it. Selectable and ToggleGroup have no include of their own here; they arrive through
    // the headers above.
    TypeRegistry::Register<Selectable>("Selectable");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<Scrollbar>("Scrollbar");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<InputField>("InputField");
    TypeRegistry::Register<Dropdown>("Dropdown");
    TypeRegistry::Register<DropdownBlocker>("DropdownBlocker");
    TypeRegistry::Register<RecyclingList>("RecyclingList");
    TypeRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster");
}

}  // namespace engine

#pragma once
// Registers the UI's input and control components so scenes can name them in data.

namespace engine {

/// Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, InputField, Dropdown,
/// DropdownBlocker, RecyclingList and PhysicsRaycaster. Safe to call more than once.
void RegisterUiControls();

}  // namespace engine

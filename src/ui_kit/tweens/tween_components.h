#pragma once
// Registration of the press-feedback and idle-animation components, so scenes can name them.

/// Registers PresetTween, UIButtonTween, UIButtonItem, BhvColorAllInOne, UIBhvAmn, UIAmnScale,
/// UIAmnMove and MoveRepeat by name.
void RegisterUiKitTweenComponents();

#pragma once
// What the window reports each frame: one pointer (the mouse stands in for a finger), text, a few
// keys, the wheel, size changes and the wish to quit.
#include <glm/vec2.hpp>

#include <string>

namespace engine {

enum class InputType { PointerDown, PointerMove, PointerUp, Text, Key, Wheel, Resized, Quit, ButtonDown };

/// The mouse buttons besides the one that stands in for a finger; they never move the pointer.
enum class MouseButton { Middle, Right };

/// Only the keys the game acts on; every other key is dropped by the window.
enum class Key { Escape, Return, Backspace, Left, Right };

struct InputEvent {
    InputType type = InputType::PointerMove;
    /// Pointer position in drawable pixels from the window's top-left corner.
    glm::vec2 position{0.f};
    /// For PointerMove: whether the pointer is held down (a drag) or only hovering.
    bool pressed = false;
    /// UTF-8 text typed, for Text.
    std::string text{};
    Key key = Key::Escape;
    /// True for a key held down long enough to repeat.
    bool repeat = false;
    /// Wheel steps, positive to the right and away from the user.
    glm::vec2 wheel{0.f};
    /// For ButtonDown: which of the other buttons went down.
    MouseButton button = MouseButton::Middle;
    /// New drawable size, for Resized.
    int width = 0;
    int height = 0;
};

}  // namespace engine

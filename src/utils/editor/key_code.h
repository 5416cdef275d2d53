/*
 * Defines a key enumeration, hands its names to the engine's enum codec, and shows both at work in
 * a sample struct with two key fields. Enumerators and names are linked by position alone, so the
 * two lists must change together.
 */
#pragma once
// Keyboard keys by name, a long enumeration for pickers that search by name.
#include "engine/scene/named_enum_codec.h"

namespace KluvAttribute {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    // Digits run without a gap, so digit d is Alpha0 + d as an integer: Alpha0 is 6, so Alpha3 is
    // 9. The letters are unbroken too, from A at 16; these are not character codes.
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
};

}  // namespace KluvAttribute

namespace engine {
// Gives 64 names for the values 0 to 63. A key added in the middle of one list alone would shift
// the later names against their values.
TJ_NAMED_ENUM_CODEC(KluvAttribute::KeyCode, "None", "Backspace", "Tab", "Return", "Escape", "Space", "Alpha0",
                    "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
                    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                    "S", "T", "U", "V", "W", "X", "Y", "Z", "UpArrow", "DownArrow", "RightArrow", "LeftArrow",
                    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "LeftShift",
                    "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt");
}  // namespace engine

namespace KluvAttribute {

/// A sample asset with two searchable key fields.
struct SearchableEnumDemo {
    KeyCode LameKeyCode = KeyCode::None;
    KeyCode AwesomeKeyCode = KeyCode::None;

    static void Describe(engine::TypeInfo<SearchableEnumDemo>& type) {
        type.Field("LameKeyCode", &SearchableEnumDemo::LameKeyCode)
            .Field("AwesomeKeyCode", &SearchableEnumDemo::AwesomeKeyCode);
    }
};

}  // namespace KluvAttribute

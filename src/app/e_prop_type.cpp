/*
 * Turns a prop kind into its name by using the enum value as an index into a table.
 */
#include "app/e_prop_type.h"

#include <array>

std::string PropTypeName(E_PropType type) {
    // The order must follow the enum's values: entry 5 is "Rainbow" because Rainbow is 5.
    static constexpr std::array<const char*, 16> kNames = {
        "Other",   "Bomb_line", "Bomb_cross", "Position",   "Bomb_Circle",  "Rainbow",
        "Knife",   "Bomb_list", "Box",        "Magic",      "GoldenShovel", "BigHammer",
        "Blender", "CookPot",   "CandyJar",   "RainbowBean"};
    const int value = static_cast<int>(type);
    if (value >= 0 && value < static_cast<int>(kNames.size())) return kNames[static_cast<size_t>(value)];
    return std::to_string(value);
}

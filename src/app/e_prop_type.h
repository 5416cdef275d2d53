#pragma once
// The prop kinds. The player record keys each prop's count by "prop_" and the kind's name.
#include <string>

enum class E_PropType {
    Other = 0,
    Bomb_line = 1,
    Bomb_cross = 2,
    Position = 3,
    Bomb_Circle = 4,
    Rainbow = 5,
    Knife = 6,
    Bomb_list = 7,
    Box = 8,
    Magic = 9,
    GoldenShovel = 10,
    BigHammer = 11,
    Blender = 12,
    CookPot = 13,
    CandyJar = 14,
    RainbowBean = 15,
};

/// The kind's name ("Rainbow"); a value outside the list is named by its number, so it still
/// gets a key of its own.
std::string PropTypeName(E_PropType type);

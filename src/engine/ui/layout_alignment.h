#pragma once
// The nine places something can sit in a box, shared by labels and layout groups.
#include <glm/vec2.hpp>

#include "engine/scene/named_enum_codec.h"

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The column (0 left, 0.5 centre, 1 right) and the row counted from the top (0 upper, 0.5
/// middle, 1 lower).
inline glm::vec2 AlignmentFractions(Alignment alignment) {
    int index = static_cast<int>(alignment);
    return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}

TJ_NAMED_ENUM_CODEC(Alignment, "upper-left", "upper-center", "upper-right", "middle-left", "middle-center",
                    "middle-right", "lower-left", "lower-center", "lower-right");

}  // namespace engine

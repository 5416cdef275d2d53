#pragma once
// The colour of each fruit family: the tint of its effects, and the brighter surface colour the
// order cups use (components above 1 on purpose, for an additive glow).
#include <glm/vec4.hpp>

/// Families 1 to 4 have colours of their own; any other family is red.
glm::vec4 GetFruitColorByType(int type);
/// Families 0 to 4 have surface colours of their own; any other family is plain red.
glm::vec4 GetFruitColorSurfaceByType(int type);

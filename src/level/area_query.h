#pragma once
// The three target shapes of bombs and props, tested against an item of some radius, and the set
// of prop types that count as bombs. Every board registry asks its items through these, so a fruit,
// an obstacle and a bomb at the same place and size are always judged alike.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/e_prop_type.h"
#include "engine/scene/rect_transform.h"

namespace AreaQuery {

/// A box of half-extents `rect` around `pos`: inside when each axis is within half-extent plus
/// the item's radius, edges included.
bool InBox(glm::vec2 pos, glm::vec2 rect, glm::vec3 item, float radius);
/// An axis-aligned rectangle (lower-left corner, width, height), tested the way the geometry kit
/// tests a circle against a rectangle.
bool InRect(const engine::Rect2& rect, glm::vec3 item, float radius);
/// A circle (a sphere in fact: z counts) around `pos`: inside when the distance is at most the
/// item's radius plus the query's, edges included.
bool InCircle(glm::vec3 pos, float queryRadius, glm::vec3 item, float radius);

}  // namespace AreaQuery

/// Line, cross, circle and list bombs and rainbow beans; every other value is no bomb.
bool IsBombPropType(E_PropType propType);

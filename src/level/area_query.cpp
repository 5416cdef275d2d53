/*
 * Stateless tests of an item, given as a centre and a radius, against a box, a rectangle or a
 * circle, and a test for bomb types.
 */
#include "level/area_query.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "utils/math3d.h"

namespace AreaQuery {

bool InBox(glm::vec2 pos, glm::vec2 rect, glm::vec3 item, float radius) {
    // Each axis is judged alone, so the grown box keeps square corners: with half-extents (1, 1)
    // and radius 1, an item at offset (2, 2) is inside, although its circle does not reach the
    // box.
    return std::abs(item.x - pos.x) <= rect.x + radius && std::abs(item.y - pos.y) <= rect.y + radius;
}

bool InRect(const engine::Rect2& rect, glm::vec3 item, float radius) {
    return KluvUtils::Math3d::RectCircleIntersect(rect, {item.x, item.y}, radius);
}

bool InCircle(glm::vec3 pos, float queryRadius, glm::vec3 item, float radius) {
    return glm::distance(pos, item) <= radius + queryRadius;
}

}  // namespace AreaQuery

bool IsBombPropType(E_PropType propType) {
    switch (propType) {
        case E_PropType::Bomb_line:
        case E_PropType::Bomb_cross:
        case E_PropType::Bomb_Circle:
        case E_PropType::Bomb_list:
        case E_PropType::RainbowBean:
            return true;
        default:
            return false;
    }
}

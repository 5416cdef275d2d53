#pragma once
// 2D and 3D geometry on points, segments and rectangles.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/rect_transform.h"

namespace KluvUtils {

class Math3d {
public:
    Math3d() = default;

    /// A point lies in a rectangle when x <= px < x + width and y <= py < y + height (the far
    /// edges excluded).
    static bool RectContains(const engine::Rect2& rect, glm::vec2 point);
    /// Whether the circle's centre or a corner of its bounding square lies in the rectangle. It
    /// errs towards false: a circle whose square encloses a small rectangle does not count.
    static bool RectCircleIntersect(const engine::Rect2& rect, glm::vec2 center, float radius);
    /// A point of the square -1..1 mapped onto the unit disc.
    static glm::vec2 SquareToCircle(glm::vec2 point);
    /// `position` turned by `angle` degrees about `axis` through `center`; no axis, no turn.
    static glm::vec3 RotateRound(glm::vec3 position, glm::vec3 center, glm::vec3 axis, float angle);
    /// Whether two segments meet, ends included; parallel segments never do.
    static bool IsLineLineIntersection(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2);
    /// The crossing (x, y, 0) of the lines through two segments when it lies within both segments'
    /// x and y ranges; (0, 0, 0) otherwise, and when both are vertical or both horizontal.
    static glm::vec3 LineLineIntersectionPoint(glm::vec3 aStart, glm::vec3 aEnd, glm::vec3 bStart,
                                               glm::vec3 bEnd);
    /// Whether the point's x and y lie between those of start and end, ends included.
    static bool IsInsideLine(glm::vec3 start, glm::vec3 end, glm::vec2 point);
    /// The same on x, y and z.
    static bool IsInsideLine(glm::vec3 point, glm::vec3 start, glm::vec3 end);
    /// The foot of the perpendicular from the point onto the line through start and end (start
    /// when the two are closer than 0.00001).
    static glm::vec3 GetNormalPointOnLine(glm::vec3 point, glm::vec3 start, glm::vec3 end);
    /// `linePoint` + `lineDirection` (of unit length) times the point's distance along it.
    static glm::vec3 ProjectPointOnLine(glm::vec3 linePoint, glm::vec3 lineDirection, glm::vec3 point);
    /// For a point on the segment's line: 0 on the segment, 1 on the side of end 1 (end 1
    /// included), 2 beyond end 2.
    static int PointOnWhichSideOfLineSegment(glm::vec3 end1, glm::vec3 end2, glm::vec3 point);
    /// The point's projection onto the segment's line, clamped to the segment.
    static glm::vec3 ProjectPointOnLineSegment(glm::vec3 end1, glm::vec3 end2, glm::vec3 point);
};

}  // namespace KluvUtils

/*
 * Answers containment, crossing, rotation and projection questions about points, segments and
 * rectangles. The functions keep no state and can be called in any order. Range tests on segments
 * go through Between, which takes its bounds in either order, so a segment may run in either
 * direction. Projection onto a segment first projects onto the whole line, then uses the side test
 * to choose between the projected point and an end.
 */
#include "utils/math3d.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace KluvUtils {

namespace {

// Lengths below this count as zero, so that no vector is divided by almost nothing.
constexpr float kCloseEnough = 0.00001f;

bool Between(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// Zero when the two vectors are parallel or one of them is zero.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool Math3d::RectContains(const engine::Rect2& rect, glm::vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

bool Math3d::RectCircleIntersect(const engine::Rect2& rect, glm::vec2 center, float radius) {
    const glm::vec2 corners[] = {{center.x - radius, center.y + radius},
                                 {center.x + radius, center.y + radius},
                                 {center.x - radius, center.y - radius},
                                 {center.x + radius, center.y - radius}};
    for (glm::vec2 corner : corners)
        if (RectContains(rect, corner)) return true;
    // Catches a rectangle that lies around the centre but is too small to reach any corner of the
    // square.
    return RectContains(rect, center);
}

glm::vec2 Math3d::SquareToCircle(glm::vec2 point) {
    // Far outside the square a root would be of a negative number: it is taken as 0 there.
    const float x = point.x;
    const float y = point.y;
    // The corner (1, 1) becomes about (0.707, 0.707), which lies on the circle, while (1, 0) stays
    // where it is.
    return {x * std::sqrt(std::max(0.f, 1 - y * y / 2)), y * std::sqrt(std::max(0.f, 1 - x * x / 2))};
}

glm::vec3 Math3d::RotateRound(glm::vec3 position, glm::vec3 center, glm::vec3 axis, float angle) {
    const float length = glm::length(axis);
    // Written as a negated comparison so that a NaN length is turned away too.
    if (!(length > kCloseEnough) || !std::isfinite(length) || !std::isfinite(angle)) return position;
    const glm::quat turn = glm::angleAxis(glm::radians(angle), axis / length);
    // The quaternion turns about the origin, so the centre is subtracted first and added back
    // after: (2, 0, 0) turned 90 degrees about z through (1, 0, 0) ends at (1, 1, 0).
    return center + turn * (position - center);
}

bool Math3d::IsLineLineIntersection(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2) {
    const glm::vec2 a = a2 - a1;
    const glm::vec2 b = b2 - b1;
    const float denominator = Cross(a, b);
    // Segments on one common line also end here, even when they overlap.
    if (denominator == 0) return false;
    // u and v are the fractions along a and b at which the lines meet. For (0, 0)-(2, 2) and (0,
    // 2)-(2, 0) the denominator is -8 and both numerators are -4, so both are 0.5 and the segments
    // cross halfway.
    const float u = Cross(b1 - a1, b) / denominator;
    const float v = Cross(b1 - a1, a) / denominator;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

glm::vec3 Math3d::LineLineIntersectionPoint(glm::vec3 aStart, glm::vec3 aEnd, glm::vec3 bStart,
                                            glm::vec3 bEnd) {
    const bool aVertical = aStart.x == aEnd.x;
    const bool bVertical = bStart.x == bEnd.x;
    if ((aVertical && bVertical) || (aStart.y == aEnd.y && bStart.y == bEnd.y)) return {};
    // Divides by the x difference, so it may only be used on a segment that is not vertical; the
    // branches below see to that.
    auto slope = [](glm::vec3 s, glm::vec3 e) { return (e.y - s.y) / (e.x - s.x); };
    float x = 0;
    float y = 0;
    if (aVertical) {
        const float m = slope(bStart, bEnd);
        x = aStart.x;
        y = m * x + (bStart.y - bStart.x * m);
    } else if (bVertical) {
        const float m = slope(aStart, aEnd);
        x = bStart.x;
        y = m * x + (aStart.y - aStart.x * m);
    } else {
        const float mA = slope(aStart, aEnd);
        const float mB = slope(bStart, bEnd);
        // Parallel lines have no single crossing, and mB - mA below would be zero.
        if (mA == mB) return {};
        const float cA = aStart.y - aStart.x * mA;
        const float cB = bStart.y - bStart.x * mB;
        // Solves mA * x + cA = mB * x + cB. With slopes 1 and -1 and offsets 0 and 2, x is (0 - 2)
        // / (-1 - 1) = 1 and y is 1.
        x = (cA - cB) / (mB - mA);
        y = mB * x + cB;
    }
    if (Between(x, aStart.x, aEnd.x) && Between(y, aStart.y, aEnd.y) && Between(x, bStart.x, bEnd.x) &&
        Between(y, bStart.y, bEnd.y))
        return {x, y, 0};
    return {};
}

bool Math3d::IsInsideLine(glm::vec3 start, glm::vec3 end, glm::vec2 point) {
    return Between(point.x, start.x, end.x) && Between(point.y, start.y, end.y);
}

bool Math3d::IsInsideLine(glm::vec3 point, glm::vec3 start, glm::vec3 end) {
    return Between(point.x, start.x, end.x) && Between(point.y, start.y, end.y) &&
           Between(point.z, start.z, end.z);
}

glm::vec3 Math3d::GetNormalPointOnLine(glm::vec3 point, glm::vec3 start, glm::vec3 end) {
    const glm::vec3 line = end - start;
    const float length = glm::length(line);
    if (!(length >= kCloseEnough)) return start;
    const glm::vec3 direction = line / length;
    // The dot product is the signed distance along the line and is not clamped: for (0, 0, 0)-(4,
    // 0, 0) the point (6, 3, 0) gives (6, 0, 0), beyond the end.
    return start + direction * glm::dot(point - start, direction);
}

glm::vec3 Math3d::ProjectPointOnLine(glm::vec3 linePoint, glm::vec3 lineDirection, glm::vec3 point) {
    // The direction is not normalised here; one of length 2 would make the distance from linePoint
    // four times too long.
    return linePoint + lineDirection * glm::dot(point - linePoint, lineDirection);
}

int Math3d::PointOnWhichSideOfLineSegment(glm::vec3 end1, glm::vec3 end2, glm::vec3 point) {
    const glm::vec3 segment = end2 - end1;
    const glm::vec3 offset = point - end1;
    // End 1 itself gives a dot product of 0 and so counts as side 1, as does every point when the
    // two ends coincide.
    if (!(glm::dot(offset, segment) > 0)) return 1;
    return glm::length(offset) <= glm::length(segment) ? 0 : 2;
}

glm::vec3 Math3d::ProjectPointOnLineSegment(glm::vec3 end1, glm::vec3 end2, glm::vec3 point) {
    const glm::vec3 segment = end2 - end1;
    const float length = glm::length(segment);
    // With a zero direction the projection is end1 itself, which the side test reports as 1, so a
    // segment without length yields end1.
    const glm::vec3 direction = length >= kCloseEnough ? segment / length : glm::vec3(0);
    const glm::vec3 projected = ProjectPointOnLine(end1, direction, point);
    switch (PointOnWhichSideOfLineSegment(end1, end2, projected)) {
        case 0:
            return projected;
        case 1:
            return end1;
        default:
            return end2;
    }
}

}  // namespace KluvUtils

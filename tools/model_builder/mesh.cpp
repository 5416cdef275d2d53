/*
 * Works out face normals and areas from corner positions, and builds, moves and measures lists of
 * triangles. Transform bakes a matrix, such as the one a Placement gives, into the corners;
 * normals are computed on demand, so they follow without being updated.
 */
#include "mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace models {

glm::vec3 Triangle::Normal() const {
    const glm::vec3 n = glm::cross(c[1].pos - c[0].pos, c[2].pos - c[0].pos);
    const float length = glm::length(n);
    // A collapsed triangle gets a zero normal, where dividing by its length would give NaN.
    return length > 0.f ? n / length : glm::vec3(0.f);
}

float Triangle::Area() const {
    return 0.5f * glm::length(glm::cross(c[1].pos - c[0].pos, c[2].pos - c[0].pos));
}

glm::quat EulerDegreesToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Roll first, then pitch, then yaw: the order the scene graph uses for "rot".
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::mat4 Placement::Matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), pos);
    m = m * glm::mat4_cast(EulerDegreesToQuat(rotDegrees));
    // Points are scaled first, then turned, then moved.
    return glm::scale(m, scale);
}

void Mesh::Transform(const glm::mat4& m) {
    // Scale (-1, 1, 1) has determinant -1 and flips the winding; two negative axes give a positive
    // one and keep it.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.f;
    for (Triangle& t : triangles) {
        for (Corner& corner : t.c) corner.pos = glm::vec3(m * glm::vec4(corner.pos, 1.f));
        if (mirrored) std::swap(t.c[1], t.c[2]);
    }
}

void Mesh::AddPolygon(const std::vector<Corner>& corners) {
    // Five corners give 0-1-2, 0-2-3 and 0-3-4; fewer than three add nothing.
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        triangles.push_back({{corners[0], corners[i], corners[i + 1]}});
}

glm::vec3 Mesh::Min() const {
    // With no triangles this start value is returned, leaving Min above Max, so check for an empty
    // mesh first.
    glm::vec3 low(std::numeric_limits<float>::max());
    for (const Triangle& t : triangles)
        for (const Corner& c : t.c) low = glm::min(low, c.pos);
    return low;
}

glm::vec3 Mesh::Max() const {
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const Triangle& t : triangles)
        for (const Corner& c : t.c) high = glm::max(high, c.pos);
    return high;
}

}  // namespace models

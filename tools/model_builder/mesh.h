#pragma once
// A triangle soup with a colour and a texture coordinate on every corner: what a recipe builds and
// what the OBJ writer and the preview read. Normals are flat, taken from each triangle's corners.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace models {

struct Corner {
    glm::vec3 pos{0.f};
    glm::vec3 colour{1.f};
    glm::vec2 uv{0.f};
};

struct Triangle {
    Corner c[3];
    glm::vec3 Normal() const;
    float Area() const;
};

/// Position, turn (euler degrees, applied z then x then y, as the scene does) and scale.
struct Placement {
    glm::vec3 pos{0.f};
    glm::vec3 rotDegrees{0.f};
    glm::vec3 scale{1.f};

    glm::mat4 Matrix() const;
};

struct Mesh {
    std::vector<Triangle> triangles;

    void Append(const Mesh& other) {
        triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    }
    /// Moves every corner; a mirroring transform also reverses the winding so faces keep facing out.
    void Transform(const glm::mat4& m);
    /// Adds a flat polygon (convex, corners in order) as a fan of triangles.
    void AddPolygon(const std::vector<Corner>& corners);

    glm::vec3 Min() const;
    glm::vec3 Max() const;
};

glm::quat EulerDegreesToQuat(glm::vec3 degrees);

}  // namespace models

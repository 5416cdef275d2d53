#pragma once
// Moving a node along a path through waypoints, straight or on a smooth curve, optionally turning
// it to face along the way.
#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

/// Which way "facing along the path" means.
enum class PathMode {
    Full3D,          // the forward (+z) axis points along the path
    TopDown2D,       // turns about y only, forward along the path in the x-z plane
    Sidescroller2D,  // turns about z only, the right (+x) axis along the path in the x-y plane
};

struct PathOptions {
    PathType type = PathType::CatmullRom;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;   // samples per segment for measuring the curve's length
    float lookAhead = -1;  // 0..1 of the path ahead to face; negative: the rotation is left alone
};

/// A path measured by length, so that equal progress covers equal distance.
class PathGeometry {
public:
    PathGeometry() = default;
    PathGeometry(std::vector<glm::vec3> points, PathType type, int resolution);

    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    /// The point `distance` along the path (clamped to its ends).
    glm::vec3 PointAt(float distance) const;
    /// The point at parameter `s` (0..1) of segment `segment`, which runs from point[segment].
    glm::vec3 SegmentPoint(size_t segment, float s) const;
    const std::vector<glm::vec3>& Points() const { return points_; }

private:
    std::vector<glm::vec3> points_;
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
    std::vector<float> lengths_;  // running length at each sample; resolution_ samples a segment
};

namespace tween {

/// From where the node is when the tween begins, through `waypoints` in world space (Path) or in the
/// parent's space (LocalPath). Relative: the waypoints are offsets from that start.
Tween Path(Node* node, std::vector<glm::vec3> waypoints, float duration, PathOptions options = {});
Tween LocalPath(Node* node, std::vector<glm::vec3> waypoints, float duration, PathOptions options = {});

/// The length of the path through the points as the path tweens measure it.
float PathLength(const std::vector<glm::vec3>& points, PathType type = PathType::CatmullRom,
                 int resolution = 10);

}  // namespace tween
}  // namespace engine

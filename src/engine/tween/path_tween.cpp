/*
 * Measures a path through a list of points and moves a node along it by distance, so a linear ease
 * gives a nearly even speed however unevenly the points lie. The geometry samples each segment
 * once and keeps the running lengths; a lookup then goes from distance to sample, to segment, to a
 * point on the curve. The tween core builds that geometry when it begins, because the path starts
 * at the node's place at that moment. Each step then places the node and, if asked, turns it along
 * the path.
 */
#include "engine/tween/path_tween.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/tween/node_core.h"
#include "engine/tween/tween_system.h"

namespace engine {

PathGeometry::PathGeometry(std::vector<glm::vec3> points, PathType type, int resolution)
    : points_(std::move(points)),
      type_(type),
      resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    if (points_.empty()) return;
    // The running lengths never decrease, which the binary search in PointAt relies on. 3 points
    // at resolution 10 give 2 * 10 + 1 = 21 entries.
    lengths_.push_back(0);
    for (size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        glm::vec3 previous = points_[segment];
        // Starts at 1, as the point at 0 is the last sample of the segment before, or the path's
        // first point.
        for (int j = 1; j <= resolution_; ++j) {
            glm::vec3 p = SegmentPoint(segment, static_cast<float>(j) / resolution_);
            lengths_.push_back(lengths_.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

glm::vec3 PathGeometry::SegmentPoint(size_t segment, float s) const {
    const size_t last = points_.size() - 1;
    // Needs at least one point. A single point makes both ends of the segment the same, so the
    // result is that point.
    segment = std::min(segment, last > 0 ? last - 1 : 0);
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[std::min(segment + 1, last)];
    if (type_ == PathType::Linear || last == 0) return p1 + (p2 - p1) * s;
    // Past either end the curve continues as if the path went on straight, so it leaves the first
    // point and reaches the last one heading along their segments.
    glm::vec3 p0 = segment > 0 ? points_[segment - 1] : 2.f * p1 - p2;
    glm::vec3 p3 = segment + 2 <= last ? points_[segment + 2] : 2.f * p2 - p1;
    float s2 = s * s, s3 = s2 * s;
    // A Catmull-Rom curve: s = 0 gives p1 and s = 1 gives p2, so it passes through each point,
    // heading there along the line between its two neighbours.
    return 0.5f * (2.f * p1 + (p2 - p0) * s + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * s2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * s3);
}

glm::vec3 PathGeometry::PointAt(float distance) const {
    if (points_.empty()) return glm::vec3(0);
    // Written as a negation so that NaN also lands on the first point.
    if (points_.size() == 1 || !(distance > 0)) return points_.front();
    // Returns the last point exactly. The search below dereferences its result and needs an entry
    // greater than the distance.
    if (distance >= Length()) return points_.back();
    // The sample span that holds the distance; inside it the parameter is spread evenly.
    auto next = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // The entry before the first greater one. With linear lengths 0, 2, 6 and distance 3 this is
    // sample 1, a quarter of the way along its span; repeated points, whose spans are empty, are
    // passed over.
    const size_t sample = static_cast<size_t>(next - lengths_.begin()) - 1;
    const float span = *next - lengths_[sample];
    const float within = span > 0 ? (distance - lengths_[sample]) / span : 0;
    const size_t segment = sample / resolution_;
    // At resolution 10, sample 13 with within = 0.5 lies in segment 1 at s = (3 + 0.5) / 10 =
    // 0.35.
    const float s = (static_cast<float>(sample % resolution_) + within) / resolution_;
    return SegmentPoint(segment, s);
}

namespace detail {
namespace {

class PathCore final : public NodeCore {
public:
    PathCore(Node* node, bool world, std::vector<glm::vec3> waypoints, float seconds,
             const PathOptions& options)
        : NodeCore(node, seconds), world_(world), waypoints_(std::move(waypoints)), options_(options) {}

protected:
    void OnBegin() override {
        Node* node = node_.Get();
        if (!node) return;
        glm::vec3 start = Where(*node);
        std::vector<glm::vec3> points{start};
        // Relative waypoints are all offsets from the start, not from the waypoint before.
        for (const glm::vec3& p : waypoints_) points.push_back(relative ? start + p : p);
        path_ = PathGeometry(std::move(points), options_.type, options_.resolution);
    }

    void Apply(float eased, int) override {
        Node* node = node_.Get();
        if (!node) return;
        const float length = path_.Length();
        // An ease that overshoots waits at the path's end instead of leaving it.
        const float at = std::clamp(eased, 0.f, 1.f) * length;
        glm::vec3 p = path_.PointAt(at);
        PlaceAt(*node, world_, p);
        // A negative lookAhead leaves the rotation alone, and a path without length has no
        // direction to face.
        if (options_.lookAhead < 0 || length <= 0) return;
        // Face the point ahead; at the very end, keep facing the way the path arrives.
        float ahead = std::max(options_.lookAhead * length, length * 1e-3f);
        glm::vec3 from = p, to = path_.PointAt(at + ahead);
        // With length 20 and ahead 1, at 19.5 the direction runs from the point at 19 to the last
        // one.
        if (at + ahead > length) from = path_.PointAt(length - ahead), to = path_.Points().back();
        Face(*node, from, to);
    }

private:
    glm::vec3 Where(const Node& node) const { return world_ ? node.Position() : node.LocalPosition(); }

    void Face(Node& node, const glm::vec3& from, const glm::vec3& to) const {
        glm::vec3 direction = to - from;
        // A local path lies in the parent's space, but the turns below are made in world space.
        if (!world_ && node.Parent()) direction = node.Parent()->TransformDirection(direction);
        // Too short to give a heading, so the node keeps its rotation.
        if (glm::length(direction) < 1e-6f) return;
        switch (options_.mode) {
            case PathMode::Full3D:
                node.LookAt(node.Position() + direction);
                break;
            case PathMode::TopDown2D:
                // Turns about y only, ignoring height: direction (1, 0, 0) gives 90 degrees, which
                // swings +z onto +x. Straight up or down there is no heading, and the rotation
                // stays.
                if (std::abs(direction.x) + std::abs(direction.z) > 1e-6f)
                    node.SetRotation(
                        glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0)));
                break;
            case PathMode::Sidescroller2D:
                // Here the angle runs from +x about z, so (0, 1, 0) gives 90 degrees; depth is
                // ignored.
                if (std::abs(direction.x) + std::abs(direction.y) > 1e-6f)
                    node.SetRotation(
                        glm::angleAxis(std::atan2(direction.y, direction.x), glm::vec3(0, 0, 1)));
                break;
        }
    }

    bool world_;
    std::vector<glm::vec3> waypoints_;
    PathOptions options_;
    PathGeometry path_;
};

}  // namespace
}  // namespace detail

namespace tween {

Tween Path(Node* node, std::vector<glm::vec3> waypoints, float duration, PathOptions options) {
    if (!node) return {};
    return Launch(std::make_shared<detail::PathCore>(node, true, std::move(waypoints), duration, options));
}

Tween LocalPath(Node* node, std::vector<glm::vec3> waypoints, float duration, PathOptions options) {
    if (!node) return {};
    return Launch(std::make_shared<detail::PathCore>(node, false, std::move(waypoints), duration, options));
}

// Measures the points exactly as given. The tweens put the node's position in front of their
// waypoints, so include it here to get the length they travel.
float PathLength(const std::vector<glm::vec3>& points, PathType type, int resolution) {
    return PathGeometry(points, type, resolution).Length();
}

}  // namespace tween
}  // namespace engine

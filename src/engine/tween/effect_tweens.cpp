/*
 * Builds tweens that displace one node for a while: punches, shakes and jumps. Punches and shakes
 * share a base that records the node's value when the tween begins and then writes that value plus
 * an offset computed from progress, so steps never pile up on one another. The subclasses supply
 * only the offset. Jumps instead travel from the recorded start to an end point and add height on
 * the way. The factories give an empty handle for a null node and otherwise pass a new core to
 * Launch.
 */
#include "engine/tween/effect_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/node_core.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace detail {
namespace {

// The local property an offset core drives. It decides which start value is recorded and how the
// offset is combined with it.
enum class Channel { Position, Scale, Rotation };

/// Adds an offset that depends on progress to what the node had when the tween began.
class OffsetCore : public NodeCore {
public:
    OffsetCore(Node* node, Channel channel, float seconds) : NodeCore(node, seconds), channel_(channel) {}
    bool snapping = false;

protected:
    // The displacement at a progress already clamped to 0..1: units for position and scale, Euler
    // degrees for rotation.
    virtual glm::vec3 Offset(float progress) const = 0;

    // The start is read here and not in the constructor, so the offsets build on what the node
    // holds when the tween really begins. One vector serves both position and scale, since a core
    // drives a single channel.
    void OnBegin() override {
        Node* node = node_.Get();
        if (!node) return;
        startVector_ = channel_ == Channel::Scale ? node->LocalScale() : node->LocalPosition();
        startRotation_ = node->LocalRotation();
    }

    void Apply(float eased, int) override {
        Node* node = node_.Get();
        if (!node) return;
        // Eases such as Back leave 0..1. Without the clamp a punch's decay would change sign (1 -
        // 1.1 = -0.1), and a shake would turn a negative progress into an unsigned index.
        glm::vec3 offset = Offset(std::clamp(eased, 0.f, 1.f));
        switch (channel_) {
            case Channel::Position: {
                glm::vec3 p = startVector_ + offset;
                // The sum is rounded, not the offset: a start of 2.3 with an offset of 0.4 gives
                // 2.7, placed at 3.
                node->SetLocalPosition(snapping ? glm::round(p) : p);
                break;
            }
            case Channel::Scale:
                node->SetLocalScale(startVector_ + offset);
                break;
            case Channel::Rotation:
                // Multiplying on the right turns the node about its own axes as they stood at the
                // start. A zero offset is the identity and gives the start rotation back.
                node->SetLocalRotation(startRotation_ * QuatFromEuler(offset));
                break;
        }
    }

private:
    Channel channel_;
    glm::vec3 startVector_{0};
    glm::quat startRotation_{1, 0, 0, 0};
};

class PunchCore final : public OffsetCore {
public:
    PunchCore(Node* node, Channel channel, const glm::vec3& punch, float seconds, int vibrato,
              float elasticity)
        : OffsetCore(node, channel, seconds),
          punch_(punch),
          swings_(std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * seconds)))),
          elasticity_(std::clamp(elasticity, 0.f, 1.f)) {}

protected:
    // With one swing, t = 0.25 gives 1 * 0.75 of the punch. At t = 0.75 the sine is -1, so an
    // elasticity of 0.5 gives -0.5 * 0.25 = -0.125 of it.
    glm::vec3 Offset(float t) const override {
        // Whole swings of a sine under a straight decay: it begins and ends at rest.
        float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(swings_) * t);
        // Only the backward half is scaled; at elasticity 0 the node waits at its start value
        // during those halves.
        if (wave < 0) wave *= elasticity_;
        return punch_ * (wave * (1 - t));
    }

private:
    glm::vec3 punch_;
    int swings_;
    float elasticity_;
};

// Moves the offset in straight lines through a list of random points that is drawn when the tween
// begins.
class ShakeCore final : public OffsetCore {
public:
    ShakeCore(Node* node, Channel channel, float seconds, const glm::vec3& strength,
              const ShakeOptions& options)
        : OffsetCore(node, channel, seconds), strength_(strength), options_(options) {
        snapping = options.snapping && channel == Channel::Position;
    }

protected:
    void OnBegin() override {
        // The base must record the node's start value, which Apply adds to each offset.
        OffsetCore::OnBegin();
        // The swings are drawn once, so the shake stays the same when a sequence replays it.
        RandomSource& random = Engine::Current().Random();
        // The number of straight stretches, at least 2 so that one random point lies between the
        // resting ends. 10 a second over 0.5 s gives 5 stretches and 6 points, 4 of them random.
        const int count = std::max(2, static_cast<int>(std::lround(options_.vibrato * duration)));
        float spread = std::clamp(options_.randomness, 0.f, 180.f);
        // A randomness of 90 becomes 22.5, so each swing then turns the phase by 157.5 to 202.5
        // degrees instead of 90 to 270.
        if (options_.mode == ShakeRandomness::Harmonic) spread /= 4;
        glm::vec3 phase{random.Range(0.f, 360.f), random.Range(0.f, 360.f), random.Range(0.f, 360.f)};
        // The loop below fills only the inner points; the first and last stay zero, so the shake
        // starts and ends without an offset even when fadeOut is off.
        points_.assign(count + 1, glm::vec3(0));
        for (int i = 1; i < count; ++i) {
            // Half a turn flips the sign of the cosine, which sends each point roughly opposite
            // the one before. Each axis keeps a phase of its own.
            for (int axis = 0; axis < 3; ++axis) phase[axis] += 180 + random.Range(-spread, spread);
            // Scaled so that every swing reaches the strength on at least one shaken axis: a shake
            // never comes out faint by the luck of the draw.
            glm::vec3 swing = glm::cos(glm::radians(phase));
            float widest = 0;
            // Axes without strength are left out, or one of them could be the widest and leave the
            // shaken ones short. For strength (1, 1, 0) and swing (0.2, -0.5, 0.9) the widest is
            // 0.5, and the point becomes (0.4, -1, 0).
            for (int axis = 0; axis < 3; ++axis)
                if (strength_[axis] != 0) widest = std::max(widest, std::abs(swing[axis]));
            if (widest > 1e-3f) swing /= widest;
            // With 5 stretches the inner points shrink to 0.8, 0.6, 0.4 and 0.2 of their size.
            float size = options_.fadeOut ? 1 - static_cast<float>(i) / count : 1;
            points_[i] = strength_ * swing * size;
        }
    }

    glm::vec3 Offset(float t) const override {
        if (points_.size() < 2) return glm::vec3(0);
        const float segments = static_cast<float>(points_.size() - 1);
        float s = t * segments;
        // The cap matters at t = 1: with 6 points s is 5, the index stays at 4 and the mix reaches
        // point 5 in full. At t = 0.5, s = 2.5 lies halfway between points 2 and 3.
        size_t i = std::min(static_cast<size_t>(s), points_.size() - 2);
        return glm::mix(points_[i], points_[i + 1], s - static_cast<float>(i));
    }

private:
    glm::vec3 strength_;
    ShakeOptions options_;
    std::vector<glm::vec3> points_;
};

class JumpCore final : public NodeCore {
public:
    JumpCore(Node* node, bool world, const glm::vec3& end, float power, int jumps, float seconds)
        : NodeCore(node, seconds), world_(world), given_(end), power_(power), jumps_(std::max(1, jumps)) {}

protected:
    void OnBegin() override {
        Node* node = node_.Get();
        if (!node) return;
        start_ = world_ ? node->Position() : node->LocalPosition();
        // A relative jump counts its end from where the node stands at the beginning.
        end_ = relative ? start_ + given_ : given_;
    }

    void Apply(float eased, int) override {
        Node* node = node_.Get();
        if (!node) return;
        glm::vec3 p = start_ + (end_ - start_) * eased;
        // The straight line above follows the raw eased value, so an overshooting ease carries the
        // node past the end. The hops are clamped and add no extra arc there.
        float hops = std::clamp(eased, 0.f, 1.f) * static_cast<float>(jumps_);
        float f = hops - std::floor(hops);
        if (hops >= static_cast<float>(jumps_)) f = 0;
        // With 2 jumps and eased = 0.25, hops and f are both 0.5, and 4 * 0.5 * 0.5 = 1 lifts the
        // node by the full power.
        p.y += power_ * 4 * f * (1 - f);  // a parabola through 0 at both ends, `power` at the top
        PlaceAt(*node, world_, p);
    }

private:
    bool world_;
    glm::vec3 given_, start_{0}, end_{0};
    float power_;
    int jumps_;
};

Tween Punch(Node* node, Channel channel, const glm::vec3& punch, float duration, int vibrato,
            float elasticity) {
    if (!node) return {};
    return tween::Launch(std::make_shared<PunchCore>(node, channel, punch, duration, vibrato, elasticity));
}

Tween Shake(Node* node, Channel channel, float duration, const glm::vec3& strength,
            const ShakeOptions& options) {
    if (!node) return {};
    return tween::Launch(std::make_shared<ShakeCore>(node, channel, duration, strength, options));
}

}  // namespace
}  // namespace detail

namespace tween {
using detail::Channel;

Tween PunchPosition(Node* node, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return detail::Punch(node, Channel::Position, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Node* node, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return detail::Punch(node, Channel::Scale, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(Node* node, const glm::vec3& degrees, float duration, int vibrato, float elasticity) {
    return detail::Punch(node, Channel::Rotation, degrees, duration, vibrato, elasticity);
}

Tween ShakePosition(Node* node, float duration, const glm::vec3& strength, ShakeOptions options) {
    return detail::Shake(node, Channel::Position, duration, strength, options);
}
Tween ShakePosition(Node* node, float duration, float strength, ShakeOptions options) {
    // The zero on z also keeps that axis out of the swing scaling, so x or y reaches the full
    // strength.
    return detail::Shake(node, Channel::Position, duration, {strength, strength, 0}, options);
}
Tween ShakeRotation(Node* node, float duration, const glm::vec3& degrees, ShakeOptions options) {
    return detail::Shake(node, Channel::Rotation, duration, degrees, options);
}
Tween ShakeRotation(Node* node, float duration, float degrees, ShakeOptions options) {
    return detail::Shake(node, Channel::Rotation, duration, {0, 0, degrees}, options);
}
Tween ShakeScale(Node* node, float duration, const glm::vec3& strength, ShakeOptions options) {
    return detail::Shake(node, Channel::Scale, duration, strength, options);
}
Tween ShakeScale(Node* node, float duration, float strength, ShakeOptions options) {
    // The strength is the same on each axis but the phases differ, so the scale does not stay
    // uniform while it shakes.
    return detail::Shake(node, Channel::Scale, duration, glm::vec3(strength), options);
}

Tween Jump(Node* node, const glm::vec3& end, float power, int jumps, float duration) {
    if (!node) return {};
    return Launch(std::make_shared<detail::JumpCore>(node, true, end, power, jumps, duration));
}

}  // namespace tween
}  // namespace engine

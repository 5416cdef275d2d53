/*
 * Starts the tweens that drive a node's transform and rect. Plain vector properties are described
 * by small structs with a getter and a setter, and two templates turn such a struct into a value
 * tween of the whole vector or of one component. Rotations cannot be blended component by
 * component in every mode, so they run on cores of their own, which read the start when the tween
 * begins and write a rotation at each step. A null node, or a missing rect where one is needed,
 * ends in an empty handle before anything is launched.
 */
#include "engine/tween/node_tweens.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/tween/node_core.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace detail {

// Products act right to left, so z turns first, then x, then y. Another order would give a
// different rotation for the same angles as soon as two of them are non-zero. Normalizing removes
// the rounding error of the products.
glm::quat QuatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

namespace {

/// The property reached through a node that may be destroyed: reads give T{} and writes do nothing
/// once it is gone (the system kills the tween before its next update).
template <class T, class Get, class Set>
Tween OnNode(Node* node, const T& end, float duration, Get get, Set set) {
    if (!node) return {};
    // Both callbacks hold a copy of this reference and look the node up at each call, since a raw
    // pointer could outlive the node.
    Ref<Node> ref(node);
    Tween handle = LaunchValue<T>(
        [ref, get]() -> T {
            Node* n = ref.Get();
            return n ? get(*n) : T{};
        },
        [ref, set](const T& value) {
            if (Node* n = ref.Get()) set(*n, value);
        },
        end, duration);
    // Ties the tween to the node; the callbacks alone would only make it idle once the node is
    // gone.
    return handle.SetTarget(node);
}

// A null node returns quietly, while a node without a rect is logged, because the caller otherwise
// sees only an empty handle.
RectTransform* RectOf(Node* node) {
    if (!node) return nullptr;
    if (!node->Rect()) Log::Warn("A rect tween on \"{}\", which has no rect, does nothing", node->Name());
    return node->Rect();
}

// Each property a tween can drive, named once: how to read it, write it, and whether a node has it.
struct OfNode {
    // True even for a null node, which OnNode turns away itself.
    static bool Reaches(Node*) { return true; }
};
// The rect getters and setters below dereference Rect() directly, so this check has to pass before
// a tween is made from them.
struct OfRect {
    static bool Reaches(Node* node) { return RectOf(node) != nullptr; }
};
struct WorldPosition : OfNode {
    static glm::vec3 Get(Node& n) { return n.Position(); }
    static void Set(Node& n, const glm::vec3& v) { n.SetPosition(v); }
};
struct LocalPosition : OfNode {
    static glm::vec3 Get(Node& n) { return n.LocalPosition(); }
    static void Set(Node& n, const glm::vec3& v) { n.SetLocalPosition(v); }
};
struct LocalScale : OfNode {
    static glm::vec3 Get(Node& n) { return n.LocalScale(); }
    static void Set(Node& n, const glm::vec3& v) { n.SetLocalScale(v); }
};
struct AnchoredPosition : OfRect {
    static glm::vec2 Get(Node& n) { return n.Rect()->AnchoredPosition(); }
    static void Set(Node& n, const glm::vec2& v) { n.Rect()->SetAnchoredPosition(v); }
};
struct SizeDelta : OfRect {
    static glm::vec2 Get(Node& n) { return n.Rect()->SizeDelta(); }
    static void Set(Node& n, const glm::vec2& v) { n.Rect()->SetSizeDelta(v); }
};

template <class P, class T = decltype(P::Get(std::declval<Node&>()))>
Tween Whole(Node* node, const T& end, float duration) {
    // Tested once, when the tween is created; later steps go straight to the getter and setter.
    if (!P::Reaches(node)) return {};
    return OnNode<T>(node, end, duration, &P::Get, &P::Set);
}

/// One component of a vector property, written through the whole vector so the other components
/// keep whatever they hold at each step.
template <class P, int Axis>
Tween Part(Node* node, float end, float duration) {
    if (!P::Reaches(node)) return {};
    // The tween itself runs on a single float. The property and the axis are template arguments,
    // so these lambdas capture nothing.
    return OnNode<float>(
        node, end, duration, [](Node& n) { return P::Get(n)[Axis]; },
        [](Node& n, float v) {
            // Read afresh at each write, so a MoveX and a MoveY can run on one node together:
            // writing x = 5 over (1, 2, 3) gives (5, 2, 3), with whatever y the other tween has
            // just set.
            auto whole = P::Get(n);
            whole[Axis] = v;
            P::Set(n, whole);
        });
}

/// Rotation by Euler angles in one of the four modes.
class RotateCore final : public NodeCore {
public:
    RotateCore(Node* node, bool world, RotateMode mode, const glm::vec3& degrees, float seconds)
        : NodeCore(node, seconds), world_(world), mode_(mode), given_(degrees) {}

protected:
    void OnBegin() override {
        Node* node = node_.Get();
        if (!node) return;
        // The Add modes work where their axes live, whichever rotation the factory named.
        useWorld_ = mode_ == RotateMode::WorldAxisAdd || (world_ && mode_ != RotateMode::LocalAxisAdd);
        // Start values must come from the same space that Apply writes to, or the node would jump
        // at the first step.
        startRotation_ = useWorld_ ? node->Rotation() : node->LocalRotation();
        startEuler_ = useWorld_ ? node->EulerAngles() : node->LocalEulerAngles();
        // The end angles serve the two Fast modes only. The Add modes build on the given angles
        // directly, so being relative changes nothing for them.
        endEuler_ = relative ? startEuler_ + given_ : given_;
        endRotation_ = QuatFromEuler(endEuler_);
    }

    void Apply(float eased, int cycle) override {
        Node* node = node_.Get();
        if (!node) return;
        // Each cycle adds one whole change: in the Add modes, 90 degrees at cycle 2 and eased 0.25
        // give 2.25 * 90 = 202.5 degrees.
        const float progress = static_cast<float>(cycle) + eased;
        glm::quat rotation;
        switch (mode_) {
            case RotateMode::Fast:
                // Only the two rotations count, not the angles between them: from 0 to 350 degrees
                // about one axis this turns 10 degrees backward. The cycle plays no part here.
                rotation = glm::slerp(startRotation_, endRotation_, eased);
                break;
            case RotateMode::FastBeyond360:
                // Blends the angles themselves and builds the rotation afterwards, so going from 0
                // to 720 about y makes two full turns and stands at 180 when progress is 0.25.
                rotation = QuatFromEuler(startEuler_ + (endEuler_ - startEuler_) * progress);
                break;
            case RotateMode::WorldAxisAdd:
                // Placed on the left, the added turn is about the fixed world axes.
                rotation = QuatFromEuler(given_ * progress) * startRotation_;
                break;
            case RotateMode::LocalAxisAdd:
                // Placed on the right, the added turn is about the axes the node had at the start.
                rotation = startRotation_ * QuatFromEuler(given_ * progress);
                break;
        }
        useWorld_ ? node->SetRotation(rotation) : node->SetLocalRotation(rotation);
    }

private:
    bool world_;
    RotateMode mode_;
    glm::vec3 given_;
    bool useWorld_ = true;
    glm::quat startRotation_{1, 0, 0, 0}, endRotation_{1, 0, 0, 0};
    glm::vec3 startEuler_{0}, endEuler_{0};
};

// Turns the node from its starting rotation to one that faces a point.
class LookAtCore final : public NodeCore {
public:
    LookAtCore(Node* node, const glm::vec3& point, const glm::vec3& up, float seconds)
        : NodeCore(node, seconds), point_(point), up_(up) {}

protected:
    void OnBegin() override {
        Node* node = node_.Get();
        if (!node) return;
        // The node knows how it looks at a point; ask it, then put it back.
        start_ = node->Rotation();
        // The end rotation is worked out once, from where the node stands now. If the node moves
        // during the tween, the aim is not corrected.
        node->LookAt(point_, up_);
        end_ = node->Rotation();
        node->SetRotation(start_);
    }
    // Blending between two stored rotations keeps the steps independent of each other and takes
    // the shorter way round.
    void Apply(float eased, int) override {
        if (Node* node = node_.Get()) node->SetRotation(glm::slerp(start_, end_, eased));
    }

private:
    glm::vec3 point_, up_;
    glm::quat start_{1, 0, 0, 0}, end_{1, 0, 0, 0};
};

}  // namespace
}  // namespace detail

namespace tween {
using detail::Part;
using detail::Whole;

Tween Move(Node* node, const glm::vec3& end, float duration) {
    return Whole<detail::WorldPosition>(node, end, duration);
}
Tween MoveX(Node* node, float end, float duration) {
    return Part<detail::WorldPosition, 0>(node, end, duration);
}
Tween MoveY(Node* node, float end, float duration) {
    return Part<detail::WorldPosition, 1>(node, end, duration);
}
Tween MoveZ(Node* node, float end, float duration) {
    return Part<detail::WorldPosition, 2>(node, end, duration);
}

Tween MoveLocal(Node* node, const glm::vec3& end, float duration) {
    return Whole<detail::LocalPosition>(node, end, duration);
}
Tween LocalMoveX(Node* node, float end, float duration) {
    return Part<detail::LocalPosition, 0>(node, end, duration);
}
Tween LocalMoveY(Node* node, float end, float duration) {
    return Part<detail::LocalPosition, 1>(node, end, duration);
}
Tween LocalMoveZ(Node* node, float end, float duration) {
    return Part<detail::LocalPosition, 2>(node, end, duration);
}

Tween AnchorPos(Node* node, const glm::vec2& end, float duration) {
    return Whole<detail::AnchoredPosition>(node, end, duration);
}
Tween AnchorPosX(Node* node, float end, float duration) {
    return Part<detail::AnchoredPosition, 0>(node, end, duration);
}
Tween AnchorPosY(Node* node, float end, float duration) {
    return Part<detail::AnchoredPosition, 1>(node, end, duration);
}

Tween SizeDelta(Node* node, const glm::vec2& end, float duration) {
    return Whole<detail::SizeDelta>(node, end, duration);
}

Tween Scale(Node* node, const glm::vec3& end, float duration) {
    return Whole<detail::LocalScale>(node, end, duration);
}
// Uses the one number for all three axes.
Tween Scale(Node* node, float end, float duration) { return Scale(node, glm::vec3(end), duration); }
Tween ScaleX(Node* node, float end, float duration) {
    return Part<detail::LocalScale, 0>(node, end, duration);
}
Tween ScaleY(Node* node, float end, float duration) {
    return Part<detail::LocalScale, 1>(node, end, duration);
}

Tween Rotate(Node* node, const glm::vec3& degrees, float duration, RotateMode mode) {
    if (!node) return {};
    // The flag asks for world space, which the mode may still override when the tween begins.
    return Launch(std::make_shared<detail::RotateCore>(node, true, mode, degrees, duration));
}

Tween LocalRotate(Node* node, const glm::vec3& degrees, float duration, RotateMode mode) {
    if (!node) return {};
    // The same core in the parent's space, unless the mode is WorldAxisAdd.
    return Launch(std::make_shared<detail::RotateCore>(node, false, mode, degrees, duration));
}

Tween LookAt(Node* node, const glm::vec3& point, float duration, const glm::vec3& up) {
    if (!node) return {};
    return Launch(std::make_shared<detail::LookAtCore>(node, point, up, duration));
}

}  // namespace tween
}  // namespace engine

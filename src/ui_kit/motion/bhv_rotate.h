#pragma once
// Components that turn their node each frame: a steady spin, a spin about the world up axis, an
// orbit about a pivot, a clamp on the local angles, and children laid on a circle.
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

/// Which axes a rotation is measured about: the world's or the node's own.
enum class Space { World = 0, Self = 1 };

/// Spins by `angle` degrees a second per axis.
class BhvRotate : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvRotate";
    Space space = Space::Self;
    glm::vec3 angle{0.f};

    static void Describe(engine::TypeInfo<BhvRotate>& type);
    void Update() override;
};

/// Spins about the world up axis while keeping the x and z angles it had when enabled.
class BhvRotateAlone : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvRotateAlone";
    glm::vec3 angles{0.f};
    float speed = 60.f;

    static void Describe(engine::TypeInfo<BhvRotateAlone>& type);
    void SyncAngles();
    void OnEnable() override { SyncAngles(); }
    void Update() override;
};

/// Orbits the pivot about `rotateAxis`, turning with the orbit. Without a pivot or an axis it stays.
class BhvRotateAround : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvRotateAround";
    engine::Ref<engine::Node> pivot;
    glm::vec3 rotateAxis{0.f};
    float speed = 0.f;

    static void Describe(engine::TypeInfo<BhvRotateAround>& type);
    void Update() override;
};

/// Keeps chosen local angles inside a range, after everything else has turned the node.
class BhvAngleClamp : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvAngleClamp";
    enum class ClampAxis { Y = 0, X = 1, Z = 2 };
    struct ClampData {
        bool enable = true;  // stored, not consulted
        ClampAxis axis = ClampAxis::Y;
        float clampStart = 0;
        float clampEnd = 0;
        static void Describe(engine::TypeInfo<ClampData>& type);
    };

    std::vector<ClampData> clampData;

    static void Describe(engine::TypeInfo<BhvAngleClamp>& type);
    /// Angles above 180 become negative; 180 itself stays.
    static float WrapAngle(float value) { return value > 180.f ? value - 360.f : value; }
    void LateUpdate() override;
};

/// Lays the children on a circle in the local x-z plane, counted from +x towards +z, a whole number
/// of degrees apart.
class BhvCircle2D : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvCircle2D";
    float radius = 5.f;
    float offsetAngle = 0.f;
    /// Points each child's +z away from the centre.
    bool lookAtToPivot = false;

    static void Describe(engine::TypeInfo<BhvCircle2D>& type);
    void Update() override;
};

}  // namespace KluvBehaviour

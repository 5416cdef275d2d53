#pragma once
// A body that moves its node: dynamic (pushed by gravity and contacts), kinematic (moved by its
// velocity or by hand) or static.
#include <glm/vec2.hpp>

#include <optional>
#include <string_view>

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

// Body types are written by name in data ("dynamic", "kinematic", "static"); numbers also read.
template <>
struct FieldCodec<BodyType> {
    static void Read(const nlohmann::ordered_json& json, BodyType& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const BodyType& value, SaveContext& ctx);
    static void Copy(const BodyType& from, BodyType& to, CloneContext&) { to = from; }
};

enum class ForceMode2D : uint8_t {
    Force,   // newtons, felt during the next step only
    Impulse  // a change of momentum at once
};

/// The body of the colliders on the same node. The node's pose follows the body after each
/// step, and the body follows the node whenever the node is moved (teleported) from outside.
/// Angles are in degrees, as the node's, turning counter-clockwise about z.
///
/// The body is built at the next physics step or query after the component is enabled (any
/// call below that needs it builds it at once), and removed the moment it is disabled.
class Rigidbody2D final : public Component {
public:
    static constexpr const char* kTypeName = "Rigidbody2D";

    engine::BodyType BodyType() const { return type_; }
    void SetBodyType(engine::BodyType type);
    /// The body's mass whatever the size of its colliders; 0 or less: from their areas.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return fixedRotation_; }
    /// Off: the body keeps its place but takes no part in steps, contacts or queries.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    /// On (at first): the node is drawn between the last two steps (see PhysicsSystem).
    bool Interpolate() const { return interpolate_; }
    void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

    /// The body's own pose: the true one, even while the node is drawn interpolated.
    glm::vec2 Position() const;
    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(glm::vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    /// Moves the body to `position` during the next step, pushing what is in the way, and
    /// keeps its velocity for the steps after. While the simulation is manual, or for a static
    /// body, it is a teleport at the next sync. The last call before a step wins.
    void MovePosition(glm::vec2 position);

    /// Resting bodies fall asleep by themselves; game logic must judge rest by speed.
    bool IsAwake() const;
    void Sleep();
    void WakeUp();

    static void Describe(TypeInfo<Rigidbody2D>& type);

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;
    /// The live body, built first if the component is enabled and it is not yet; else null.
    BodyId Body() const;
    /// The world holding the body if it was built already: setters change it there, and
    /// otherwise the build reads the fields.
    PhysicsWorld* Built() const;

    engine::BodyType type_ = engine::BodyType::Dynamic;
    float mass_ = 1.f;
    float linearDamping_ = 0.f;
    float angularDamping_ = 0.05f;
    float gravityScale_ = 1.f;
    bool fixedRotation_ = false;
    bool simulated_ = true;
    bool interpolate_ = true;

    // Kept by the physics system.
    BodyId body_;
    std::optional<glm::vec2> moveTarget_;
};

}  // namespace engine

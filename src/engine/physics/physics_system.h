#pragma once
// The engine's 2D physics: one world for the running engine, kept in step with the scene graph.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {

class Collider2D;
class Node;
class PhysicsWorld;
class Rigidbody2D;
struct Contact2D;

/// Node layers 0 to 15 take part in physics; a node on another layer counts as layer 0.
inline constexpr int kPhysicsLayerCount = 16;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a static collider
    Node* node = nullptr;
    glm::vec2 point{0.f, 0.f};
    glm::vec2 normal{0.f, 0.f};
    float distance = 0.f;
};

/// Each fixed step it pushes nodes moved from outside into the world, steps it (unless the
/// simulation is manual), pulls the bodies' poses back onto their nodes and then tells the
/// components of both nodes about every touch that began or ended. Handlers may destroy any node.
/// The components' own PhysicsStep hooks run right after, so a force added there is felt in the
/// next step.
///
/// Interpolation: during Layout the nodes of interpolated bodies are set to their pose between
/// the last two steps, and at EndFrame they go back to the true pose. So drawing, later layout
/// systems and end-of-frame waiters see the drawn pose; physics hooks, updates, routines and
/// late updates see the true one (Rigidbody2D::Position gives it at any time). A node moved by
/// hand in between keeps the new place, which the body then follows.
///
/// Queries first bring the world up to date with every node moved or body added since the last
/// step, so they are right in manual mode and between steps alike.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // ---- settings (defaults: gravity (0, -20), 20 velocity and 8 position iterations)

    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 gravity);
    engine::SimulationMode SimulationMode() const;
    /// Manual: nothing moves by itself; hooks, waiters and queries go on. Stepping again picks
    /// up from where the nodes were put meanwhile.
    void SetSimulationMode(engine::SimulationMode mode);
    /// Whether colliders on the two layers meet; symmetric, every pair meets at first.
    bool LayerCollision(int layerA, int layerB) const;
    void SetLayerCollision(int layerA, int layerB, bool collide);

    // ---- queries (layer masks have bit n for node layer n)

    /// Colliders whose shape overlaps or touches the circle, in no particular order.
    std::vector<Collider2D*> OverlapCircleAll(glm::vec2 centre, float radius,
                                              uint32_t layerMask = kAllLayers);
    /// Colliders with an area (circles, boxes) containing the point; the first one, or all.
    Collider2D* OverlapPoint(glm::vec2 point, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, uint32_t layerMask = kAllLayers);
    /// The nearest collider along the ray within `distance`. A collider the ray starts inside
    /// is not hit; a direction of no length finds nothing.
    std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction,
                                        float distance = kMaxRayDistance, uint32_t layerMask = kAllLayers);
    static constexpr float kMaxRayDistance = 1e4f;

    /// Builds bodies and shapes waiting to be built and pushes moved nodes into the world.
    /// Steps and queries do it by themselves.
    void SyncTransforms();
    size_t BodyCount() const;

    // ---- engine phases

    void PhysicsStep(double dt) override;
    void Layout() override;
    void EndFrame() override;
    /// Forgets every body and removes itself from the engine; the one made by Physics2D is freed.
    void Shutdown() override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    struct Pose {
        glm::vec2 position{0.f, 0.f};
        float angle = 0.f;  // radians
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    /// One body and the node it belongs to, by the body's slot in the world.
    struct BodyRecord {
        BodyId id;
        Ref<Node> node;
        Ref<Rigidbody2D> rigidbody;  // null: the static body of one collider
        Ref<Collider2D> lone;        // that collider
        Pose pose;                   // the body's true pose, as last agreed with the node
        Pose previous;               // the pose one step earlier: the start of the drawn span
        Pose nodePose;               // the node's pose read back after the agreement
        uint64_t version = 0;        // the node's transform version at that moment
        uint64_t drawnVersion = 0;   // its version after the drawn pose was set
        bool drawn = false;
        glm::vec3 scale{1.f};
        int layer = 0;
    };
    struct ShapeRecord {
        ShapeId id;
        Ref<Collider2D> collider;
    };

    // Components tell the system about themselves.
    void Enlist(Node* node);
    void Release(Rigidbody2D& body);
    void Release(Collider2D& collider);
    void Reshape(Collider2D& collider);
    void QueueMove(Rigidbody2D& body);
    PhysicsWorld& World() { return *world_; }

    // Building and keeping in step (physics_system_sync.cpp).
    void BuildPending();
    void BuildNode(Node& node);
    void BuildShape(Collider2D& collider, BodyId body, const BodyRecord& record);
    BodyId CreateBody(Node& node, Rigidbody2D* rigidbody, Collider2D* lone);
    void DestroyBody(BodyId id);
    void ForgetShape(Collider2D& collider);
    void PushMoved();
    void PushRecord(BodyRecord& record);
    void ApplyMoves(float dt, bool stepping);
    void Pull();
    void Agree(BodyRecord& record, Node& node);
    void RefreshFilters(const BodyRecord& record, Node& node);
    BodyRecord* RecordOf(BodyId id);
    const BodyRecord* RecordOf(BodyId id) const;
    static Pose ReadPose(const Node& node);
    static void WritePose(Node& node, const Pose& pose, bool withAngle);
    int LayerOf(const Node& node);
    ShapeDef ShapeDefFor(const Collider2D& collider, int layer) const;

    // Contacts (physics_system.cpp).
    void DispatchContacts();
    Collider2D* ColliderOf(ShapeId id) const;
    Rigidbody2D* RigidbodyOf(const Collider2D& collider);

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<BodyRecord> bodies_;   // by body slot
    std::vector<ShapeRecord> shapes_;  // by shape slot
    std::vector<Ref<Node>> pending_;
    struct Move {
        BodyId id;
        glm::vec2 velocity;
    };
    std::vector<Ref<Rigidbody2D>> movers_;
    std::vector<Move> moving_;
    std::array<uint16_t, kPhysicsLayerCount> layerMasks_;
    bool warnedLayer_ = false;
};

/// The physics of the running engine, made and added to its systems on first use. It goes when
/// the engine shuts down; a later engine gets a fresh one.
PhysicsSystem& Physics2D();
/// The same, or null when none runs; for code that only tidies up.
PhysicsSystem* FindPhysics2D();

}  // namespace engine

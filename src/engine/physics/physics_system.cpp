// The physics system's life, settings, the fixed step and the hand-over of contacts.
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/contact2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// The system Physics2D made; it frees itself at engine shutdown.
std::unique_ptr<PhysicsSystem> g_physics;

// Fruit-sized bodies need the extra iterations to settle a pile without jitter.
WorldSettings DefaultSettings() {
    return {.gravity = {0.f, -20.f}, .velocityIterations = 20, .positionIterations = 8};
}

bool ValidLayer(int layer) { return layer >= 0 && layer < kPhysicsLayerCount; }

void Deliver(const Contact2D& contact, ContactKind kind) {
    Collider2D* self = contact.collider.Get();
    if (!self || !self->IsActiveAndEnabled()) return;
    // A snapshot, checked one by one: a handler may destroy or switch off anything on the node.
    for (Component* component : self->GetNode()->Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        switch (kind) {
            case ContactKind::CollisionBegin:
                component->OnContactBegin(contact);
                break;
            case ContactKind::CollisionEnd:
                component->OnContactEnd(contact);
                break;
            case ContactKind::TriggerBegin:
                component->OnTriggerBegin(contact);
                break;
            case ContactKind::TriggerEnd:
                component->OnTriggerEnd(contact);
                break;
        }
    }
}
}  // namespace

PhysicsSystem& Physics2D() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<PhysicsSystem>()) return *system;
    // One left over from an engine that is gone (made after its shutdown) is replaced here.
    g_physics = std::make_unique<PhysicsSystem>();
    engine.AddSystem(g_physics.get());
    return *g_physics;
}

PhysicsSystem* FindPhysics2D() {
    return Engine::Exists() ? Engine::Current().GetSystem<PhysicsSystem>() : nullptr;
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>(DefaultSettings())) {
    layerMasks_.fill(kAllCategories);
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Shutdown() {
    // Components outlive this by a moment (the scenes go next): leave them no stale handles.
    for (BodyRecord& record : bodies_) {
        if (Rigidbody2D* body = record.rigidbody.Get()) {
            body->body_ = {};
            body->moveTarget_.reset();
        }
        if (Collider2D* lone = record.lone.Get()) ForgetShape(*lone);
    }
    for (ShapeRecord& shape : shapes_)
        if (Collider2D* collider = shape.collider.Get()) ForgetShape(*collider);
    bodies_.clear();
    shapes_.clear();
    pending_.clear();
    movers_.clear();
    if (Engine::Exists()) Engine::Current().RemoveSystem(this);
    if (g_physics.get() == this) g_physics.reset();  // frees this: nothing may follow
}

glm::vec2 PhysicsSystem::Gravity() const { return world_->Gravity(); }
void PhysicsSystem::SetGravity(glm::vec2 gravity) { world_->SetGravity(gravity); }
SimulationMode PhysicsSystem::SimulationMode() const { return world_->Mode(); }
void PhysicsSystem::SetSimulationMode(engine::SimulationMode mode) { world_->SetMode(mode); }
size_t PhysicsSystem::BodyCount() const { return world_->BodyCount(); }

bool PhysicsSystem::LayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (layerMasks_[layerA] >> layerB) & 1u;
}

void PhysicsSystem::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Warn("physics: layer pair ({}, {}) ignored: layers run from 0 to {}", layerA, layerB,
                  kPhysicsLayerCount - 1);
        return;
    }
    auto set = [collide](uint16_t& mask, int layer) {
        const auto bit = static_cast<uint16_t>(1u << layer);
        mask = collide ? static_cast<uint16_t>(mask | bit) : static_cast<uint16_t>(mask & ~bit);
    };
    set(layerMasks_[layerA], layerB);
    set(layerMasks_[layerB], layerA);
    for (BodyRecord& record : bodies_)
        if (Node* node = record.node.Get()) RefreshFilters(record, *node);
}

void PhysicsSystem::PhysicsStep(double dt) {
    SyncTransforms();
    const auto step = static_cast<float>(dt);
    const bool stepping = world_->Mode() == SimulationMode::Step;
    ApplyMoves(step, stepping);
    world_->Step(step);  // while manual it only clears the last step's events
    for (const Move& move : moving_) world_->SetLinearVelocity(move.id, move.velocity);
    moving_.clear();
    if (stepping) {
        Pull();
    } else {
        for (BodyRecord& record : bodies_) record.previous = record.pose;
    }
    DispatchContacts();
}

Collider2D* PhysicsSystem::ColliderOf(ShapeId id) const {
    if (id.IsNull() || id.index >= shapes_.size() || shapes_[id.index].id != id) return nullptr;
    return shapes_[id.index].collider.Get();
}

Rigidbody2D* PhysicsSystem::RigidbodyOf(const Collider2D& collider) {
    const BodyRecord* record = RecordOf(collider.body_);
    return record ? record->rigidbody.Get() : nullptr;
}

void PhysicsSystem::DispatchContacts() {
    // The world's walk skips events whose bodies a handler has destroyed meanwhile.
    world_->ForEachEvent([this](const ContactEvent& e) {
        Collider2D* a = ColliderOf(e.shapeA);
        Collider2D* b = ColliderOf(e.shapeB);
        if (!a || !b) return;
        const Contact2D forA{a, RigidbodyOf(*a), b, RigidbodyOf(*b), b->GetNode(), e.point, e.normal};
        const Contact2D forB{b, RigidbodyOf(*b), a, RigidbodyOf(*a), a->GetNode(), e.point, -e.normal};
        Deliver(forA, e.kind);
        Deliver(forB, e.kind);
    });
}

}  // namespace engine

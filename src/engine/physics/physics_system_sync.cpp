// Keeping world and scene in step: building bodies and shapes for enabled components, pushing
// nodes moved from outside into the world, pulling stepped poses back, drawing in between.
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// The remainder folds the difference into -pi to pi, so the blend takes the short way round. From
// 3.0 to -3.0 the difference of -6.0 becomes about 0.283, and halfway gives about 3.14 instead of
// 0.
float LerpAngle(float from, float to, float t) {
    return from + std::remainder(to - from, 2.f * std::numbers::pi_v<float>) * t;
}

// Takes the first enabled one in component order; BuildNode gives a body to no other on the same
// node.
Rigidbody2D* EnabledRigidbody(const Node& node) {
    for (Rigidbody2D* body : node.GetComponents<Rigidbody2D>())
        if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}
}  // namespace

// The angle is that of the node's turned x axis projected onto the plane, and atan2 keeps it
// within -pi to pi. A body's own angle may lie outside that range, so the two can differ by whole
// turns.
PhysicsSystem::Pose PhysicsSystem::ReadPose(const Node& node) {
    const glm::vec3 position = node.Position();
    const glm::vec3 right = node.Rotation() * glm::vec3(1.f, 0.f, 0.f);
    return {{position.x, position.y}, std::atan2(right.y, right.x)};
}

// The node keeps its z, which the flat world knows nothing about.
void PhysicsSystem::WritePose(Node& node, const Pose& pose, bool withAngle) {
    node.SetPosition({pose.position.x, pose.position.y, node.Position().z});
    // Left alone when it did not change, so a node tilted out of the plane keeps its tilt.
    if (withAngle) node.SetRotation(glm::angleAxis(pose.angle, glm::vec3(0.f, 0.f, 1.f)));
}

PhysicsSystem::BodyRecord* PhysicsSystem::RecordOf(BodyId id) {
    return const_cast<BodyRecord*>(std::as_const(*this).RecordOf(id));
}

// Comparing the whole id includes the generation, so an old handle to a reused slot finds nothing.
// The pointer leads into bodies_ and must not be kept across CreateBody, which may resize it.
const PhysicsSystem::BodyRecord* PhysicsSystem::RecordOf(BodyId id) const {
    if (id.IsNull() || id.index >= bodies_.size() || bodies_[id.index].id != id) return nullptr;
    return &bodies_[id.index];
}

// The result is within 0 to 15 whatever the node says, which the callers rely on when they shift
// by it and index layerMasks_. The warning comes once per system, not once per node.
int PhysicsSystem::LayerOf(const Node& node) {
    const int layer = node.Layer();
    if (layer >= 0 && layer < kPhysicsLayerCount) return layer;
    if (!warnedLayer_) {
        warnedLayer_ = true;
        Log::Warn("physics: node {} is on layer {}; physics knows layers 0 to {} and takes it as 0",
                  node.Name(), layer, kPhysicsLayerCount - 1);
    }
    return 0;
}

// The layer must already have gone through LayerOf. Layer 3, for example, gives category 1 << 3 =
// 0x0008 and the fourth entry of layerMasks_.
ShapeDef PhysicsSystem::ShapeDefFor(const Collider2D& collider, int layer) const {
    ShapeDef def;
    def.friction = collider.material_.friction;
    def.restitution = collider.material_.restitution;
    def.isTrigger = collider.isTrigger_;
    def.category = static_cast<uint16_t>(1u << layer);
    def.mask = layerMasks_[layer];
    return def;
}

// The same node may be listed several times; BuildNode skips whatever is already built and clean.
void PhysicsSystem::Enlist(Node* node) {
    if (node) pending_.emplace_back(node);
}

// Nothing is rebuilt here: the dirty flag makes BuildNode replace the shape at the next
// BuildPending.
void PhysicsSystem::Reshape(Collider2D& collider) {
    collider.dirty_ = true;
    Enlist(collider.GetNode());
}

// Only the body is queued. ApplyMoves reads the target from moveTarget_, so a body queued twice is
// moved once, to the latest target.
void PhysicsSystem::QueueMove(Rigidbody2D& body) { movers_.emplace_back(&body); }

void PhysicsSystem::SyncTransforms() {
    BuildPending();
    PushMoved();
    BuildPending();  // colliders whose node changed scale
}

void PhysicsSystem::BuildPending() {
    while (!pending_.empty()) {
        // The list is swapped out so that a node enlisted during building cannot upset the loop;
        // the outer loop then picks it up. Inactive nodes drop out here and must be enlisted again
        // to be built.
        std::vector<Ref<Node>> nodes;
        nodes.swap(pending_);
        for (const Ref<Node>& ref : nodes)
            if (Node* node = ref.Get(); node && node->ActiveInHierarchy()) BuildNode(*node);
    }
}

// BuildNode passes either a rigidbody or a lone collider, never both. Without a rigidbody the body
// is static. A null id means the world refused it, and no record is written.
BodyId PhysicsSystem::CreateBody(Node& node, Rigidbody2D* rigidbody, Collider2D* lone) {
    const Pose pose = ReadPose(node);
    BodyDef def;
    def.type = BodyType::Static;
    def.position = pose.position;
    def.angle = pose.angle;
    if (rigidbody) {
        def.type = rigidbody->type_;
        def.linearDamping = rigidbody->linearDamping_;
        def.angularDamping = rigidbody->angularDamping_;
        def.gravityScale = rigidbody->gravityScale_;
        def.fixedRotation = rigidbody->fixedRotation_;
        def.enabled = rigidbody->simulated_;
    }
    const BodyId id = world_->CreateBody(def);
    if (id.IsNull()) return id;
    // With 0 as the first argument, std::max turns a NaN mass into 0 as well as a negative one.
    if (rigidbody) world_->SetMass(id, std::max(0.f, rigidbody->mass_));
    if (bodies_.size() <= id.index) bodies_.resize(id.index + 1);
    BodyRecord& record = bodies_[id.index];
    // Wipes what an earlier body in this slot left behind, such as its drawn flag.
    record = {};
    record.id = id;
    record.node.Reset(&node);
    record.rigidbody.Reset(rigidbody);
    record.lone.Reset(lone);
    // With previous equal to pose there is no span to draw until a step moves the body.
    record.pose = record.previous = record.nodePose = pose;
    record.version = node.TransformVersion();
    record.scale = node.LossyScale();
    record.layer = LayerOf(node);
    return id;
}

// The record is still found after the world's body is gone, because RecordOf looks only at the
// stored id.
void PhysicsSystem::DestroyBody(BodyId id) {
    world_->DestroyBody(id);
    if (BodyRecord* record = RecordOf(id)) *record = {};
}

// With an enabled rigidbody, the node's enabled colliders all hang on its one body; without one,
// each gets a static body of its own. Colliders already in the right place and clean are skipped,
// so building a node again is cheap.
void PhysicsSystem::BuildNode(Node& node) {
    Rigidbody2D* rigidbody = EnabledRigidbody(node);
    if (rigidbody && !world_->IsAlive(rigidbody->body_))
        rigidbody->body_ = CreateBody(node, rigidbody, nullptr);
    for (Collider2D* collider : node.GetComponents<Collider2D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        if (rigidbody) {
            if (rigidbody->body_.IsNull()) continue;  // refused (a bad pose): nothing to hang shapes on
            if (collider->built_ && !collider->dirty_ && collider->body_ == rigidbody->body_) continue;
            Release(*collider);  // off its own static body, or an outdated shape
            BuildShape(*collider, rigidbody->body_, *RecordOf(rigidbody->body_));
            continue;
        }
        if (collider->built_ && !collider->dirty_ && collider->ownsBody_) continue;
        if (collider->ownsBody_) {
            // Only the shape is outdated: the static body keeps its place and whatever it became.
            if (world_->IsAlive(collider->shape_)) world_->DestroyShape(collider->shape_);
        } else {
            Release(*collider);  // it was on a body that is gone
            collider->body_ = CreateBody(node, nullptr, collider);
            collider->ownsBody_ = !collider->body_.IsNull();
            if (!collider->ownsBody_) {
                collider->built_ = true;  // refused (a bad pose); tried again when the node is next enlisted
                continue;
            }
        }
        BuildShape(*collider, collider->body_, *RecordOf(collider->body_));
    }
}

void PhysicsSystem::BuildShape(Collider2D& collider, BodyId body, const BodyRecord& record) {
    // The slot may have passed to another collider's shape, so it is cleared only while it still
    // names this one. A null handle can match only an empty record, where clearing changes
    // nothing.
    if (collider.shape_.index < shapes_.size() && shapes_[collider.shape_.index].id == collider.shape_)
        shapes_[collider.shape_.index] = {};
    const glm::vec2 scale{record.scale.x, record.scale.y};
    // A node squashed flat (a shrinking tween) has no shape until it grows again.
    const bool flat = scale.x == 0.f || scale.y == 0.f;
    collider.shape_ =
        flat ? ShapeId{} : collider.AddShape(*world_, body, scale, ShapeDefFor(collider, record.layer));
    // Set even when no shape came out, so PushRecord still finds the collider by its body and
    // reshapes it when the scale changes. Being marked built and clean, it is not tried again
    // before that.
    collider.body_ = body;
    collider.built_ = true;
    collider.dirty_ = false;
    if (collider.shape_.IsNull()) return;  // the world said why
    if (shapes_.size() <= collider.shape_.index) shapes_.resize(collider.shape_.index + 1);
    shapes_[collider.shape_.index] = {collider.shape_, Ref<Collider2D>(&collider)};
}

// Only the bookkeeping is cleared; destroying the shape or its body in the world is the caller's
// part.
void PhysicsSystem::ForgetShape(Collider2D& collider) {
    if (collider.shape_.index < shapes_.size() && shapes_[collider.shape_.index].id == collider.shape_)
        shapes_[collider.shape_.index] = {};
    collider.shape_ = {};
    collider.body_ = {};
    collider.ownsBody_ = false;
    collider.built_ = false;
}

void PhysicsSystem::Release(Collider2D& collider) {
    // Destroying an owned static body takes its shape along. On a rigidbody's body only the shape
    // may go, since other colliders can share that body.
    if (collider.ownsBody_)
        DestroyBody(collider.body_);
    else if (world_->IsAlive(collider.shape_))
        world_->DestroyShape(collider.shape_);
    ForgetShape(collider);
}

void PhysicsSystem::Release(Rigidbody2D& body) {
    // Kept in a local because the component's handle is cleared even when the world's body is
    // already gone, while the steps below still need it.
    const BodyId id = body.body_;
    body.body_ = {};
    body.moveTarget_.reset();
    if (!world_->IsAlive(id)) return;
    Node* node = body.GetNode();
    for (Collider2D* collider : node->GetComponents<Collider2D>())
        if (collider->body_ == id) ForgetShape(*collider);  // the shapes go with the body
    DestroyBody(id);
    // Colliders left enabled on the node stand on as static ones.
    if (node->IsAlive() && node->ActiveInHierarchy()) Enlist(node);
}

// The pose is read back from the node rather than copied from the record, since the trip through a
// quaternion can round or wrap the angle. PushRecord would otherwise take that difference for a
// move.
void PhysicsSystem::Agree(BodyRecord& record, Node& node) {
    record.nodePose = ReadPose(node);
    record.version = node.TransformVersion();
}

// Changes the filter on the living shapes, so a new layer needs no rebuild.
void PhysicsSystem::RefreshFilters(const BodyRecord& record, Node& node) {
    for (Collider2D* collider : node.GetComponents<Collider2D>())
        if (collider->body_ == record.id && world_->IsAlive(collider->shape_))
            world_->SetFilter(collider->shape_, static_cast<uint16_t>(1u << record.layer),
                              layerMasks_[record.layer]);
}

// PushRecord may blank a record or enlist a node but never resizes bodies_, so the loop's
// reference stays valid.
void PhysicsSystem::PushMoved() {
    for (BodyRecord& record : bodies_)
        if (!record.id.IsNull()) PushRecord(record);
}

void PhysicsSystem::PushRecord(BodyRecord& record) {
    Node* node = record.node.Get();
    if (!node) {
        // Components release their bodies as they go; this only guards against a missed one.
        DestroyBody(record.id);
        return;
    }
    // Checked before the transform version, so a change of layer is noticed on a node that has not
    // moved.
    if (const int layer = LayerOf(*node); layer != record.layer) {
        record.layer = layer;
        RefreshFilters(record, *node);
    }
    const uint64_t version = node->TransformVersion();
    // Two versions count as unmoved: the last agreed one and the one left by Layout. Without the
    // second, a query made while the drawn pose is up would push that pose into the world.
    if (version == record.version || (record.drawn && version == record.drawnVersion)) return;
    record.drawn = false;  // moved by hand while drawn: the new place stands
    if (const glm::vec3 scale = node->LossyScale(); scale != record.scale) {
        record.scale = scale;
        for (Collider2D* collider : node->GetComponents<Collider2D>())
            if (collider->body_ == record.id) Reshape(*collider);
    }
    const Pose pose = ReadPose(*node);
    // Compared with the pose read back, not the body's own: a body at 7.0 radians reads back as
    // about 0.717 and has not moved. A new version caused only by scale or z leaves the body alone
    // too.
    if (pose != record.nodePose) {
        world_->SetTransform(record.id, pose.position, pose.angle);
        // A static body that moves must wake what it reaches, which only a kinematic one does.
        if (record.lone && world_->Type(record.id) == BodyType::Static)
            world_->SetType(record.id, BodyType::Kinematic);
        // Both ends of the span are set, so a node put elsewhere jumps there instead of being
        // drawn sliding across.
        record.pose = record.previous = pose;
    }
    record.nodePose = pose;
    record.version = version;
}

void PhysicsSystem::ApplyMoves(float dt, bool stepping) {
    moving_.clear();
    std::vector<Ref<Rigidbody2D>> movers;
    movers.swap(movers_);
    for (const Ref<Rigidbody2D>& ref : movers) {
        Rigidbody2D* body = ref.Get();
        if (!body || !body->moveTarget_) continue;
        const glm::vec2 target = *body->moveTarget_;
        body->moveTarget_.reset();
        BodyRecord* record = RecordOf(body->body_);
        if (!record) continue;
        // No step will carry these bodies, so they are placed on the target at once and the node
        // follows. The negated test also catches a NaN dt.
        if (!stepping || world_->Type(record->id) == BodyType::Static || !(dt > 0.f)) {
            const Pose pose{target, world_->Angle(record->id)};
            world_->SetTransform(record->id, pose.position, pose.angle);
            record->pose = record->previous = pose;
            if (Node* node = record->node.Get()) {
                WritePose(*node, pose, false);
                Agree(*record, *node);
            }
            continue;
        }
        // The body's own velocity is noted before the next line overwrites it.
        moving_.push_back({record->id, world_->LinearVelocity(record->id)});
        // The speed that covers the gap in one step: from x = 1 to 1.5 with dt = 0.02 it is 25
        // units per second. Moving by velocity lets the body meet others on the way, which
        // SetTransform would skip.
        world_->SetLinearVelocity(record->id, (target - world_->Position(record->id)) / dt);
    }
}

void PhysicsSystem::Pull() {
    for (BodyRecord& record : bodies_) {
        if (record.id.IsNull() || !record.rigidbody.WasSet()) continue;
        // Done before the tests below, so a body that has come to rest ends with previous equal to
        // pose and Layout leaves it alone.
        record.previous = record.pose;
        if (world_->Type(record.id) == BodyType::Static || !world_->Enabled(record.id)) continue;
        Node* node = record.node.Get();
        if (!node) continue;
        const Pose pose{world_->Position(record.id), world_->Angle(record.id)};
        if (pose == record.pose) continue;  // asleep or resting: the node's transform stays clean
        WritePose(*node, pose, pose.angle != record.pose.angle);
        record.pose = pose;
        Agree(record, *node);
    }
}

void PhysicsSystem::Layout() {
    if (world_->Mode() == SimulationMode::Manual) return;
    const Time& time = Engine::Current().GetTime();
    // The share of a fixed step passed since the last one: with steps of 0.02, fixedTime 1.00 and
    // time 1.015 it is 0.75, so three quarters of the way from previous to pose. Without a step
    // length it is 1, the true pose.
    const double span = time.fixedDeltaTime > 0 ? (time.time - time.fixedTime) / time.fixedDeltaTime : 1.0;
    const auto alpha = static_cast<float>(std::clamp(span, 0.0, 1.0));
    for (BodyRecord& record : bodies_) {
        if (record.id.IsNull() || record.drawn || record.previous == record.pose) continue;
        const Rigidbody2D* body = record.rigidbody.Get();
        if (!body || !body->interpolate_) continue;
        Node* node = record.node.Get();
        // A node moved by hand since the step shows where it was put.
        if (!node || node->TransformVersion() != record.version) continue;
        const Pose drawn{glm::mix(record.previous.position, record.pose.position, alpha),
                         LerpAngle(record.previous.angle, record.pose.angle, alpha)};
        WritePose(*node, drawn, drawn.angle != record.pose.angle);
        record.drawn = true;
        // Read after the write, so that PushRecord and EndFrame can tell this pose from a later
        // move by hand.
        record.drawnVersion = node->TransformVersion();
    }
}

void PhysicsSystem::EndFrame() {
    for (BodyRecord& record : bodies_) {
        if (!record.drawn) continue;
        record.drawn = false;
        Node* node = record.node.Get();
        // Moved by hand since Layout: the node stays put, and as the agreed version is left old,
        // the next PushRecord takes the new place into the world.
        if (!node || node->TransformVersion() != record.drawnVersion) continue;
        // If the angle changed over the step, Layout may have turned the node, so the true angle
        // is written back; otherwise a tilt is left untouched.
        WritePose(*node, record.pose, record.previous.angle != record.pose.angle);
        Agree(record, *node);
    }
}

}  // namespace engine

// Rigidbody2D: its properties go straight to the body once it exists; motion calls build it first.
#include "engine/physics/rigidbody2d.h"

#include <string>

#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Both Read and Write use the enum's integer value as the index here, so the order must match
// BodyType's numbering.
constexpr const char* kBodyTypeNames[] = {"static", "kinematic", "dynamic"};
}  // namespace

// Tests the handle as well as the system, so a setter called before the build or after the body is
// gone changes only its field.
PhysicsWorld* Rigidbody2D::Built() const {
    PhysicsSystem* system = FindPhysics2D();
    return system && system->World().IsAlive(body_) ? &system->World() : nullptr;
}

void FieldCodec<BodyType>::Read(const nlohmann::ordered_json& json, BodyType& value, LoadContext& ctx) {
    if (json.is_number_integer()) {
        // Taken as 64 bits before the range check, so 4294967298 is refused instead of wrapping
        // round to 2.
        const auto number = json.get<int64_t>();
        if (number >= 0 && number <= 2) return void(value = static_cast<BodyType>(number));
    } else if (json.is_string()) {
        const std::string name = json.get<std::string>();
        for (int i = 0; i < 3; ++i)
            if (name == kBodyTypeNames[i]) return void(value = static_cast<BodyType>(i));
    }
    // An out-of-range number, an unknown name and any other JSON type, 2.0 included, end here with
    // value left untouched.
    ctx.Error("expected \"dynamic\", \"kinematic\" or \"static\"");
}

void FieldCodec<BodyType>::Write(nlohmann::ordered_json& json, const BodyType& value, SaveContext&) {
    json = kBodyTypeNames[static_cast<int>(value)];
}

void Rigidbody2D::Describe(TypeInfo<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::type_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("linearDamping", &Rigidbody2D::linearDamping_)
        .Field("angularDamping", &Rigidbody2D::angularDamping_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("fixedRotation", &Rigidbody2D::fixedRotation_)
        .Field("simulated", &Rigidbody2D::simulated_)
        .Field("interpolate", &Rigidbody2D::interpolate_)
        .Method("Sleep", &Rigidbody2D::Sleep)
        .Method("WakeUp", &Rigidbody2D::WakeUp);
}

void Rigidbody2D::OnEnable() { Physics2D().Enlist(GetNode()); }

void Rigidbody2D::OnDisable() {
    // The system does the whole release when there is one. Without it no world holds the body, so
    // only the handle and the waiting move are dropped.
    if (PhysicsSystem* system = FindPhysics2D()) return system->Release(*this);
    body_ = {};
    moveTarget_.reset();
}

// Although const, this can change the world: it builds what is waiting, then brings this one body
// in line with its node. body_ is read afresh after each build, because the physics system writes
// it. A disabled component gets a null id before any of that happens.
BodyId Rigidbody2D::Body() const {
    if (!IsActiveAndEnabled()) return {};
    PhysicsSystem& system = Physics2D();
    system.BuildPending();
    // Only this body needs to be where its node is; the others wait for the step.
    if (PhysicsSystem::BodyRecord* record = system.RecordOf(body_)) {
        system.PushRecord(*record);
        system.BuildPending();
    }
    return system.World().IsAlive(body_) ? body_ : BodyId{};
}

void Rigidbody2D::SetBodyType(engine::BodyType type) {
    type_ = type;
    if (PhysicsWorld* world = Built()) world->SetType(body_, type);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    // The field keeps the number as given while the world gets it clamped: -3 is stored as -3 but
    // passed on as 0, which tells the world to use the mass from the shapes.
    if (PhysicsWorld* world = Built()) world->SetMass(body_, std::max(0.f, mass));
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (PhysicsWorld* world = Built()) world->SetGravityScale(body_, scale);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (PhysicsWorld* world = Built()) world->SetEnabled(body_, simulated);
}

// With no body, as when the component is disabled, the node's x and y stand in, and zero if there
// is no node either.
glm::vec2 Rigidbody2D::Position() const {
    if (const BodyId body = Body(); !body.IsNull()) return Physics2D().World().Position(body);
    const glm::vec3 position = GetNode() ? GetNode()->Position() : glm::vec3(0.f);
    return {position.x, position.y};
}

glm::vec2 Rigidbody2D::Velocity() const {
    const BodyId body = Body();
    return body.IsNull() ? glm::vec2{0.f, 0.f} : Physics2D().World().LinearVelocity(body);
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    // Velocity has no field of its own here, so a value set while the component is disabled is
    // dropped and not applied on the next enable.
    if (const BodyId body = Body(); !body.IsNull()) Physics2D().World().SetLinearVelocity(body, velocity);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    const BodyId body = Body();
    if (body.IsNull()) return;
    PhysicsWorld& world = Physics2D().World();
    if (mode == ForceMode2D::Impulse)
        world.ApplyImpulse(body, force);
    else
        world.ApplyForce(body, force);
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    // Body() runs first so that the body exists and has caught up with its node before a target is
    // recorded; when it yields none, nothing is queued.
    if (Body().IsNull()) return;
    moveTarget_ = position;
    Physics2D().QueueMove(*this);
}

// More than a plain read: Body() may build the body or sync it with its node before the state is
// looked up.
bool Rigidbody2D::IsAwake() const {
    const BodyId body = Body();
    return !body.IsNull() && Physics2D().World().Awake(body);
}

void Rigidbody2D::Sleep() {
    if (const BodyId body = Body(); !body.IsNull()) Physics2D().World().SetAwake(body, false);
}

void Rigidbody2D::WakeUp() {
    if (const BodyId body = Body(); !body.IsNull()) Physics2D().World().SetAwake(body, true);
}

}  // namespace engine

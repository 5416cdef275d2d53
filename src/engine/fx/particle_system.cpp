/*
 * Drives the life cycle of a particle system and keeps it registered with the fx and render
 * systems. Play, Stop, Pause and Clear gather a family from the node and act on its members one by
 * one, each holding its own flags and particles. While enabled, a system moves on through Advance
 * into Step; CheckFinished comes after that, ends the run and carries out the stop action.
 */
#include "engine/fx/particle_system.h"

#include "engine/fx/fx_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace engine {

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
    // Play, Stop, Pause and Clear are bound to wrappers without parameters, because default
    // arguments are lost through a member pointer. A Stop sent by name therefore lets live
    // particles finish.
    type.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColour", &ParticleSystem::startColour)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("scalingMode", &ParticleSystem::scalingMode)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("colourOverLifetime", &ParticleSystem::colourOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime)
        .Field("textureSheet", &ParticleSystem::textureSheet)
        .Field("renderer", &ParticleSystem::renderer)
        .Field("onStopped", &ParticleSystem::onStopped)
        .Method("Play", &ParticleSystem::PlayMessage)
        .Method("Stop", &ParticleSystem::StopMessage)
        .Method("Pause", &ParticleSystem::PauseMessage)
        .Method("Clear", &ParticleSystem::ClearMessage)
        .Method("Emit", &ParticleSystem::Emit);
}

// The search below the node may return this system too, so it is skipped there and not handled
// twice.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !GetNode()) return {this};
    std::vector<ParticleSystem*> family{this};
    for (ParticleSystem* child : GetNode()->GetComponentsInChildren<ParticleSystem>())
        if (child != this) family.push_back(child);
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->PlayOne();
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->StopOne(clear);
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

// A system paused in mid-run resumes with its time and particles kept. One paused while not
// playing starts a new cycle, and particles left from an earlier run stay in it.
void ParticleSystem::PlayOne() {
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    // Seeding comes before the start delay is drawn, so a fixed seed repeats the delay as well.
    Reseed();
    playing_ = emitting_ = true;
    finishPending_ = true;
    time_ = 0;
    rateCarry_ = 0;
    burstsFired_.assign(emission.bursts.size(), 0);
    delayLeft_ = std::max(0.f, startDelay.Evaluate(random_.Value()));
    emitterPositionKnown_ = false;
    if (prewarm && looping) {
        // As if a whole cycle had run before: the particles of that cycle are on their way.
        delayLeft_ = 0;
        // A duration of 5 seconds takes about 150 steps, all inside this call.
        Simulate(std::max(0.f, duration));
    }
}

// finishPending_ stays set, so the stop action still runs once the family's last particles are
// gone.
void ParticleSystem::StopOne(bool clear) {
    emitting_ = false;
    playing_ = false;
    paused_ = false;
    delayLeft_ = 0;
    if (clear) particles_.clear();
}

void ParticleSystem::Reseed() {
    uint64_t seed = randomSeed;
    if (!seed) seed = Engine::Exists() ? FxSystem::Get().NextSeed() : 1;
    random_.Seed(seed);
    seeded_ = true;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Play sets emitting_ at once, so a system still waiting out its start delay counts as alive.
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren || !GetNode()) return false;
    for (ParticleSystem* child : GetNode()->GetComponentsInChildren<ParticleSystem>())
        if (child != this && (child->emitting_ || !child->particles_.empty())) return true;
    return false;
}

void ParticleSystem::Advance(double scaledDt, double unscaledDt) {
    double dt = useUnscaledTime ? unscaledDt : scaledDt;
    if (!paused_ && dt > 0) Step(dt);
}

void ParticleSystem::Simulate(double seconds) {
    constexpr double kMaxStep = 1.0 / 30;
    // 0.05 seconds run as steps of 0.0333 and 0.0167. The tolerance keeps a rounding remainder
    // from costing one more step.
    while (seconds > 1e-12) {
        double step = std::min(seconds, kMaxStep);
        Step(step);
        seconds -= step;
    }
}

void ParticleSystem::CheckFinished() {
    if (!finishPending_ || IsAlive(true)) return;
    // Both flags are cleared before the action runs. A listener of onStopped may call Play again:
    // with playing_ still set that call would return early, and clearing finishPending_ afterwards
    // would lose the new run's stop action.
    finishPending_ = false;
    playing_ = false;
    switch (stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            if (GetNode()) GetNode()->SetActive(false);
            break;
        case StopAction::Destroy:
            if (GetNode()) engine::Destroy(GetNode());
            break;
        case StopAction::Callback:
            onStopped.Invoke();
            break;
    }
}

ParticleSystem::~ParticleSystem() {
    // Covers destruction while still registered, so the render system keeps no pointer to a dead
    // object.
    if (registered_)
        if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
}

void ParticleSystem::OnEnable() {
    FxSystem::Get().Add(this);
    if (DrawsInWorld())
        if (RenderSystem* render = RenderSystem::Current()) {
            render->AddWorldDrawable(this);
            registered_ = true;
        }
    if (playOnAwake) {
        // A node taken again from a pool starts its effect afresh.
        StopOne(true);
        // Starts this system alone, since the others in the family follow their own playOnAwake.
        PlayOne();
    }
}

void ParticleSystem::OnDisable() {
    if (FxSystem* fx = FxSystem::Current()) fx->Remove(this);
    if (registered_) {
        if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
        registered_ = false;
    }
}

}  // namespace engine

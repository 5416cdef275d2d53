#include "engine/fx/fx_system.h"

#include <algorithm>
#include <memory>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"

namespace engine {
namespace {

// Owned here rather than by the engine, which owns no system; released when the engine shuts down.
std::unique_ptr<FxSystem> g_system;

template <class T>
void AddTo(std::vector<Ref<T>>& list, T* item) {
    if (!item) return;
    for (auto& ref : list)
        if (ref.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& ref) { return !ref || ref.Get() == item; });
}

}  // namespace

FxSystem& FxSystem::Get() {
    if (FxSystem* current = Current()) return *current;
    // One left from an engine that has ended (or made while one shut down) is not reused.
    Engine& engine = Engine::Current();
    g_system.reset(new FxSystem());
    g_system->seeds_.Seed(engine.Random().Generator()());
    engine.AddSystem(g_system.get());
    return *g_system;
}

FxSystem* FxSystem::Current() {
    // Only the one the running engine runs.
    if (!g_system || !Engine::Exists() || Engine::Current().GetSystem<FxSystem>() != g_system.get())
        return nullptr;
    return g_system.get();
}

FxSystem::~FxSystem() {
    if (Engine::Exists() && Engine::Current().GetSystem<FxSystem>() == this)
        Engine::Current().RemoveSystem(this);
}

void FxSystem::Add(ParticleSystem* system) { AddTo(particles_, system); }
void FxSystem::Remove(ParticleSystem* system) { RemoveFrom(particles_, system); }
void FxSystem::Add(TrailRenderer* trail) { AddTo(trails_, trail); }
void FxSystem::Remove(TrailRenderer* trail) { RemoveFrom(trails_, trail); }
void FxSystem::Add(Animator* animator) { AddTo(animators_, animator); }
void FxSystem::Remove(Animator* animator) { RemoveFrom(animators_, animator); }

template <class T>
void FxSystem::Step(std::vector<Ref<T>>& list, double dt, double unscaledDt) {
    // A snapshot: an effect may enable, disable or destroy others (or itself) while it runs.
    for (const Ref<T>& ref : std::vector(list))
        if (T* item = ref.Get(); item && item->IsActiveAndEnabled()) item->Advance(dt, unscaledDt);
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}

void FxSystem::Animate(double dt, double unscaledDt) {
    Step(animators_, dt, unscaledDt);
    Step(particles_, dt, unscaledDt);
    for (const Ref<ParticleSystem>& ref : std::vector(particles_))
        if (ParticleSystem* system = ref.Get(); system && system->IsActiveAndEnabled())
            system->CheckFinished();
    Step(trails_, dt, unscaledDt);
}

void FxSystem::Shutdown() {
    animators_.clear();
    particles_.clear();
    trails_.clear();
    // Ends with the engine so that the next engine starts clean. Leaving the engine's list first
    // means no lookup of systems meets it once freed; nothing touches `this` after the reset.
    if (Engine::Exists()) Engine::Current().RemoveSystem(this);
    if (g_system.get() == this) g_system.reset();
}

}  // namespace engine

#pragma once
// Runs the effects once a frame in the animation phase: animators first (they move nodes), then
// particle systems (they emit from where their nodes now are), then trails (they follow them).
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/random_source.h"

namespace engine {

class Animator;
class ParticleSystem;
class TrailRenderer;

class FxSystem : public EngineSystem {
public:
    /// The fx system of the running engine, made and registered on first use; it ends with the
    /// engine.
    static FxSystem& Get();
    /// The fx system of the running engine if one exists, else null.
    static FxSystem* Current();
    ~FxSystem() override;

    // Components add themselves while enabled. Adding twice or removing an unknown one does nothing.
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Add(TrailRenderer* trail);
    void Remove(TrailRenderer* trail);
    void Add(Animator* animator);
    void Remove(Animator* animator);

    size_t ParticleSystemCount() const { return particles_.size(); }
    /// A seed for an effect that has none of its own. The stream is seeded once from the engine's
    /// random source, so effects are repeatable under the engine's seed without drawing from the
    /// numbers game rules use.
    uint64_t NextSeed() { return seeds_.Generator()(); }

    void Animate(double dt, double unscaledDt) override;
    void Shutdown() override;

private:
    FxSystem() = default;
    template <class T>
    static void Step(std::vector<Ref<T>>& list, double dt, double unscaledDt);

    RandomSource seeds_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine

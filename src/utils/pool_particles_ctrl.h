#pragma once
// A particle effect that returns itself when it stops: to the effect manager over the event bus,
// or to the nearest pool above it. Its setters chain: ctrl.SetLoop(false).SetTransform(s, p).Reset().
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/async/routine.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace KluvBehaviour {

class BhvParticlesCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvParticlesCtrl";
    /// Posted with (BhvParticlesCtrl*, std::string name of the effect's node) for the effect
    /// manager to take the effect back.
    static constexpr const char* PutParticlesEvent = "EffectManager.PutParticles";

    /// Whether the effect returns itself when it stops.
    bool recycle = true;
    /// Whether it shrinks to nothing before returning.
    bool FadeAnimation = false;
    float fadeTime = 0.5f;
    /// Whether it belongs to the effect manager (and so goes back through the event bus).
    bool fromEffectManager = false;
    /// The node's particle system, taken by every setter.
    engine::Ref<engine::ParticleSystem> particle;

    static void Describe(engine::TypeInfo<BhvParticlesCtrl>& type);

    /// Looping on or off; off also makes the system report its stop here.
    BhvParticlesCtrl& SetLoop(bool loop);
    /// Plays the system.
    BhvParticlesCtrl& Reset();
    /// On: the system reports its stop here; off: it reports nothing.
    BhvParticlesCtrl& SetAutoRecycle(bool on);
    /// A non-zero time silences the stop report and runs the stop handling after that time
    /// instead (replacing a time set before); 0 turns the stop report on.
    BhvParticlesCtrl& SetLifeTime(float seconds);
    BhvParticlesCtrl& SetTransform(const glm::vec3& localScale, const glm::vec3& worldPosition);
    BhvParticlesCtrl& SetTransform(const glm::vec3& localScale, const glm::vec3& worldPosition,
                                   const glm::vec3& localEulerAngles);
    /// Stops the system, when one was taken.
    void Stop();
    /// Hands the node back: to the effect manager when it came from there, else to the nearest
    /// enabled pool on the node or above it; without either, nothing.
    void Recycle();

    void Wake() override;
    void OnDestroy() override;

private:
    engine::ParticleSystem* TakeParticle();
    /// What happens when the effect has stopped: nothing, a return, or a shrink and then a return.
    void HandleStop();
    engine::Routine StopAfter(float seconds);

    engine::Ref<engine::ParticleSystem> heard_;
    engine::Event<>::ListenerId listener_ = 0;
    engine::RoutineHandle lifeRoutine_;
    engine::Tween fade_;
};

}  // namespace KluvBehaviour

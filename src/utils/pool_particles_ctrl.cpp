/*
 * Sends an effect's node back for reuse once its particle system stops or a set time runs out. The
 * setters choose which of these two signals arrives, and both lead to HandleStop, which calls
 * Recycle at once or after a shrink. Each setter looks the particle system up again, so the stop
 * listener follows if the system was replaced.
 */
#include "utils/pool_particles_ctrl.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "utils/events/global_event.h"
#include "utils/pool_easy.h"

namespace KluvBehaviour {

using engine::ParticleSystem;
using engine::StopAction;

void BhvParticlesCtrl::Describe(engine::TypeInfo<BhvParticlesCtrl>& type) {
    type.Field("recycle", &BhvParticlesCtrl::recycle)
        .Field("FadeAnimation", &BhvParticlesCtrl::FadeAnimation)
        .Field("fadeTime", &BhvParticlesCtrl::fadeTime)
        .Field("fromEffectManager", &BhvParticlesCtrl::fromEffectManager)
        .Field("particle", &BhvParticlesCtrl::particle)
        .Method("Stop", &BhvParticlesCtrl::Stop)
        .Method("Recycle", &BhvParticlesCtrl::Recycle);
}

ParticleSystem* BhvParticlesCtrl::TakeParticle() {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    particle = system;
    // The listener changes only when the system does, so repeated setter calls do not hear one
    // stop several times.
    if (heard_.Get() != system) {
        if (ParticleSystem* old = heard_.Get()) old->onStopped.RemoveListener(listener_);
        heard_ = system;
        listener_ = 0;
        if (system)
            listener_ = system->onStopped.AddListener([self = engine::Ref<BhvParticlesCtrl>(this)] {
                // The Ref reads null once this component is gone, so a stop reported after that
                // does nothing.
                if (BhvParticlesCtrl* ctrl = self.Get()) ctrl->HandleStop();
            });
    }
    return system;
}

void BhvParticlesCtrl::Wake() { TakeParticle(); }

void BhvParticlesCtrl::OnDestroy() {
    if (ParticleSystem* system = heard_.Get()) system->onStopped.RemoveListener(listener_);
    heard_.Reset();
}

BhvParticlesCtrl& BhvParticlesCtrl::SetLoop(bool loop) {
    if (ParticleSystem* system = TakeParticle()) {
        system->looping = loop;
        // Turning looping on leaves the stop action as it was.
        if (!loop) system->stopAction = StopAction::Callback;
    }
    return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::Reset() {
    if (ParticleSystem* system = TakeParticle()) system->Play();
    return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetAutoRecycle(bool on) {
    if (ParticleSystem* system = TakeParticle())
        system->stopAction = on ? StopAction::Callback : StopAction::None;
    return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetLifeTime(float seconds) {
    ParticleSystem* system = TakeParticle();
    // The earlier wait must end first, or it would return the node at the old time.
    lifeRoutine_.Stop();
    if (seconds != 0) {
        // Silenced so that a system stopping early does not return the node before its time. Call
        // this after SetLoop(false), which would turn the report on again.
        if (system) system->stopAction = StopAction::None;
        lifeRoutine_ = StartRoutine(StopAfter(seconds));
    } else if (system) {
        system->stopAction = StopAction::Callback;
    }
    return *this;
}

engine::Routine BhvParticlesCtrl::StopAfter(float seconds) {
    // Runs on this component, so it ends when the node is stored (switched off) or destroyed.
    co_await engine::Seconds(seconds);
    HandleStop();
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(const glm::vec3& localScale,
                                                 const glm::vec3& worldPosition) {
    TakeParticle();
    GetNode()->SetLocalScale(localScale);
    GetNode()->SetPosition(worldPosition);
    return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(const glm::vec3& localScale, const glm::vec3& worldPosition,
                                                 const glm::vec3& localEulerAngles) {
    SetTransform(localScale, worldPosition);
    GetNode()->SetLocalEulerAngles(localEulerAngles);
    return *this;
}

void BhvParticlesCtrl::Stop() {
    if (ParticleSystem* system = particle.Get()) system->Stop();
}

void BhvParticlesCtrl::HandleStop() {
    // A running shrink means the return is already under way, so a second stop must not start
    // another.
    if (!recycle || fade_.IsActive()) return;
    // Written as a negated test so that zero, negative and NaN times all return the node at once.
    if (!FadeAnimation || !(fadeTime > 0)) {
        Recycle();
        return;
    }
    engine::Node* node = GetNode();
    // The node's own id: storing the node in a pool ends the shrink with its other tweens.
    fade_ = engine::tween::Scale(node, 0.f, fadeTime).SetId(engine::TweenId(node));
    fade_.OnComplete([self = engine::Ref<BhvParticlesCtrl>(this)] {
        // This is reached only if the shrink completes. Storing the node by hand kills the tween,
        // so no late return hits its next user. The pool restores the template's scale on the next
        // take.
        if (BhvParticlesCtrl* ctrl = self.Get()) ctrl->Recycle();
    });
}

void BhvParticlesCtrl::Recycle() {
    engine::Node* node = GetNode();
    // The flag decides even when a pool lies above: nothing is stored here, and the receiver of
    // the event has to take the node.
    if (fromEffectManager) {
        KluvEvents::GlobalEvent::Dispatcher<BhvParticlesCtrl*, std::string>(PutParticlesEvent, this,
                                                                            node->Name());
        return;
    }
    // With no enabled pool found, the node stays where it is and is not destroyed, unlike with
    // BhvEasyRecycle.
    if (BhvEasyPool* pool = NearestPool(node)) pool->Put(node);
}

}  // namespace KluvBehaviour

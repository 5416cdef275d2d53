/*
 * Plays a particle burst after a delay and then hides, destroys or keeps its node. Waking measures
 * the longest particle lifetime, Play starts the Burst routine that waits it out, and the stored
 * handle lets a later Play replace a burst still under way.
 */
#include "rewards/rb_bhv_particle.h"

#include "engine/async/waits.h"
#include "engine/fx/particle_system.h"
#include "ui_kit/tips/bhv_particle.h"

void RBBhvParticle::Describe(engine::TypeInfo<RBBhvParticle>& type) {
    type.Field("particleType", &RBBhvParticle::particleType)
        .Field("delayPlayTime", &RBBhvParticle::delayPlayTime)
        .Field("mPoolName", &RBBhvParticle::mPoolName)
        .Method("Play", &RBBhvParticle::Play);
}

void RBBhvParticle::Wake() {
    // Unlike the kit's burst, systems switched off for now count too.
    mParticleMaxTime =
        KluvBehaviour::LongestStartLifetime(GetNode()->GetComponentsInChildren<engine::ParticleSystem>(true));
}

void RBBhvParticle::Play(std::string poolName) {
    mPoolName = std::move(poolName);
    // Needed on every Play, since a burst of type Visible leaves the node hidden when it ends.
    GetNode()->SetActive(true);
    // Without this the earlier routine would run on and could hide or destroy the node in the
    // middle of the new burst.
    burst_.Stop();
    burst_ = StartRoutine(Burst());
}

engine::Routine RBBhvParticle::Burst() {
    co_await engine::Seconds(delayPlayTime);
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->Play(true);
    // The wait starts after the delay: a delay of 0.5 and a lifetime of 2 end the burst 2.5
    // seconds after Play.
    co_await engine::Seconds(mParticleMaxTime);
    switch (particleType) {
        case E_RBParticleType::Visible:
            GetNode()->SetActive(false);
            break;
        case E_RBParticleType::Destroy:
            engine::Destroy(GetNode());
            break;
        case E_RBParticleType::Pool:
            // Nothing pools this burst: the node stays shown, ready for the next one.
            break;
    }
}

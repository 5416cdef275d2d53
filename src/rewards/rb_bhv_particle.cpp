#include "rewards/rb_bhv_particle.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/fx/particle_system.h"

void RBBhvParticle::Describe(engine::TypeInfo<RBBhvParticle>& type) {
    type.Field("particleType", &RBBhvParticle::particleType)
        .Field("delayPlayTime", &RBBhvParticle::delayPlayTime)
        .Field("mPoolName", &RBBhvParticle::mPoolName)
        .Method("Play", &RBBhvParticle::Play);
}

void RBBhvParticle::Wake() {
    float longest = 0;
    for (auto* system : GetNode()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (!system->emission.enabled) continue;
        const engine::MinMaxFloat& life = system->startLifetime;
        // A lifetime read from a curve counts as nothing: its length is not known before it plays.
        if (life.mode == engine::MinMaxFloat::Mode::Constant)
            longest = std::max(longest, life.min);
        else if (life.mode == engine::MinMaxFloat::Mode::RandomBetween)
            longest = std::max({longest, life.min, life.max});
    }
    mParticleMaxTime = longest;
}

void RBBhvParticle::Play(std::string poolName) {
    mPoolName = std::move(poolName);
    GetNode()->SetActive(true);
    burst_.Stop();
    burst_ = StartRoutine(Burst());
}

engine::Routine RBBhvParticle::Burst() {
    co_await engine::Seconds(delayPlayTime);
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->Play(true);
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

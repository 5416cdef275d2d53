/*
 * Life carries a node from Play to its end: wait the delay, play, wait again, then hide, pool or
 * destroy it. Wake supplies the second wait by measuring the particle systems below the node, and
 * Play supplies the pool name and replaces a Life still running.
 */
#include "ui_kit/tips/bhv_particle.h"

#include <algorithm>

#include "engine/fx/particle_system.h"
#include "ui_kit/tips/named_pools.h"
#include "utils/pool_support.h"

namespace KluvBehaviour {

void BhvParticle::Describe(engine::TypeInfo<BhvParticle>& type) {
    type.Field("particleType", &BhvParticle::particleType)
        .Field("delayPlayTime", &BhvParticle::delayPlayTime)
        .Field("mPoolName", &BhvParticle::mPoolName)
        .Method("Play", &BhvParticle::Play);
}

// A constant of 2 beside a random 1 to 3 gives 3; with no emitting system the result is 0.
float LongestStartLifetime(const std::vector<engine::ParticleSystem*>& systems) {
    float longest = 0;
    for (const engine::ParticleSystem* system : systems) {
        if (!system->emission.enabled) continue;
        const engine::MinMaxFloat& life = system->startLifetime;
        switch (life.mode) {
            case engine::MinMaxFloat::Mode::Constant:
                longest = std::max(longest, life.min);
                break;
            case engine::MinMaxFloat::Mode::RandomBetween:
                longest = std::max({longest, life.min, life.max});
                break;
            case engine::MinMaxFloat::Mode::Curve:
                break;
        }
    }
    return longest;
}

void BhvParticle::Wake() {
    const std::vector<engine::ParticleSystem*> systems =
        GetNode()->GetComponentsInChildren<engine::ParticleSystem>(false);
    for (engine::ParticleSystem* system : systems) system->scalingMode = engine::ScalingMode::Hierarchy;
    mParticleMaxTime = LongestStartLifetime(systems);
}

void BhvParticle::Play(std::string poolName) {
    mPoolName = std::move(poolName);
    // The node must be on before Life starts, because a routine lives only while its node does.
    GetNode()->SetActive(true);
    // An earlier Life left running would put the node away in the middle of the new effect.
    life_.Stop();
    life_ = StartRoutine(Life());
}

engine::Routine BhvParticle::Life() {
    // A routine ends when its node is switched off, so a node stored meanwhile never gets here;
    // the ticket also covers a node handed out again within the same frame.
    const KluvUtils::PoolTicket ticket(GetNode());
    co_await engine::Seconds(delayPlayTime);
    if (!ticket) co_return;
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->Play(true);
    co_await engine::Seconds(mParticleMaxTime);
    // Asked again after the second wait, since the node may have been stored or destroyed while
    // the particles played.
    engine::Node* node = ticket.Get();
    if (!node) co_return;
    switch (particleType) {
        case E_ParticleType::Visible:
            node->SetActive(false);
            break;
        case E_ParticleType::Pool:
            // The name is read only now, so the last Play decides the pool.
            KluvUI::ReturnToNamedPool(mPoolName, node);
            break;
        case E_ParticleType::Destroy:
            engine::Destroy(node);
            break;
    }
}

}  // namespace KluvBehaviour

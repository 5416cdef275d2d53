/*
 * Takes a node from the scene's named pools, places it, starts its particle system and schedules
 * its return with a tween sequence. Each play method goes through Take first and ReturnLater
 * after, so a missing manager or an unknown pool gives null before anything is scheduled. The
 * recolouring variants start playback first and change the colours of the node's systems
 * afterwards, in the same call.
 */
#include "app/effect_ctrl.h"

#include <algorithm>
#include <string>

#include "app/easy_pool_mgr.h"
#include "engine/tween/tweens.h"
#include "utils/pool_support.h"

using engine::Node;
using engine::ParticleSystem;

Node* EffectCtrl::Take(Node* parent, std::string_view poolName, const glm::vec3& worldPosition) {
    if (!EasyPoolMgr::I) return nullptr;
    Node* node = EasyPoolMgr::I->GetTarget(poolName);
    if (!node) return nullptr;
    node->SetParent(parent, true);
    // Set after the parent, so the final place does not depend on where the node sat in its pool.
    node->SetPosition(worldPosition);
    return node;
}

// The delayed return holds a ticket instead of the bare pointer, because the node can be stored or
// handed out again while the interval runs. The pool name is copied into the callback, since the
// characters behind the view may be gone by then. A negative delay counts as 0.
void EffectCtrl::ReturnLater(Node* node, std::string_view poolName, float seconds) {
    KluvUtils::PoolTicket ticket(node);
    engine::tween::NewSequence()
        .AppendInterval(std::max(0.f, seconds))
        .AppendCallback([ticket, name = std::string(poolName)] {
            Node* taken = ticket.Get();
            if (!taken) return;  // stored or handed to someone else since
            // The manager is looked up when the callback runs, not when it is scheduled, because
            // the scene may have changed in between.
            if (EasyPoolMgr::I)
                EasyPoolMgr::I->PutTarget(name, taken);
            else
                engine::Destroy(taken);  // its scene's pools are gone
        });
}

Node* EffectCtrl::PlayFor(Node* parent, std::string_view poolName, const glm::vec3& worldPosition,
                          float seconds) {
    Node* node = Take(parent, poolName, worldPosition);
    if (!node) return nullptr;
    if (ParticleSystem* system = node->GetComponent<ParticleSystem>()) system->Play();
    ReturnLater(node, poolName, seconds);
    return node;
}

Node* EffectCtrl::PlayAndAutoRecycle(Node* parent, std::string_view poolName,
                                     const glm::vec3& worldPosition) {
    Node* node = Take(parent, poolName, worldPosition);
    if (!node) return nullptr;
    node->SetActive(true);
    ParticleSystem* system = node->GetComponent<ParticleSystem>();
    if (system) system->Play();
    // Without a system on the node itself the time is 0, so the node goes back after an empty
    // interval.
    ReturnLater(node, poolName, CalculatePSTime(system));
    return node;
}

Node* EffectCtrl::PlayWithColorAndAutoRecycle(Node* parent, std::string_view poolName,
                                              const glm::vec3& worldPosition, float leftTime, float r,
                                              float g, float b, float a) {
    Node* node = PlayFor(parent, poolName, worldPosition, leftTime);
    if (!node) return nullptr;
    for (ParticleSystem* system : node->GetComponentsInChildren<ParticleSystem>(true))
        Recolour(*system, {r, g, b, a});
    return node;
}

Node* EffectCtrl::PlayWithColorAndAutoRecycleBase1(Node* parent, std::string_view poolName,
                                                   const glm::vec3& worldPosition, float leftTime, float r,
                                                   float g, float b, float a) {
    Node* node = PlayFor(parent, poolName, worldPosition, leftTime);
    if (!node) return nullptr;
    // The alpha argument takes effect here, unlike in Recolour, and the colour over lifetime stays
    // as it was.
    for (ParticleSystem* system : node->GetComponentsInChildren<ParticleSystem>(true))
        if (system->GetNode()->Name() != "Glow")
            system->startColour = engine::MinMaxColour(glm::vec4(r, g, b, a));
    return node;
}

void EffectCtrl::Recolour(ParticleSystem& system, const glm::vec4& colour) {
    const engine::ColourGradient old = system.colourOverLifetime.value_or(engine::ColourGradient{});
    engine::ColourGradient recoloured;
    // Mode and alpha keys are carried over, so the effect fades as before; only the red, green and
    // blue of the new colour are used.
    recoloured.mode = old.mode;
    recoloured.alphaKeys = old.alphaKeys;
    const glm::vec3 rgb(colour);
    const std::string& name = system.GetNode()->Name();
    if (name == "Ring" || name == "Glow") {
        recoloured.colourKeys = {engine::ColourKey{0.f, rgb}};
    } else {
        recoloured.colourKeys = old.colourKeys;
        // Starts at the second key: of four keys, 1 and 3 take the colour while 0 and 2 keep
        // theirs. A gradient with a single key therefore stays unchanged.
        for (size_t i = 1; i < recoloured.colourKeys.size(); i += 2) recoloured.colourKeys[i].colour = rgb;
    }
    system.colourOverLifetime = std::move(recoloured);
}

float EffectCtrl::CalculatePSTime(ParticleSystem* system) {
    if (!system) return 0;
    float longest = 0;
    for (ParticleSystem* each : system->GetNode()->GetComponentsInChildren<ParticleSystem>(false)) {
        if (!each->Enabled() || !each->emission.enabled) continue;
        const engine::MinMaxFloat& life = each->startLifetime;
        float seconds = 0;
        switch (life.mode) {
            case engine::MinMaxFloat::Mode::Constant:
                seconds = life.min;
                break;
            case engine::MinMaxFloat::Mode::RandomBetween:
                // The larger end covers the longest possible particle, also when the range is
                // given in reverse: 3 and 1 give 3.
                seconds = std::max(life.min, life.max);
                break;
            case engine::MinMaxFloat::Mode::Curve:
                seconds = 0;
                break;
        }
        longest = std::max(longest, seconds);
    }
    return longest;
}

/*
 * Switches a button's particles and records which node is the current button.
 */
#include "level/props/prop_button_state.h"

void ShowTriggerParticles(const ParticleRefs& particleTrigger, bool isEnable) {
    for (const auto& ref : particleTrigger) {
        if (engine::ParticleSystem* system = ref.Get()) system->GetNode()->SetActive(isEnable);
    }
}

void RegisterPropButton(engine::Ref<engine::Node>& slot, engine::Node* node) { slot = node; }

void UnregisterPropButton(engine::Ref<engine::Node>& slot, engine::Node* node) {
    // A newer button may already hold the slot; its entry must survive the old one's removal.
    if (slot.Get() == node) slot = engine::Ref<engine::Node>();
}

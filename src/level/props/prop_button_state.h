#pragma once
// The glow of an instant prop's button while its act runs: the button's trigger particles are
// switched on for the act and off again after it.
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/node.h"

using ParticleRefs = std::vector<engine::Ref<engine::ParticleSystem>>;

/// Shows or hides the node of every particle system (they are not restarted).
void ShowTriggerParticles(const ParticleRefs& particleTrigger, bool isEnable);

/// Keeps `slot` pointing at `node` while the node lives; a later button takes it over.
void RegisterPropButton(engine::Ref<engine::Node>& slot, engine::Node* node);
/// Clears `slot` when it still points at `node`.
void UnregisterPropButton(engine::Ref<engine::Node>& slot, engine::Node* node);

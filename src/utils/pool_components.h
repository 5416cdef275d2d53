#pragma once
// Registration of the pool components, so scenes and templates can name them.

namespace KluvBehaviour {

/// Registers BhvEasyPool, BhvEasyRecycle, BhvLifeTime, BhvParticlesCtrl and RoutineQueue by name.
void RegisterPoolComponents();

}  // namespace KluvBehaviour

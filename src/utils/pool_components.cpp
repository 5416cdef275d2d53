/*
 * Names the pool components and the routine queue to the type registry, one call each; the results
 * are dropped, so only the calls matter.
 */
#include "utils/pool_components.h"

#include "utils/pool_easy.h"
#include "utils/pool_lifetimes.h"
#include "utils/pool_particles_ctrl.h"
#include "utils/routine_queue.h"

namespace KluvBehaviour {

void RegisterPoolComponents() {
    engine::TypeRegistry::Get<BhvEasyPool>();
    engine::TypeRegistry::Get<BhvEasyRecycle>();
    engine::TypeRegistry::Get<BhvLifeTime>();
    engine::TypeRegistry::Get<BhvParticlesCtrl>();
    engine::TypeRegistry::Get<KluvUtils::RoutineQueue>();
}

}  // namespace KluvBehaviour

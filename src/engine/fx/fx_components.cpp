/*
 * Ties each effect component type to the string that names it in data; the types can be looked up
 * once RegisterFxComponents has run.
 */
#include "engine/fx/fx_components.h"

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/fx/ui_particle_renderer.h"

namespace engine {

void RegisterFxComponents() {
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<UIParticleRenderer>("UIParticleRenderer");
    TypeRegistry::Register<TrailRenderer>("TrailRenderer");
    TypeRegistry::Register<Animator>("Animator");
}

}  // namespace engine

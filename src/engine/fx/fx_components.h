#pragma once
// Registration of the effect components, so scenes and templates can name them.
namespace engine {

/// Registers ParticleSystem, UIParticleRenderer, TrailRenderer and Animator by name. Controllers
/// load through the resource library once RegisterFxResources (animator_controller.h) has run.
void RegisterFxComponents();

}  // namespace engine

#pragma once
// The golden shovel: it appears in the middle of the view, freezes the pile and sweeps its head
// across it, collecting every fruit of the most plentiful kind that comes under the head's circle.
// Fruit dropped in by refills during the sweep hang where they are until it ends.
//
//   {"name": "PropGoldenShovelActItem", "PropGoldenShovelAct": {"root": "swing/head", "radius": 2.2},
//    "Animator": {"controller": "animators/prop_golden_shovel"}}
#include <string_view>

#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "level/props/prop_act_base.h"

class PropGoldenShovelAct : public PropActBase {
public:
    static constexpr std::string_view kTypeName = "PropGoldenShovelAct";
    /// How long the head sweeps, and when the three swings sound.
    static constexpr float kSweepSeconds = 1.5f;

    engine::Ref<engine::ParticleSystem> showParticles;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::ParticleSystem> starParticles;
    /// The shovel head; the sweep circle follows it.
    engine::Ref<engine::Node> root;
    float radius = 5;

    static void Describe(engine::TypeInfo<PropGoldenShovelAct>& type);

    bool activeCheck() const { return activeCheck_; }
    int chooseFruitType() const { return chooseFruitType_; }

    /// While the sweep is on, takes each living fruit of the chosen kind under the head.
    void PhysicsStep() override;

protected:
    engine::Routine Run() override;
    void OnDisable() override;

private:
    engine::Routine PickUp();

    bool activeCheck_ = false;
    int chooseFruitType_ = 0;
};

#pragma once
// The big hammer: it rises just below the middle of the view and strikes. Fruit under the strike
// are collected, those in a ring around it are thrown outward, bombs under it go off one by one
// and fragile obstacles under it take a hit. In the level's end phase it only collects fruit.
//
//   {"name": "PropHammerActItem", "PropHammerAct": {"hitParticles": "hit", "radius": 1.6},
//    "Animator": {"controller": "animators/prop_hammer"}}
#include <string_view>

#include "engine/fx/particle_system.h"
#include "level/props/prop_act_base.h"

class PropHammerAct : public PropActBase {
public:
    static constexpr std::string_view kTypeName = "PropHammerAct";
    /// Seconds from the hammer's appearance to the strike, and from the strike to its leaving.
    static constexpr float kRiseSeconds = 1.1f;
    static constexpr float kAfterSeconds = 1.f;
    /// The thrown ring's width beyond the strike, and the push it gets.
    static constexpr float kRing = 0.5f;
    static constexpr float kPush = 1000.f;

    engine::Ref<engine::ParticleSystem> hitParticles;
    float radius = 1;

    static void Describe(engine::TypeInfo<PropHammerAct>& type);

    /// The strike around the node's position.
    void CheckCircleItem();

protected:
    engine::Routine Run() override;
};

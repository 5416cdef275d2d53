#pragma once
// The candy jar: placed just below the middle of the view, it wobbles, bursts and shoots up to ten
// rainbow beans high into the air; each comes down on a fruit near the jar and stays on the board
// as a prop.
//
//   {"name": "PropCandyJarActItem", "PropCandyJarAct": {"spawnRoot": "spawn", "showParticles": "glow",
//    "explodeParticles": "burst"}, "Animator": {"controller": "animators/prop_candy_jar"}}
#include <functional>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "level/props/i_prop_act_handle.h"

class PropCandyJarAct : public engine::Component, public IPropActHandle {
public:
    static constexpr std::string_view kTypeName = "PropCandyJarAct";
    /// Beans a jar shoots at most.
    static constexpr int kBeanCount = 10;

    engine::Ref<engine::ParticleSystem> showParticles;
    engine::Ref<engine::ParticleSystem> explodeParticles;
    /// Where the beans leave the jar; their flights hang under it. It is not animated, so the
    /// flights keep their size.
    engine::Ref<engine::Node> spawnRoot;
    /// Not read: a jar always shoots up to `kBeanCount`.
    int totalCount = 10;
    /// Fruit within this reach of the jar receive beans.
    float radius = 5;

    static void Describe(engine::TypeInfo<PropCandyJarAct>& type);

    /// Runs the show; the jar goes back to its pool before `inCallback` is called, once.
    void Act(std::function<void()> inCallback) override;
    /// Runs the show without touching the stored callback.
    void ApplyEffect();
    void Test() { Act(nullptr); }

private:
    engine::Routine Run();
    engine::Routine PickRandomFoodFlyRainbow();
    void FlyToScene(engine::Node* fruit);
    /// Bean flights still under the jar go back to their pool rather than into the jar's.
    void ReturnStrays();

    std::function<void()> mCallback;
};

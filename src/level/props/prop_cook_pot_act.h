#pragma once
// The cook pot: drops just below the middle of the view, pulls 12 to 15 random fruit of any kind
// off the pile into it, cooks them and shoots as many portions of juice into the one order that
// still needs the most, whatever the kinds cooked. It never touches the physics: the pile falls
// into the gaps while it cooks.
//
//   {"name": "PropCookPotActItem", "PropCookPotAct": {"potRoot": "pot", "fireParticles": "fire", ...},
//    "Animator": {"controller": "animators/prop_cook_pot"}}
#include <functional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/routine.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "level/props/i_prop_act_handle.h"

class PropCookPotAct : public engine::Component, public IPropActHandle {
public:
    static constexpr std::string_view kTypeName = "PropCookPotAct";
    /// The pot takes at least this many fruit, and fewer than the upper bound.
    static constexpr int kMinPick = 12;
    static constexpr int kMaxPickExclusive = 16;

    engine::Ref<engine::ParticleSystem> completeParticles;
    engine::Ref<engine::ParticleSystem> smokeParticles;
    engine::Ref<engine::ParticleSystem> fireParticles;
    /// The pot's mouth: the portions fly into it and the juice leaves from it. It is not animated,
    /// so the portions under it keep their size.
    engine::Ref<engine::Node> potRoot;
    /// The number of fruit the last use took.
    int totalCount = 10;
    /// Only outlined in the editor.
    float radius = 5;

    static void Describe(engine::TypeInfo<PropCookPotAct>& type);

    /// Runs the show; the pot goes back to its pool before `inCallback` is called, once.
    void Act(std::function<void()> inCallback) override;
    /// Runs the show without touching the stored callback.
    void ApplyEffect();
    void Test() { Act(nullptr); }

    /// The order the juice goes to: the open one that needs most, the first on a tie, else 0.
    static int NeediestOrder();

private:
    engine::Routine Run();
    engine::Routine RandomPickFruits();
    void FlyToPot(engine::Node* fruit, glm::vec2 potPos, int index);
    engine::Routine GenerateTaskFruits();
    void FlyToTask(glm::vec3 posInit, engine::Node* trsTargetCup, int taskIndex);
    /// Portions still under the pot go back to their pool rather than into the pot's.
    void ReturnStrays();

    std::function<void()> mCallback;
};

/// Marks the pot's art in the act template; it does nothing.
class PropPotAct : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PropPotAct";
    static void Describe(engine::TypeInfo<PropPotAct>& /*type*/) {}
};

#pragma once
// The blender: it appears in the middle of the view and whirls the pile. Every fruit circles the
// middle twice and lands among its own kind; the board's props and movable obstacles whirl and
// land back where they were. The pile is frozen while they fly.
//
//   {"name": "PropBlenderActItem", "PropBlenderAct": {"spinParticles": "spin", "trailRenderer": "trail"},
//    "Animator": {"controller": "animators/prop_blender"}}
#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "level/props/prop_act_base.h"

class PropBlenderAct : public PropActBase {
public:
    static constexpr std::string_view kTypeName = "PropBlenderAct";
    static constexpr float kMinMove = 1.2f;
    static constexpr float kMaxMove = 1.4f;
    /// Points of a whirl: two turns in steps of 45 degrees, then the landing place.
    static constexpr size_t kPathPoints = 17;

    engine::Ref<engine::ParticleSystem> showParticles;
    engine::Ref<engine::ParticleSystem> starParticles;
    engine::Ref<engine::ParticleSystem> spinParticles;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    /// Only outlined in the editor: the whirl always takes the whole board.
    float radius = 5;

    static void Describe(engine::TypeInfo<PropBlenderAct>& type);

    /// Two clockwise turns round `centerPos` at a random share (one half to all) of the distance
    /// of `originPos`, then `endPos`.
    static std::array<glm::vec3, kPathPoints> GenerateCirclePath(glm::vec3 centerPos, glm::vec3 originPos,
                                                                 glm::vec3 endPos);

protected:
    engine::Routine Run() override;

private:
    engine::Routine MoveRoutine();
};

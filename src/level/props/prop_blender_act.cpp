/*
 * Plays the blender's show on fixed waits and whirls the board alongside it. Run drives the
 * animation, particles, sounds and trail and ends with Finish; partway through it starts
 * MoveRoutine, which takes its turn, freezes the pile and hands Regroup a path maker built on
 * GenerateCirclePath. The two routines do not wait for each other: Run finishes 2 seconds after
 * starting the move, however far the move has come.
 */
#include "level/props/prop_blender_act.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "engine/async/waits.h"
#include "engine/fx/animator.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/props/physics_freeze.h"
#include "level/props/regroup.h"
#include "utils/my_random.h"

void PropBlenderAct::Describe(engine::TypeInfo<PropBlenderAct>& type) {
    type.Field("showParticles", &PropBlenderAct::showParticles)
        .Field("starParticles", &PropBlenderAct::starParticles)
        .Field("spinParticles", &PropBlenderAct::spinParticles)
        .Field("trailRenderer", &PropBlenderAct::trailRenderer)
        .Field("radius", &PropBlenderAct::radius);
}

std::array<glm::vec3, PropBlenderAct::kPathPoints> PropBlenderAct::GenerateCirclePath(glm::vec3 centerPos,
                                                                                      glm::vec3 originPos,
                                                                                      glm::vec3 endPos) {
    // Drawn once for the path, so all circling points keep one distance from the centre.
    const float share = KluvUtils::MyRandom::Range(0.5f, 1.f);
    const glm::vec3 arm = originPos - centerPos;
    std::array<glm::vec3, kPathPoints> path{};
    // Fills sixteen points, from 0 to -675 degrees, and leaves the last slot for `endPos`. With
    // the centre at (0, 0), the origin at (2, 0) and a share of 0.5, point 0 is (1, 0), point 2 is
    // (0, -1) and point 8 is back at (1, 0).
    for (size_t i = 0; i + 1 < kPathPoints; ++i) {
        const float angle = glm::radians(-45.f * static_cast<float>(i));
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const glm::vec3 turned(arm.x * c - arm.y * s, arm.x * s + arm.y * c, arm.z);
        path[i] = centerPos + share * turned;
    }
    path[kPathPoints - 1] = endPos;
    return path;
}

engine::Routine PropBlenderAct::Run() {
    engine::Node* node = GetNode();
    if (auto* stars = starParticles.Get()) stars->Play();
    if (auto* animator = node->GetComponent<engine::Animator>()) animator->Play("show", 0, 0);
    App::AudioManager().Play("flower_swap", 1);
    co_await engine::Seconds(0.35);
    if (auto* show = showParticles.Get()) show->Play();
    co_await engine::Seconds(0.5);
    if (auto* spin = spinParticles.Get()) spin->Play();
    StartRoutine(MoveRoutine());
    App::AudioManager().Play("blender", 1);
    co_await engine::Seconds(2);
    if (auto* stars = starParticles.Get()) stars->Stop();
    if (auto* spin = spinParticles.Get()) spin->Stop();
    if (auto* trail = trailRenderer.Get()) trail->Clear();
    Finish(E_EasyPollType::PropBlenderActItem);
}

engine::Routine PropBlenderAct::MoveRoutine() {
    // Both are let go with this frame, also when the blender leaves before the fruit land.
    RegroupTurn turn;
    // Declared after `turn` and therefore destroyed before it: the pile is let go before the turn
    // is given up.
    PhysicsFreeze freeze;
    turn.Join();
    if (!turn.Ready()) co_await engine::Until([&turn] { return turn.Ready(); });
    freeze.Hold();
    co_await engine::NextPhysicsStep();
    const Regroup::MoveSpeed speed{kMinMove, kMaxMove};
    const glm::vec3 middle = Regroup::ViewCentre();
    const auto whirl = [middle](glm::vec3 from, glm::vec3 to) {
        const auto path = GenerateCirclePath(middle, from, to);
        return std::vector<glm::vec3>(path.begin(), path.end());
    };
    float longest = Regroup::ApplyPlan(FruitItemCtrl::I().GetAllFruitPosBySort(), whirl, speed);
    // The wait covers the slower of the two groups, since leaving this routine ends the freeze.
    longest = std::max(longest, Regroup::RoundTrips(whirl, speed, true));
    co_await engine::Seconds(longest);
}

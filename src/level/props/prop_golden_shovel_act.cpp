/*
 * Runs the golden shovel's turn as a timed routine, while the collecting itself happens in the
 * physics step. Run shows the shovel, waits for PickUp, then hides it and calls Finish. PickUp
 * settles on one kind of fruit and raises activeCheck_ for kSweepSeconds; PhysicsStep returns at
 * once unless that flag is up, and otherwise takes matching fruit under the head.
 */
#include "level/props/prop_golden_shovel_act.h"

#include <vector>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/effect_ctrl.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"
#include "level/prop_play.h"
#include "level/props/physics_freeze.h"

namespace {
void PlayState(engine::Node* node, std::string_view state) {
    if (auto* animator = node->GetComponent<engine::Animator>()) animator->Play(state, 0, 0);
}
}  // namespace

void PropGoldenShovelAct::Describe(engine::TypeInfo<PropGoldenShovelAct>& type) {
    type.Field("showParticles", &PropGoldenShovelAct::showParticles)
        .Field("trailRenderer", &PropGoldenShovelAct::trailRenderer)
        .Field("starParticles", &PropGoldenShovelAct::starParticles)
        .Field("root", &PropGoldenShovelAct::root)
        .Field("radius", &PropGoldenShovelAct::radius);
}

engine::Routine PropGoldenShovelAct::Run() {
    engine::Node* node = GetNode();
    if (auto* stars = starParticles.Get()) stars->Play();
    App::AudioManager().Play("flower_swap", 1);
    PlayState(node, "show");
    co_await engine::Seconds(0.35);
    if (auto* show = showParticles.Get()) show->Play();
    co_await engine::Seconds(0.5);

    // The shovel leaves only after the sweep is over and the pile is let go. Apart from the
    // physics step PickUp waits for, the turn lasts 0.35 + 0.5 + 1.5 + 0.5 = 2.85 seconds.
    co_await PickUp();

    PlayState(node, "hide");
    if (auto* stars = starParticles.Get()) stars->Stop();
    if (auto* trail = trailRenderer.Get()) trail->Clear();
    co_await engine::Seconds(0.5);
    Finish(E_EasyPollType::PropGoldenShovelActItem);
}

engine::Routine PropGoldenShovelAct::PickUp() {
    // Released with this routine's frame, however the routine ends.
    PhysicsFreeze freeze;
    freeze.Hold();
    co_await engine::NextPhysicsStep();
    PlayState(GetNode(), "use");
    // Chosen once per sweep, so later steps keep to this kind even if collecting makes another one
    // more plentiful. No wait stands between this and raising the flag, so no step tests against
    // the previous use's kind.
    chooseFruitType_ = FruitItemCtrl::I().GetMaxCountRandomType();
    activeCheck_ = true;
    App::AudioManager().Play("swing_light", 1);
    App::AudioManager().DelayPlay(0.3f, "swing_light", 1);
    App::AudioManager().DelayPlay(0.6f, "swing_light", 1);
    co_await engine::Seconds(kSweepSeconds);
    activeCheck_ = false;
    freeze.Release();
}

void PropGoldenShovelAct::PhysicsStep() {
    engine::Node* head = root.Get();
    // Without a head there is no circle to test: the sweep still runs its full time but collects
    // nothing.
    if (!activeCheck_ || !head) return;
    const std::vector<engine::Collider2D*> touching =
        engine::Physics2D().OverlapCircleAll(glm::vec2(head->Position()), radius);
    std::vector<engine::Node*> chosen;
    for (engine::Collider2D* collider : touching) {
        engine::Node* node = collider->GetNode();
        FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
        if (fruit && fruit->typeId == chooseFruitType_ && !fruit->isDie()) chosen.push_back(node);
    }
    engine::Node* container = NodeRecordCtrl::I().fruitContainer.Get();
    for (engine::Node* node : chosen) {
        // An earlier collection in this step may have taken it (a fruit with two colliders).
        FruitItem* fruit = node->GetComponent<FruitItem>();
        if (!fruit || fruit->isDie() || !node->ActiveInHierarchy()) continue;
        EffectCtrl::I().PlayAndAutoRecycle(container, E_EasyPollType::Particle_GoldStarFlash,
                                           node->Position());
        PropPlay::PutGroupInOrder(this, FruitList{engine::Ref<engine::Node>(node)}, 1);
    }
}

void PropGoldenShovelAct::OnDisable() {
    // A node disabled in mid-sweep may not reach the reset in PickUp. A flag left up would let the
    // next use collect before its pile is frozen and its kind chosen.
    activeCheck_ = false;
    PropActBase::OnDisable();
}

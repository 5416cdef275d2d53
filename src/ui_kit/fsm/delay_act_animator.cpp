/*
 * The first enable starts a routine that waits and then plays amnName; acted_ stays set, so later
 * enables do nothing.
 */
#include "ui_kit/fsm/delay_act_animator.h"

#include "engine/async/waits.h"
#include "engine/fx/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

void DelayActAnimator::Describe(engine::TypeInfo<DelayActAnimator>& type) {
    type.Field("delayTime", &DelayActAnimator::delayTime)
        .Field("randomTime", &DelayActAnimator::randomTime)
        .Field("isRandom", &DelayActAnimator::isRandom)
        .Field("amnName", &DelayActAnimator::amnName);
}

void DelayActAnimator::OnEnable() {
    if (acted_) return;
    acted_ = true;
    StartRoutine(Act());
}

engine::Routine DelayActAnimator::Act() {
    const float wait = isRandom ? engine::Engine::Current().Random().Range(delayTime, randomTime) : delayTime;
    co_await engine::Seconds(wait);
    // Looked up after the wait, so an animator added in the meantime is found; with none, nothing
    // plays.
    if (auto* animator = GetNode()->GetComponent<engine::Animator>()) animator->Play(amnName);
}

/*
 * Answers animator state callbacks by sending a message to the animated node's parent, resetting
 * triggers or writing a random float parameter. The behaviours store nothing between calls: what
 * happens follows from the fields listed in Describe and from the animator and state passed in.
 */
#include "app/fsm/fsm_state_behaviours.h"

#include <cmath>

#include "app/fsm/fsm.h"
#include "engine/fx/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

void FSMMessagePass::Describe(engine::TypeInfo<FSMMessagePass>& type) {
    type.Field("StateName", &FSMMessagePass::StateName)
        .Field("enter", &FSMMessagePass::enter)
        .Field("update", &FSMMessagePass::update)
        .Field("exit", &FSMMessagePass::exit);
}

void FSMMessagePass::Pass(engine::Animator& animator, std::string_view phase) const {
    if (StateName.empty()) return;
    engine::Node* node = animator.GetNode();
    engine::Node* parent = node ? node->Parent() : nullptr;
    if (!parent) return;
    // StateName "idle" with phase "Enter" gives "OnIdleEnter". Only the first letter is raised, so
    // the receiving method must match the rest of the name exactly.
    parent->SendMessage("On" + FSM::GetStringUpper(StateName) + std::string(phase));
}

void FSMMessagePass::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (enter) Pass(animator, "Enter");
}

void FSMMessagePass::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (update) Pass(animator, "Update");
}

void FSMMessagePass::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (exit) Pass(animator, "Exit");
}

void FSMClearSignals::Describe(engine::TypeInfo<FSMClearSignals>& type) {
    type.Field("ClearEnter", &FSMClearSignals::ClearEnter).Field("ClearExit", &FSMClearSignals::ClearExit);
}

void FSMClearSignals::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    for (const std::string& trigger : ClearEnter) animator.ResetTrigger(trigger);
}

void FSMClearSignals::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    for (const std::string& trigger : ClearExit) animator.ResetTrigger(trigger);
}

void FSMRandomValue::Describe(engine::TypeInfo<FSMRandomValue>& type) {
    type.Field("floatKey", &FSMRandomValue::floatKey)
        .Field("minValue", &FSMRandomValue::minValue)
        .Field("maxValue", &FSMRandomValue::maxValue);
}

void FSMRandomValue::Roll(engine::Animator& animator) const {
    animator.SetFloat(floatKey, engine::Engine::Current().Random().Range(minValue, maxValue));
}

void FSMRandomValue::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    // Looping states are left to OnStateUpdate, so their first pass plays with the value the
    // parameter already had.
    if (!state.loop) Roll(animator);
}

void FSMRandomValue::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    // The whole part of normalizedTime counts finished passes, so a value below 1 is still the
    // first pass.
    if (!state.loop || state.normalizedTime < 1) return;
    const float fraction = state.normalizedTime - std::floor(state.normalizedTime);
    // At 2.05 the fraction is 0.05 and the value is rolled; at 2.5 it is not. Every update inside
    // this window rolls again, so the value can change several times before it settles for the
    // pass.
    if (fraction <= 0.1f) Roll(animator);
}

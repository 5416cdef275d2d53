#pragma once
// Behaviours for animator states: one passes a state's entry, frames and exit on as messages to
// the animated node's parent, one resets triggers, one rolls a float parameter.
//
//   "states": {"idle": {"behaviours": [{"type": "FSMMessagePass", "StateName": "idle", "exit": true},
//                                      {"type": "FSMClearSignals", "ClearEnter": ["hit"]},
//                                      {"type": "FSMRandomValue", "floatKey": "blend", "maxValue": 3}]}}
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/state_behaviour.h"

/// Sends "On<StateName>Enter", "...Update" and "...Exit" to the parent of the animated node, as
/// its flags allow, so that a scene behaviour there reacts with methods named after the state.
class FSMMessagePass : public engine::StateBehaviour {
public:
    static constexpr std::string_view kTypeName = "FSMMessagePass";

    std::string StateName;
    bool enter = true;
    bool update = false;
    bool exit = false;

    static void Describe(engine::TypeInfo<FSMMessagePass>& type);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    void Pass(engine::Animator& animator, std::string_view phase) const;
};

/// Resets the named triggers when the state begins and when it ends, so that a trigger set
/// during the state does not fire a transition later.
class FSMClearSignals : public engine::StateBehaviour {
public:
    static constexpr std::string_view kTypeName = "FSMClearSignals";

    std::vector<std::string> ClearEnter;
    std::vector<std::string> ClearExit;

    static void Describe(engine::TypeInfo<FSMClearSignals>& type);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// Gives a float parameter a random value in [minValue, maxValue]: on entry into a state that
/// plays once, and in a looping state during the first tenth of every pass after the first.
class FSMRandomValue : public engine::StateBehaviour {
public:
    static constexpr std::string_view kTypeName = "FSMRandomValue";

    std::string floatKey;
    float minValue = 0;
    float maxValue = 1;

    static void Describe(engine::TypeInfo<FSMRandomValue>& type);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    void Roll(engine::Animator& animator) const;
};

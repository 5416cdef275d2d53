/*
 * Keeps a list of shared states and moves between them: the old state's exit runs first, then the
 * fields switch, then the new state's enter runs. Tick adds the frame's time and runs the current
 * state's update. Actions may call back into the machine, so states and callbacks are held in
 * local copies while they run.
 */
#include "app/fsm/fsm.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

void FSM::AddState(const StatePtr& state) {
    if (!state) return;
    // Compares pointers, not names: two states may share a name, and lookup by name then finds the
    // one added first.
    if (std::ranges::find(fsmList, state) != fsmList.end()) {
        engine::Log::Warn("FSM:Had added {}", state->Name());
        return;
    }
    fsmList.push_back(state);
    if (fsmList.size() == 1) currentState_ = state;
}

FSM::StatePtr FSM::AddState(std::string name, Action enter, Action update, Action exit) {
    auto state =
        std::make_shared<State>(std::move(name), std::move(enter), std::move(update), std::move(exit));
    AddState(state);
    return state;
}

void FSM::AddStates(const std::vector<StatePtr>& states) {
    for (const StatePtr& state : states) AddState(state);
}

FSM::StatePtr FSM::GetState(const StatePtr& state) const {
    return std::ranges::find(fsmList, state) != fsmList.end() ? state : nullptr;
}

FSM::StatePtr FSM::GetState(std::string_view name) const {
    for (const StatePtr& state : fsmList)
        if (state->Name() == name) return state;
    return nullptr;
}

void FSM::ChangeState(const StatePtr& state) {
    if (!state) {
        engine::Log::Warn("FSM:STATE IS NULL");
        return;
    }
    if (!GetState(state)) {
        engine::Log::Warn("FSM:STATE {} NOT IN LIST", state->Name());
        return;
    }
    // Held by value: an action may change the state again or empty the list.
    const StatePtr left = currentState_;
    if (left) left->OnExit();
    preState_ = left;
    currentState_ = state;
    // The fields are switched before OnEnter, so an enter action already sees the new current
    // state and a duration of 0.
    duration = 0;
    state->OnEnter();
    if (debug) engine::Log::Info("{} > {}", left ? left->Name() : std::string(), state->Name());
}

void FSM::Tick(float timer) {
    if (timer == 0 || paused || !currentState_) return;
    // The argument only decides whether the frame counts: Tick(5) still adds the engine's own
    // frame time.
    duration += static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    const StatePtr state = currentState_;
    state->OnUpdate();
}

void FSM::SendMessage(std::string_view name) {
    auto it = callbackDic.find(name);
    if (it == callbackDic.end() || !it->second) return;
    // Copied because the callback may replace or erase its own entry in the table.
    const Action call = it->second;
    call();
}

void FSM::RemoveAllState() {
    if (const StatePtr left = currentState_) left->OnExit();
    currentState_ = nullptr;
    fsmList.clear();
}

std::string FSM::GetStringUpper(std::string_view text) {
    std::string out(text);
    // Only an ASCII first letter is raised, so "idle" becomes "Idle"; a byte from 0x80 up belongs
    // to a longer UTF-8 character and must stay intact.
    if (!out.empty() && static_cast<unsigned char>(out[0]) < 0x80)
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

/*
 * Keeps a list of known state names and one current name, and turns each change into messages on
 * the node. ChangeState sends Exit for the old state, updates the fields, then sends Enter for the
 * new one; Update adds to the duration and sends the per-frame message. An empty name stands for
 * no state throughout, so it gets no messages.
 */
#include "ui_kit/fsm/bhv_fsm.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

void BhvFSM::Describe(engine::TypeInfo<BhvFSM>& type) {
    type.Field("stateList", &BhvFSM::stateList)
        .Field("debug", &BhvFSM::debug)
        .Field("_currentState", &BhvFSM::_currentState)
        .Field("_preState", &BhvFSM::_preState)
        .Field("duration", &BhvFSM::duration)
        .Field("paused", &BhvFSM::paused)
        .Method("ChangeState", &BhvFSM::ChangeState)
        .Method("AddState", &BhvFSM::AddState)
        .Method("ResetState", &BhvFSM::ResetState)
        .Method("RemoveAllState", &BhvFSM::RemoveAllState);
}

// Changes the first character alone, so "runFast" gives "RunFast"; an empty text stays empty.
std::string BhvFSM::GetStringUpper(std::string_view s) {
    std::string out(s);
    // Only a plain letter has a case to change; a first character of several bytes stays as it is.
    if (!out.empty() && static_cast<unsigned char>(out[0]) < 0x80)
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

void BhvFSM::Tell(const std::string& state, std::string_view phase) {
    GetNode()->SendMessage("On" + GetStringUpper(state) + std::string(phase), {}, false);
}

void BhvFSM::AddState(const std::string& state) {
    if (std::ranges::find(stateList, state) != stateList.end()) {
        engine::Log::Warn("FSM:Had added {}", state);
        return;
    }
    stateList.push_back(state);
    if (stateList.size() == 1) _currentState = state;
}

void BhvFSM::AddStates(const std::vector<std::string>& states) {
    for (const std::string& state : states) AddState(state);
}

std::string BhvFSM::GetState(const std::string& state) const {
    return std::ranges::find(stateList, state) != stateList.end() ? state : std::string();
}

void BhvFSM::ChangeState(const std::string& state) {
    // ResetState passes _currentState itself by reference, so the name has to be copied before
    // that field is overwritten below.
    const std::string next = GetState(state);
    if (next.empty()) engine::Log::Warn("FSM:STATE {} NOT IN LIST", state);
    // Copies: a receiver may change the state again from inside its message.
    const std::string left = _currentState;
    if (!left.empty()) Tell(left, "Exit");
    _preState = left;
    _currentState = next;
    duration = 0;
    // Sent once the fields are set, so a receiver that changes state from its Enter message leaves
    // this state in the normal way. The debug line below then shows the result of that inner
    // change.
    if (!next.empty()) Tell(next, "Enter");
    if (debug) engine::Log::Info("{} > {}", _preState, _currentState);
}

void BhvFSM::RemoveAllState() {
    if (!_currentState.empty()) {
        const std::string left = _currentState;
        Tell(left, "Exit");
        _currentState.clear();
    }
    stateList.clear();
}

void BhvFSM::Update() {
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    if (paused || dt == 0 || _currentState.empty()) return;
    // Added before the message, so the first Update of a state already sees one frame's time and
    // not 0.
    duration += dt;
    const std::string state = _currentState;
    Tell(state, "Update");
}

}  // namespace KluvBehaviour

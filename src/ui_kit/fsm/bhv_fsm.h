#pragma once
// A state machine over state names that tells the other components of its node what happens, by
// messages: "On<State>Enter" when a state begins, "On<State>Update" every frame it lasts and
// "On<State>Exit" when it ends, the state's first letter upper-cased. A component that has no
// method of that name simply does not hear it.
//
//   {"BhvFSM": {"stateList": ["idle", "run"]}, "Runner": {}}   // Runner::OnRunEnter, OnIdleUpdate...
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace KluvBehaviour {

class BhvFSM : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvFSM";

    std::vector<std::string> stateList;
    bool debug = false;
    /// Empty: no state.
    std::string _currentState;
    std::string _preState;
    /// Seconds in the current state.
    float duration = 0;
    /// Holds the per-frame message and the duration count.
    bool paused = false;

    static void Describe(engine::TypeInfo<BhvFSM>& type);

    /// The first name added becomes the current state at once, without an Enter message.
    void AddState(const std::string& state);
    void AddStates(const std::vector<std::string>& states);
    /// The name when it is known, else empty.
    std::string GetState(const std::string& state) const;
    /// A name that is not known is warned about and leaves the machine without a state.
    void ChangeState(const std::string& state);
    /// Leaves the current state and enters it again.
    void ResetState() { ChangeState(_currentState); }
    bool CompareState(const std::string& state) const { return _currentState == state; }
    /// Leaves the current state and forgets every name.
    void RemoveAllState();

    const std::string& currentState() const { return _currentState; }
    const std::string& preState() const { return _preState; }

    /// The text with its first letter upper-cased.
    static std::string GetStringUpper(std::string_view s);

    void Update() override;

private:
    void Tell(const std::string& state, std::string_view phase);
};

}  // namespace KluvBehaviour

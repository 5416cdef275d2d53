#pragma once
// A state machine in code: named states with enter, update and exit actions, the time spent in the
// current state, and a table of named callbacks. The owner drives it with Tick each frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FSM {
public:
    using Action = std::function<void()>;

    class IState {
    public:
        virtual ~IState() = default;
        virtual const std::string& Name() const = 0;
        virtual void OnEnter() = 0;
        virtual void OnUpdate() = 0;
        virtual void OnExit() = 0;
    };

    /// A state made of three callbacks, any of which may be empty.
    class State : public IState {
    public:
        std::string name;
        Action onUpdate;
        Action onEnter;
        Action onExit;

        State(std::string stateName, Action enter, Action update, Action exit)
            : name(std::move(stateName)),
              onUpdate(std::move(update)),
              onEnter(std::move(enter)),
              onExit(std::move(exit)) {}
        const std::string& Name() const override { return name; }
        void OnEnter() override {
            if (onEnter) onEnter();
        }
        void OnUpdate() override {
            if (onUpdate) onUpdate();
        }
        void OnExit() override {
            if (onExit) onExit();
        }
    };
    using StatePtr = std::shared_ptr<IState>;

    std::vector<StatePtr> fsmList;
    bool debug = false;
    float duration = 0;
    /// While set, Tick does nothing.
    bool paused = false;
    std::map<std::string, Action, std::less<>> callbackDic;

    explicit FSM(bool debug = false) : debug(debug) {}

    const StatePtr& preState() const { return preState_; }
    const StatePtr& currentState() const { return currentState_; }

    /// The first state added becomes current without its enter action. Adding the same object
    /// twice is warned about and changes nothing.
    void AddState(const StatePtr& state);
    StatePtr AddState(std::string name, Action enter = nullptr, Action update = nullptr,
                      Action exit = nullptr);
    void AddStates(const std::vector<StatePtr>& states);

    StatePtr GetState(const StatePtr& state) const;
    /// The first state of that name, or null.
    StatePtr GetState(std::string_view name) const;

    /// Runs the exit of the state left and the enter of the new one. A null state, or one that
    /// was never added, is warned about and changes nothing.
    void ChangeState(const StatePtr& state);
    void ChangeState(std::string_view name) { ChangeState(GetState(name)); }
    /// Leaves the current state and enters it again.
    void ResetState() { ChangeState(currentState_); }

    /// `timer` 0 skips the frame; any other value (-1 by convention) counts one frame's time.
    void Tick(float timer = -1);

    bool CompareState(const StatePtr& state) const { return state && state == currentState_; }
    bool CompareState(std::string_view name) const { return currentState_ && currentState_->Name() == name; }

    /// Calls the callback stored under the name, when there is one.
    void SendMessage(std::string_view name);
    /// Leaves the current state and forgets every state.
    void RemoveAllState();

    static std::string GetStringUpper(std::string_view text);

private:
    StatePtr preState_;
    StatePtr currentState_;
};

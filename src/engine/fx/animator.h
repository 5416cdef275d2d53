#pragma once
// Plays the states of an animator controller on a node: keyframed tracks on the node and its
// descendants, events sent as messages to the node, transitions on parameters and exit times, and
// state behaviours. It runs in the frame's animation phase.
//
//   {"Animator": {"controller": "animators/customer", "updateMode": "unscaled"}}
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/animator_controller.h"
#include "engine/fx/state_behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/named_enum_codec.h"

namespace engine {

/// Normal follows the game's time scale; Unscaled runs on while the game is paused.
enum class AnimatorUpdateMode { Normal, Unscaled };
TJ_NAMED_ENUM_CODEC(AnimatorUpdateMode, "normal", "unscaled");

class Animator : public Component {
public:
    /// Resource path of the controller ("animators/customer").
    std::string controller;
    /// Multiplies every state's own speed; 0 holds the pose.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// Keeps the states, their times and the parameters while the node is off; otherwise it
    /// starts again from the default states when switched on (a pooled node starts fresh).
    bool keepStateOnDisable = false;

    Animator();
    ~Animator() override;
    static void Describe(TypeInfo<Animator>& type);

    /// Uses this controller instead of the one named by `controller`.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller in use, loaded on first need; null when it cannot be had.
    const AnimatorController* Controller();

    /// Plays the state from `normalizedTime` (0: its start), leaving the one that played. A
    /// missing state is reported once and changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Blends into the state over `duration` seconds.
    void CrossFade(std::string_view state, float duration, int layer = 0, float normalizedTime = 0);

    // Parameters. An unknown name is reported once and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name);
    bool GetBool(std::string_view name);
    int GetInteger(std::string_view name);

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// The state being blended into; invalid when not in a transition.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Moves on by the frame's time; the fx system calls it while the animator is enabled.
    void Advance(double scaledDt, double unscaledDt);
    /// Moves on by `seconds` of animator time (already times `speed`), applying the new pose.
    void Step(double seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding;
    // What messages by name call.
    void PlayMessage(std::string state) { Play(state); }
    void SetTriggerMessage(std::string name) { SetTrigger(name); }
    void ResetTriggerMessage(std::string name) { ResetTrigger(name); }

    struct LayerRuntime;

    bool EnsureBound();
    void BuildRuntime();
    void ResetRuntime();
    void EnterDefaults();
    std::string Who() const;
    bool ValidLayer(int layer);
    int Parameter(std::string_view name);
    const AnimatorState& StateAt(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, int state, double time) const;

    // State changes; each returns false when a callback it ran changed the layer again.
    bool EnterInstantly(int layer, int state, double time);
    bool BeginCrossFade(int layer, int state, double time, float duration);
    bool FinishCrossFade(int layer);
    void StepLayer(int layer, double seconds);
    bool FireEvents(int layer, int state, double from, double to, bool includeStart, uint64_t serial);
    const AnimatorTransition* FindTransition(int layer);
    bool Holds(const TransitionCondition& condition) const;
    void CallBehaviours(int layer, int state, int phase, const AnimatorStateInfo& info);
    bool Still(int layer, uint64_t serial, uint64_t epoch) const;

    // Poses.
    void ApplyLayer(int layer);
    void ApplyTrack(int layer, int state, size_t track, glm::vec4 value, const std::string& name);
    Node* Resolve(Binding& binding, const AnimationTrack& track, const AnimatorState& state);

    std::shared_ptr<const AnimatorController> controller_;
    std::string loadedPath_;
    bool bound_ = false;
    bool assigned_ = false;  // set in code, not by path
    std::vector<float> parameters_;
    std::vector<LayerRuntime> layers_;
    uint64_t epoch_ = 0;  // bumped whenever the runtime is rebuilt
    // Behaviours of a replaced runtime, freed outside any callback of theirs.
    std::vector<std::unique_ptr<Component>> retired_;
};

}  // namespace engine

// How an animator moves through its states: time, events, transitions and state behaviours.
#include <algorithm>
#include <cmath>

#include "engine/fx/animator.h"
#include "engine/fx/animator_runtime.h"

namespace engine {
namespace {

// Travels as a plain int into CallBehaviours, which picks the behaviour method by it.
enum Phase { kEnter, kUpdate, kExit };

// A state chained to itself through zero-length states must not hang the frame.
constexpr int kMostHopsAFrame = 8;
// Bounds one FireEvents call: a 10 s step over a loop of 0.001 s would otherwise gather 10000
// firings of a single event. Firings past the bound are dropped, not kept for the next step.
constexpr int kMostEventsAFrame = 1000;
// Sums of frame times miss round numbers by a hair: an event or exit point that close counts as
// reached, so an event at a state's very end fires before the state is left at that end.
constexpr double kTimeSlack = 1e-6;

// Integers are tested before numbers in general because is_number() is true for them too: 2
// arrives as int, 2.0 as float. Null gives an empty any, and an array or object arrives as a
// string holding its JSON text.
std::any ArgumentOf(const nlohmann::ordered_json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return static_cast<int>(json.get<int64_t>());
    if (json.is_number()) return json.get<float>();
    if (json.is_string()) return json.get<std::string>();
    return json.dump();
}

}  // namespace

// Tells a caller whether it may go on after a callback. An equal epoch means the runtime was not
// reset, an equal serial that this layer has not changed state again. The size is tested before
// the index is used.
bool Animator::Still(int layer, uint64_t serial, uint64_t epoch) const {
    return IsAlive() && epoch == epoch_ && layer < static_cast<int>(layers_.size()) &&
           layers_[layer].serial == serial;
}

// Pointers are collected first, so the loop does not walk layers_ while a behaviour may be
// changing it. A mere change of state does not end the round: the remaining behaviours still hear
// this phase, and the caller notices the change through Still().
void Animator::CallBehaviours(int layer, int state, int phase, const AnimatorStateInfo& info) {
    std::vector<StateBehaviour*> behaviours;
    for (auto& behaviour : layers_[layer].states[state].behaviours) behaviours.push_back(behaviour.get());
    const uint64_t epoch = epoch_;
    for (StateBehaviour* behaviour : behaviours) {
        // A behaviour that rebuilt or destroyed the animator ends the round; the others would
        // hear of a state that is gone.
        if (epoch != epoch_ || !IsAlive()) return;
        if (phase == kEnter)
            behaviour->OnStateEnter(*this, info);
        else if (phase == kUpdate)
            behaviour->OnStateUpdate(*this, info);
        else
            behaviour->OnStateExit(*this, info);
    }
}

// Makes `state` current without a blend: the entered states hear their exit, then the new one its
// entry. Entering the current state again restarts it, with both calls. False means a callback
// changed the layer or the animator, and the caller must stop working on it.
bool Animator::EnterInstantly(int layer, int state, double time) {
    LayerRuntime& runtime = layers_[layer];
    std::vector<std::pair<int, AnimatorStateInfo>> leaving;
    // Taken before the fields below are overwritten. In a blend both states leave, each with its
    // own time.
    for (int s : runtime.entered)
        leaving.emplace_back(s, InfoOf(layer, s, s == runtime.next ? runtime.nextTime : runtime.time));
    // Emptied before the exit calls, so a state change made inside one of them does not report the
    // same exits twice.
    runtime.entered.clear();
    runtime.current = state;
    runtime.time = time;
    runtime.includeStart = true;
    runtime.next = -1;
    runtime.fadeElapsed = runtime.fadeDuration = 0;
    // Forces the first write of each track, even when its value equals the one written on an
    // earlier visit.
    for (auto& binding : runtime.states[state].bindings) binding.applied = false;
    const uint64_t serial = ++runtime.serial, epoch = epoch_;
    for (auto& [s, info] : leaving) {
        CallBehaviours(layer, s, kExit, info);
        if (!Still(layer, serial, epoch)) return false;
    }
    layers_[layer].entered.push_back(state);
    CallBehaviours(layer, state, kEnter, InfoOf(layer, state, time));
    return Still(layer, serial, epoch);
}

// Both states stay in `entered` until FinishCrossFade, so both hear updates during the blend. A
// state cannot blend with itself, so a call for the current one restarts it.
bool Animator::BeginCrossFade(int layer, int state, double time, float duration) {
    if (state == layers_[layer].current) return EnterInstantly(layer, state, time);
    // A new blend cuts the one under way short: its target becomes the state blended from.
    if (layers_[layer].next >= 0 && !FinishCrossFade(layer)) return false;
    // Finishing the old blend may have made this state current: while A blends into B, a call for
    // B gets here with B playing and restarts it at `time`.
    if (state == layers_[layer].current) return EnterInstantly(layer, state, time);
    LayerRuntime& runtime = layers_[layer];
    runtime.next = state;
    runtime.nextTime = time;
    runtime.nextIncludeStart = true;
    runtime.fadeElapsed = 0;
    runtime.fadeDuration = duration;
    for (auto& binding : runtime.states[state].bindings) binding.applied = false;
    const uint64_t serial = ++runtime.serial, epoch = epoch_;
    runtime.entered.push_back(state);
    CallBehaviours(layer, state, kEnter, InfoOf(layer, state, time));
    return Still(layer, serial, epoch);
}

// The target keeps its time, its bindings and a start event still to fire. It hears no entry here,
// because BeginCrossFade already told it; only the old state hears its exit.
bool Animator::FinishCrossFade(int layer) {
    LayerRuntime& runtime = layers_[layer];
    const int old = runtime.current;
    AnimatorStateInfo info = InfoOf(layer, old, runtime.time);
    runtime.current = runtime.next;
    runtime.time = runtime.nextTime;
    runtime.includeStart = runtime.nextIncludeStart;
    runtime.next = -1;
    runtime.fadeElapsed = runtime.fadeDuration = 0;
    if (auto it = std::find(runtime.entered.begin(), runtime.entered.end(), old); it != runtime.entered.end())
        runtime.entered.erase(it);
    const uint64_t serial = ++runtime.serial, epoch = epoch_;
    CallBehaviours(layer, old, kExit, info);
    return Still(layer, serial, epoch);
}

// False means a receiver changed the layer, and the events still due are dropped. A step that
// stands still or runs backwards fires nothing.
bool Animator::FireEvents(int layer, int state, double from, double to, bool includeStart, uint64_t serial) {
    const AnimatorState& s = StateAt(layer, state);
    if (s.events.empty() || to <= from) return true;
    // Each event once per pass: those in (from, to], and one exactly at `from` when the state has
    // just begun there.
    struct Due {
        double at;
        size_t event;
    };
    std::vector<Due> due;
    auto inside = [&](double t) {
        // Both ends use the same slack, so steps join without gap or overlap: an event a hair past
        // `to` fires now, and the next step, starting there, skips it.
        return (t > from + kTimeSlack || (includeStart && t >= from - kTimeSlack)) && t <= to + kTimeSlack;
    };
    const double length = s.length;
    for (size_t i = 0; i < s.events.size() && due.size() < kMostEventsAFrame; ++i) {
        const double at = s.events[i].time;
        // Without passes the event time is compared as written. A zero length must not reach the
        // division below.
        if (!s.loop || length <= 0) {
            if (inside(at)) due.push_back({at, i});
            continue;
        }
        // Starts at the last pass that puts the event at or before `from`. With length 2, an event
        // at 0.5 and a step from 1.9 to 4.6, k = 0 gives 0.5, too early; 2.5 and 4.5 fire; 6.5
        // ends the loop.
        for (double k = std::floor((from - at) / length); due.size() < kMostEventsAFrame; ++k) {
            double t = at + k * length;
            if (t > to + kTimeSlack) break;
            if (inside(t)) due.push_back({t, i});
        }
    }
    // Firings were gathered event by event: over two passes of length 2, events at 0.5 and 1 come
    // as 0.5, 2.5, 1, 3 and must go out as 0.5, 1, 2.5, 3.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at < b.at || (a.at == b.at && a.event < b.event); });
    const uint64_t epoch = epoch_;
    for (const Due& d : due) {
        const AnimationEvent& event = s.events[d.event];
        if (Node* node = GetNode()) node->SendMessage(event.method, ArgumentOf(event.argument));
        if (!Still(layer, serial, epoch)) return false;
    }
    return true;
}

// A condition on an unknown parameter does not hold, which lets StepLayer use the parameter
// indices of a passing transition unchecked.
bool Animator::Holds(const TransitionCondition& condition) const {
    int index = controller_->FindParameter(condition.parameter);
    if (index < 0) return false;
    const float value = parameters_[index];
    using Mode = TransitionCondition::Mode;
    switch (condition.mode) {
        case Mode::If:
            return value != 0;
        case Mode::IfNot:
            return value == 0;
        case Mode::Greater:
            return value > condition.threshold;
        case Mode::Less:
            return value < condition.threshold;
        case Mode::Equals:
            return std::abs(value - condition.threshold) < 1e-6f;
        case Mode::NotEqual:
            return std::abs(value - condition.threshold) >= 1e-6f;
    }
    return false;
}

const AnimatorTransition* Animator::FindTransition(int layer) {
    const LayerRuntime& runtime = layers_[layer];
    const AnimatorState& state = StateAt(layer, runtime.current);
    auto passes = [&](const AnimatorTransition& t, bool fromAnyState) {
        // Otherwise a condition that stays true would restart the state on each hop.
        if (fromAnyState && t.target == runtime.current) return false;
        // The exit time is a fraction of the length: 0.75 of a 2 s state is 1.5 s. Time grows over
        // the passes of a loop, so 2.5 waits until 5 s.
        if (t.exitTime && runtime.time + kTimeSlack < *t.exitTime * state.length) return false;
        return std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return Holds(c); });
    };
    // Transitions from any state come first: they interrupt whatever plays.
    for (const AnimatorTransition& t : controller_->Layers()[layer].anyState)
        if (passes(t, true)) return &t;
    for (const AnimatorTransition& t : state.transitions)
        if (passes(t, false)) return &t;
    return nullptr;
}

// Each hop advances the current state, fires its events and takes at most one transition. The
// serial is compared after callbacks, so a state change made by one of them ends the step.
void Animator::StepLayer(int layer, double seconds) {
    if (layers_[layer].current < 0) return;
    uint64_t serial = layers_[layer].serial;
    const uint64_t epoch = epoch_;
    double advance = seconds;
    for (int hop = 0; hop < kMostHopsAFrame; ++hop) {
        LayerRuntime& runtime = layers_[layer];
        const AnimatorState& state = StateAt(layer, runtime.current);
        const double before = runtime.time;
        runtime.time += advance * state.speed;
        const bool includeStart = runtime.includeStart;
        // If time did not move, an event at the very start has not fired yet and stays pending.
        if (runtime.time > before) runtime.includeStart = false;
        if (!FireEvents(layer, runtime.current, before, runtime.time, includeStart, serial)) return;
        // During a blend both states advance at their own speed, the fade runs in unscaled
        // seconds, and no transition is looked for.
        if (layers_[layer].next >= 0) {
            LayerRuntime& blending = layers_[layer];
            const double nextBefore = blending.nextTime;
            blending.nextTime += advance * StateAt(layer, blending.next).speed;
            const bool nextStart = blending.nextIncludeStart;
            if (blending.nextTime > nextBefore) blending.nextIncludeStart = false;
            if (!FireEvents(layer, blending.next, nextBefore, blending.nextTime, nextStart, serial)) return;
            layers_[layer].fadeElapsed += advance;
            if (layers_[layer].fadeElapsed + kTimeSlack >= layers_[layer].fadeDuration)
                FinishCrossFade(layer);
            return;
        }
        const AnimatorTransition* transition = FindTransition(layer);
        if (!transition) return;
        for (const TransitionCondition& condition : transition->conditions) {
            int index = controller_->FindParameter(condition.parameter);
            // Triggers are used up before the next state is entered, so the next hop cannot pass
            // on the same one.
            if (controller_->Parameters()[index].type == ParameterType::Trigger) parameters_[index] = 0;
        }
        // Time past the exit point carries into the next state, so chained states keep their beat.
        double leftover = 0;
        if (transition->exitTime && state.length > 0 && state.speed > 0) {
            // With length 2, exit time 1, speed 2 and a step of 0.5 s from 1.3 to 2.3, the excess
            // 0.3 is 0.15 s of frame time. The clamp matters when the exit point was passed in an
            // earlier frame.
            double past = (layers_[layer].time - *transition->exitTime * state.length) / state.speed;
            leftover = std::clamp(past, 0.0, advance);
        }
        const AnimatorState& target = StateAt(layer, transition->target);
        const double start = transition->offset * target.length;
        if (transition->duration > 0 && transition->target != layers_[layer].current) {
            BeginCrossFade(layer, transition->target, start, transition->duration);
            return;
        }
        if (!EnterInstantly(layer, transition->target, start) || epoch != epoch_) return;
        // EnterInstantly bumped the serial itself, so the old copy would read as a foreign change.
        serial = layers_[layer].serial;
        advance = leftover;
    }
}

// All layers advance before any is written, and behaviours update last, so they see this frame's
// values and may override them.
void Animator::Step(double seconds) {
    if (!EnsureBound()) return;
    const uint64_t epoch = epoch_;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        StepLayer(l, seconds);
        if (epoch != epoch_ || !IsAlive()) return;
    }
    for (int l = 0; l < static_cast<int>(layers_.size()) && epoch == epoch_; ++l) ApplyLayer(l);
    for (int l = 0; l < static_cast<int>(layers_.size()) && epoch == epoch_ && IsAlive(); ++l) {
        const uint64_t serial = layers_[l].serial;
        // A copy, because a behaviour may change the list. A change of state ends the updates of
        // this layer only.
        for (int s : std::vector(layers_[l].entered)) {
            const LayerRuntime& runtime = layers_[l];
            CallBehaviours(l, s, kUpdate, InfoOf(l, s, s == runtime.next ? runtime.nextTime : runtime.time));
            if (!Still(l, serial, epoch)) break;
        }
    }
}

}  // namespace engine

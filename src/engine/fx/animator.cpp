/*
 * Ties a node to an animator controller and keeps the live side of it: the state each layer is in,
 * the parameter values and the state behaviours. EnsureBound loads the controller on demand, and
 * BuildRuntime lays out arrays that share the controller's indexes, so one index serves both.
 * Advance enters default states where a layer has none, then hands the time to Step. Entering a
 * state can run callbacks that rebuild or reset all this, so callers note epoch_ first and touch
 * the layers afterwards only if it is unchanged.
 */
#include "engine/fx/animator.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/fx/animator_runtime.h"
#include "engine/fx/fx_system.h"
#include "engine/platform/log.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

// Messages go to the one-argument wrappers, so a "Play" message acts on layer 0 from the state's
// start.
void Animator::Describe(TypeInfo<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Method("Play", &Animator::PlayMessage)
        .Method("SetTrigger", &Animator::SetTriggerMessage)
        .Method("ResetTrigger", &Animator::ResetTriggerMessage);
}

std::string Animator::Who() const {
    std::string who = "Animator on " + (GetNode() ? GetNode()->Name() : std::string("?"));
    if (controller_) who += " (" + controller_->Name() + ")";
    return who;
}

// A null value clears assigned_, which hands the choice back to the path in `controller`. Default
// states are entered now only on an active node; otherwise OnEnable enters them.
void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller_ = std::move(value);
    assigned_ = controller_ != nullptr;
    bound_ = false;
    EnsureBound();
    if (IsActiveAndEnabled()) EnterDefaults();
}

const AnimatorController* Animator::Controller() {
    EnsureBound();
    return controller_.get();
}

// Binds again when the path differs from the one last loaded, unless a controller was set in code.
// bound_ is set before loading, so a failed load is not repeated on every call, only after the
// path changes or SetController runs.
bool Animator::EnsureBound() {
    if (bound_ && (assigned_ || loadedPath_ == controller)) return controller_ != nullptr;
    bound_ = true;
    if (!assigned_) {
        loadedPath_ = controller;
        controller_.reset();
        if (!controller.empty()) {
            if (Resources* resources = Resources::Current())
                controller_ = resources->Load<AnimatorController>(controller);  // reports a missing one
            else
                Problems::Report("Missing animator controller " + controller + ": no resource library");
        }
    }
    // Runs even without a controller, so that the previous one's layers and parameters do not
    // linger.
    BuildRuntime();
    return controller_ != nullptr;
}

void Animator::BuildRuntime() {
    ++epoch_;
    // The rebuild may have been started from inside one of these behaviours, so they are parked in
    // retired_ instead of destroyed here; the next Advance frees them.
    for (auto& layer : layers_)
        for (auto& state : layer.states)
            for (auto& behaviour : state.behaviours) retired_.push_back(std::move(behaviour));
    layers_.clear();
    parameters_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& parameter : controller_->Parameters())
        parameters_.push_back(parameter.defaultValue);
    layers_.resize(controller_->Layers().size());
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& layer = controller_->Layers()[l];
        layers_[l].states.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            auto& runtime = layers_[l].states[s];
            runtime.bindings.resize(state.tracks.size());
            for (const StateBehaviourEntry& entry : state.behaviours) {
                const TypeInfoBase* type = TypeRegistry::Find(entry.type);
                std::unique_ptr<Component> made =
                    type && type->IsComponent() ? type->CreateComponent() : nullptr;
                auto* behaviour = dynamic_cast<StateBehaviour*>(made.get());
                // Null covers an unknown type, a type that is no component and a component that is
                // no StateBehaviour; `made` frees the last. The state still plays without that
                // entry.
                if (!behaviour) {
                    Problems::Report(entry.where + ": no state behaviour type \"" + entry.type + "\"");
                    continue;
                }
                LoadContext ctx(entry.where);
                type->ReadFields(entry.fields, made->Self(), ctx);
                // The list takes the behaviour before `made` lets go, so a throw while the list
                // grows does not leak it.
                runtime.behaviours.emplace_back(behaviour);
                made.release();
            }
        }
    }
}

// Drops the states without calling their behaviours. The new epoch_ and serials mark work begun
// before the reset as outdated, and the cleared bindings forget what the tracks had resolved.
void Animator::ResetRuntime() {
    ++epoch_;
    for (auto& layer : layers_) {
        layer.current = layer.next = -1;
        layer.entered.clear();
        ++layer.serial;
        for (auto& state : layer.states)
            for (auto& binding : state.bindings) binding = Binding{};
    }
    if (controller_)
        for (size_t i = 0; i < parameters_.size(); ++i)
            parameters_[i] = controller_->Parameters()[i].defaultValue;
}

// Layers already in a state are skipped, so this can run every frame, and an animator with
// keepStateOnDisable resumes where it stopped. The loop ends early if a callback replaced the
// runtime or ended this animator.
void Animator::EnterDefaults() {
    if (!EnsureBound()) return;
    uint64_t epoch = epoch_;
    for (int l = 0; l < static_cast<int>(layers_.size()) && epoch == epoch_ && IsAlive(); ++l) {
        if (layers_[l].current >= 0) continue;
        if (EnterInstantly(l, controller_->Layers()[l].defaultState, 0) && epoch == epoch_) ApplyLayer(l);
    }
}

bool Animator::ValidLayer(int layer) {
    if (!EnsureBound()) {
        Problems::Report(Who() + ": no controller" + (controller.empty() ? "" : " " + controller));
        return false;
    }
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    Problems::Report(Who() + ": no layer " + std::to_string(layer));
    return false;
}

const AnimatorState& Animator::StateAt(int layer, int state) const {
    return controller_->Layers()[layer].states[state];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!ValidLayer(layer)) return;
    int index = controller_->Layers()[layer].Find(state);
    if (index < 0) {
        Problems::Report(Who() + ": no state \"" + std::string(state) + "\"");
        return;
    }
    uint64_t epoch = epoch_;
    // normalizedTime is a share of the length: 0.5 in a 2-second state starts at 1 second.
    double time = normalizedTime * StateAt(layer, index).length;
    // The pose of the state's start shows at once, before the next frame moves it on.
    if (EnterInstantly(layer, index, time) && epoch == epoch_) ApplyLayer(layer);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    if (!ValidLayer(layer)) return;
    int index = controller_->Layers()[layer].Find(state);
    if (index < 0) {
        Problems::Report(Who() + ": no state \"" + std::string(state) + "\"");
        return;
    }
    // A blend needs a state to start from and a positive duration; without either, the new state
    // starts at once.
    if (duration <= 0 || layers_[layer].current < 0) return Play(state, layer, normalizedTime);
    BeginCrossFade(layer, index, normalizedTime * StateAt(layer, index).length, duration);
}

// The index fits parameters_ because BuildRuntime fills that in the controller's order. When it is
// -1, the fault has already been reported.
int Animator::Parameter(std::string_view name) {
    if (!EnsureBound()) {
        Problems::Report(Who() + ": no controller" + (controller.empty() ? "" : " " + controller));
        return -1;
    }
    int index = controller_->FindParameter(name);
    if (index < 0) Problems::Report(Who() + ": no parameter \"" + std::string(name) + "\"");
    return index;
}

// Parameters of every type are held as floats, a set trigger being 1. The setters do not compare
// their own type with the declared one.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name); i >= 0) parameters_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name); i >= 0) parameters_[i] = 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name); i >= 0) parameters_[i] = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name); i >= 0) parameters_[i] = value ? 1.f : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name); i >= 0) parameters_[i] = static_cast<float>(value);
}
float Animator::GetFloat(std::string_view name) {
    int i = Parameter(name);
    return i >= 0 ? parameters_[i] : 0.f;
}
bool Animator::GetBool(std::string_view name) {
    int i = Parameter(name);
    return i >= 0 && parameters_[i] != 0;
}
int Animator::GetInteger(std::string_view name) {
    int i = Parameter(name);
    return i >= 0 ? static_cast<int>(std::lround(parameters_[i])) : 0;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorState& s = StateAt(layer, state);
    info.name = s.name;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    info.layer = layer;
    // Not clamped: a time of 3 in a 2-second state gives 1.5. A state without length counts as
    // finished, which avoids dividing by zero.
    info.normalizedTime = s.length > 0 ? static_cast<float>(time / s.length) : 1.f;
    return info;
}

// Being const, this does not bind a controller; until something else has, layers_ is empty and a
// default info comes back.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return InfoOf(layer, layers_[layer].current, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return InfoOf(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].next >= 0;
}

void Animator::Advance(double scaledDt, double unscaledDt) {
    retired_.clear();
    // A controller named (or renamed) after the node woke starts from its default states.
    EnterDefaults();
    double dt = updateMode == AnimatorUpdateMode::Unscaled ? unscaledDt : scaledDt;
    // A negative speed holds the pose instead of playing backwards: -1 over 0.02 seconds passes on
    // 0.
    Step(std::max(0.0, dt * speed));
}

void Animator::OnEnable() {
    FxSystem::Get().Add(this);
    EnterDefaults();
}

void Animator::OnDisable() {
    if (FxSystem* fx = FxSystem::Current()) fx->Remove(this);
    // After the reset no layer has a state, so the next OnEnable enters the defaults. When the
    // states are kept, EnterDefaults leaves them alone.
    if (!keepStateOnDisable) ResetRuntime();
}

}  // namespace engine

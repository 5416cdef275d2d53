/*
 * Runs a component's lifecycle hooks so that they pair up: flags let Wake and OnDestroy run once,
 * and OnDisable only after an OnEnable. SetEnabled and RunDestroy share the same Run methods,
 * where a repeated call does nothing. Delayed calls are handed to the engine, which holds them,
 * while routines stay in the component's own host.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the hooks run, so that they see the new state through IsActiveAndEnabled. On an
    // inactive node only this flag changes.
    enabled_ = enabled;
    if (!node_ || !node_->ActiveInHierarchy() || !IsAlive()) return;
    if (enabled) {
        RunWake();
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy() && IsAlive();
}

const TypeInfoBase* Component::Type() const { return TypeRegistry::Find(std::type_index(typeid(*this))); }

std::string Component::TypeName() const {
    if (const TypeInfoBase* type = Type()) return type->Name();
    return typeid(*this).name();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_ || !node_->ActiveInHierarchy() || !IsAlive()) {
        // A routine cannot start on an inactive host; say so, as a tool reading problems expects.
        Problems::Report("Routine not started: " + TypeName() + " on " + (node_ ? node_->Name() : "?") +
                         " is inactive");
        return {};
    }
    return routines_.Start(std::move(routine), TypeName() + " on " + node_->Name());
}

void Component::Invoke(std::string_view method, float delay, float repeat) {
    if (!IsAlive()) return;
    const TypeInfoBase* type = Type();
    // The name is checked here, because RunInvokes skips one it cannot find without a report.
    if (!type || !type->FindMethod(method)) {
        Problems::Report("Invoke of unknown method " + std::string(method) + " on " + TypeName());
        return;
    }
    Engine::Current().AddInvoke(this, std::string(method), delay, repeat);
}

void Component::CancelInvoke(std::string_view method) {
    if (Engine::Exists()) Engine::Current().CancelInvokes(this, method);
}

void Component::CancelInvoke() { CancelInvoke(std::string_view{}); }

bool Component::IsInvoking(std::string_view method) const {
    return Engine::Exists() && Engine::Current().IsInvoking(this, method);
}

void Component::RunWake() {
    if (wakeRan_) return;
    wakeRan_ = true;
    Wake();
}

void Component::RunEnable() {
    // Wake may have destroyed the component just before, so being alive is checked again.
    if (enableRan_ || !IsAlive()) return;
    enableRan_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!enableRan_) return;
    enableRan_ = false;
    OnDisable();
}

void Component::RunDestroy() {
    if (destroyRan_) return;
    // Set first, so that a hook below that destroys this component again returns at once from
    // here.
    destroyRan_ = true;
    RunDisable();
    routines_.StopAll();
    CancelInvoke();
    // Only a component that woke was ever seen by the game, so only it hears of its end.
    if (wakeRan_) OnDestroy();
    ownerToken_.reset();
    MarkDestroyed();
}

}  // namespace engine

#pragma once
// The base of behaviour on a node, with its lifecycle hooks, routines, tasks and delayed calls.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace engine {

class Node;
struct Contact2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node* GetNode() const { return node_; }
    /// The component's own switch; it runs only while it and its node are active.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// The described type, or null for a type that was never registered.
    const TypeInfoBase* Type() const;
    std::string TypeName() const;
    /// The pointer to the most derived object, as the described type's fields expect it.
    void* Self() { return dynamic_cast<void*>(this); }
    const void* Self() const { return dynamic_cast<const void*>(this); }

    /// Runs the routine's first step now; it ends when the node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines() { routines_.StopAll(); }
    size_t RoutineCount() const { return routines_.Count(); }

    /// Tasks written as member functions are owned by the component and dropped when it goes.
    OwnerToken TaskOwner() const { return ownerToken_; }

    /// Calls the described method of that name after `delay` seconds (and every `repeat` seconds
    /// after that when repeat > 0). It goes on while the node is inactive, not after destruction.
    void Invoke(std::string_view method, float delay, float repeat = 0);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks, in the order the engine calls them.
    /// Once, when the component first becomes part of an active hierarchy (or at once on add).
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, before the first update after it was enabled.
    virtual void Start() {}
    // The three per-frame hooks below note when their empty default ran, and the engine then
    // stops calling that hook on this component: an override that calls the default is taken
    // for having none.
    virtual void Update() { skipped_ |= kSkipUpdate; }
    virtual void LateUpdate() { skipped_ |= kSkipLateUpdate; }
    /// Every fixed physics step (50 a second), also while the simulation is manual.
    virtual void PhysicsStep() { skipped_ |= kSkipPhysicsStep; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    virtual void OnChildrenChanged() {}
    virtual void OnContactBegin(const Contact2D&) {}
    virtual void OnContactEnd(const Contact2D&) {}
    virtual void OnTriggerBegin(const Contact2D&) {}
    virtual void OnTriggerEnd(const Contact2D&) {}

    // Used by the node and the engine.
    void Attach(Node* node) { node_ = node; }
    void RunWake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    bool Started() const { return started_; }
    void MarkStarted() { started_ = true; }
    static constexpr uint8_t kSkipUpdate = 1, kSkipLateUpdate = 2, kSkipPhysicsStep = 4;
    /// The hooks (kSkip... bits) found to be the empty default.
    uint8_t Skipped() const { return skipped_; }

private:
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool wakeRan_ = false;
    bool enableRan_ = false;
    bool started_ = false;
    bool destroyRan_ = false;
    uint8_t skipped_ = 0;
    RoutineHost routines_;
    std::shared_ptr<const int> ownerToken_ = std::make_shared<const int>(0);
};

}  // namespace engine

#include "engine/scene/ref_codec.h"

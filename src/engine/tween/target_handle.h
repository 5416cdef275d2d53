#pragma once
// A pointer to a tween target that knows when the target has been destroyed, if it is an Object.
#include "engine/scene/object.h"

namespace engine::detail {

template <class T>
class TargetHandle {
public:
    explicit TargetHandle(T* target) : raw_(target), guard_(dynamic_cast<Object*>(target)) {}
    /// Null once a target that is an Object has been destroyed.
    T* Get() const {
        if (guard_.WasSet() && !guard_) return nullptr;
        return raw_;
    }
    Object* AsObject() const { return guard_.Get(); }

private:
    T* raw_;
    Ref<Object> guard_;
};

}  // namespace engine::detail

#pragma once
// The base of everything a scene holds, and the weak references that point at it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// A node or a component. Each has an instance id that is never reused and a slot in the object
/// table through which `Ref`s find it; the slot is cleared the moment the object is destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t InstanceId() const { return instanceId_; }
    /// False from the moment it is destroyed (even while its memory still waits to be freed).
    bool IsAlive() const { return alive_; }

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

protected:
    /// Clears the slot so every Ref reads null; the memory itself is freed later by its owner.
    void MarkDestroyed();

private:
    int64_t instanceId_;
    uint32_t slot_, generation_;
    bool alive_ = true;
};

/// The table of live objects. It belongs to the running engine; all objects end with it.
class ObjectTable {
public:
    static uint32_t Acquire(Object* object, uint32_t* generation);
    static void Release(uint32_t slot);
    static Object* Lookup(uint32_t slot, uint32_t generation);
    static int64_t NextInstanceId();
    /// How many objects were destroyed so far: unchanged, no reference has gone null since.
    static uint64_t Releases();
};

/// A weak reference: reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        if (target && static_cast<const Object*>(target)->IsAlive()) {
            const Object* object = target;
            slot_ = object->Slot();
            generation_ = object->Generation();
        } else {
            slot_ = generation_ = 0;
        }
    }
    T* Get() const {
        if (!generation_) return nullptr;
        return static_cast<T*>(ObjectTable::Lookup(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    /// True when it was set to something (which may have been destroyed since).
    bool WasSet() const { return generation_ != 0; }

private:
    uint32_t slot_ = 0, generation_ = 0;
};

}  // namespace engine

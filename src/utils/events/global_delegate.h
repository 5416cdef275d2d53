#pragma once
// A listener of the event bus: an operation, with the object it is called on when it has one.
// Two listeners are equal when both the object and the operation are.
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

namespace KluvEvents {

template <class... Args>
class GlobalDelegate {
public:
    GlobalDelegate() = default;
    /// A free operation.
    GlobalDelegate(void (*function)(Args...)) : call_(function) {
        std::memcpy(id_.data(), &function, sizeof function);
    }
    /// An operation bound to an object: equal to another binding of the same object and operation.
    template <class T>
    GlobalDelegate(T* receiver, void (T::*method)(Args...))
        : receiver_(receiver), call_([receiver, method](Args... args) { (receiver->*method)(args...); }) {
        static_assert(sizeof method <= sizeof(Identity), "member pointer too large");
        std::memcpy(id_.data(), &method, sizeof method);
        methodType_ = std::type_index(typeid(T));
    }
    /// A callable with an explicit identity (for listeners made in code without an object).
    GlobalDelegate(const void* receiver, std::function<void(Args...)> call, size_t tag = 0)
        : receiver_(receiver), call_(std::move(call)) {
        std::memcpy(id_.data(), &tag, sizeof tag);
    }

    void operator()(Args... args) const {
        if (call_) call_(args...);
    }
    const void* Receiver() const { return receiver_; }
    bool operator==(const GlobalDelegate& other) const {
        return receiver_ == other.receiver_ && id_ == other.id_ && methodType_ == other.methodType_;
    }
    explicit operator bool() const { return static_cast<bool>(call_); }

private:
    using Identity = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* receiver_ = nullptr;
    std::function<void(Args...)> call_;
    Identity id_{};
    std::type_index methodType_ = std::type_index(typeid(void));
};

}  // namespace KluvEvents

#pragma once
// What tweens are grouped by, so that a component can kill or complete "its" tweens at once.
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/scene/object.h"

namespace engine {

/// An id made from an object (its instance id, which is never reused), a number or a text. An
/// object and its instance id are the same id. The empty id matches nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(const Object* object) {
        if (object) value_ = object->InstanceId();
    }
    template <class T>
    TweenId(const Ref<T>& ref) : TweenId(static_cast<const Object*>(ref.Get())) {}
    template <std::integral I>
    TweenId(I number) : value_(static_cast<int64_t>(number)) {}
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(const char* text) : value_(std::string(text ? text : "")) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId& other) const { return IsSet() && value_ == other.value_; }

private:
    std::variant<std::monostate, int64_t, std::string> value_;
};

}  // namespace engine

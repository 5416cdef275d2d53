#pragma once
// The program-wide event bus: listeners by event name, posts that reach them at once, in order.
#include <memory>
#include <string_view>

#include "utils/events/event_target.h"

namespace KluvEvents {

class GlobalEvent {
public:
    /// The shared table, made on first use; it ends with the engine.
    static EventTarget& Target();
    static void SetTarget(std::shared_ptr<EventTarget> target);

    template <class... Args>
    static void AddListener(std::string_view name, const GlobalDelegate<Args...>& listener) {
        Target().Listen(name, listener);
    }
    template <class T, class... Args>
    static void AddListener(std::string_view name, T* receiver, void (T::*method)(Args...)) {
        Target().Listen(name, GlobalDelegate<Args...>(receiver, method));
    }
    template <class... Args>
    static void RemoveListener(std::string_view name, const GlobalDelegate<Args...>& listener) {
        Target().Remove(name, listener);
    }
    template <class T, class... Args>
    static void RemoveListener(std::string_view name, T* receiver, void (T::*method)(Args...)) {
        Target().Remove(name, GlobalDelegate<Args...>(receiver, method));
    }
    /// Posts to the name's listeners with these arguments (none for most names).
    template <class... Args>
    static void Dispatcher(std::string_view name, Args... args) {
        Target().Dispatcher<Args...>(name, args...);
    }
    template <class... Args>
    static void Listen(std::string_view name, const GlobalDelegate<Args...>& listener) {
        Target().Listen(name, listener);
    }
    template <class... Args>
    static void Remove(std::string_view name, const GlobalDelegate<Args...>& listener) {
        Target().Remove(name, listener);
    }
    static void RemoveTarget(const void* object) { Target().RemoveTarget(object); }
    static void RemoveAll() { Target().RemoveAll(); }
    static void Dispose() { Target().Dispose(); }
};

}  // namespace KluvEvents

#pragma once
// Events whose listeners come from two places: calls bound in data, and callbacks added in code.
#include <nlohmann/json.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A listener bound in data: a method by name on a component of a node, with an optional fixed
/// argument. When it has none, the event's own argument (if it has exactly one) is passed.
struct BoundCall {
    Ref<Node> target;
    std::string component;
    std::string method;
    nlohmann::ordered_json argument;  // null: none

    static void Describe(TypeInfo<BoundCall>& type) {
        type.Field("target", &BoundCall::target)
            .Field("component", &BoundCall::component)
            .Field("method", &BoundCall::method)
            .Field("arg", &BoundCall::argument);
    }
    /// Calls it; reports a problem when the node, component or method is missing.
    void Call(const std::any& eventArgument) const;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    /// Adds a listener in code; it stays until removed. Returns the id that removes it.
    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.id == id; });
    }
    /// Removes the listeners added in code; the ones bound in data stay.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size() + bound.size(); }

    /// Calls the bound listeners, then the added ones, each on a snapshot of the list.
    void Invoke(Args... args) {
        std::any argument;
        if constexpr (sizeof...(Args) == 1) argument = std::any(std::decay_t<Args>(args)...);
        for (const BoundCall& call : std::vector(bound)) call.Call(argument);
        for (auto& entry : std::vector(listeners_)) entry.listener(args...);
    }

    std::vector<BoundCall> bound;

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

template <>
struct FieldCodec<nlohmann::ordered_json> {
    static void Read(const nlohmann::ordered_json& json, nlohmann::ordered_json& value, LoadContext&) {
        value = json;
    }
    static void Write(nlohmann::ordered_json& json, const nlohmann::ordered_json& value, SaveContext&) {
        json = value;
    }
    static void Copy(const nlohmann::ordered_json& from, nlohmann::ordered_json& to, CloneContext&) {
        to = from;
    }
};

// In data an event is the array of its bound calls; a clone copies those, not the code listeners.
template <class... Args>
struct FieldCodec<Event<Args...>> {
    static void Read(const nlohmann::ordered_json& json, Event<Args...>& value, LoadContext& ctx) {
        FieldCodec<std::vector<BoundCall>>::Read(json, value.bound, ctx);
    }
    static void Write(nlohmann::ordered_json& json, const Event<Args...>& value, SaveContext& ctx) {
        FieldCodec<std::vector<BoundCall>>::Write(json, value.bound, ctx);
    }
    static void Copy(const Event<Args...>& from, Event<Args...>& to, CloneContext& ctx) {
        FieldCodec<std::vector<BoundCall>>::Copy(from.bound, to.bound, ctx);
    }
};

}  // namespace engine

#pragma once
// One table of listeners by event name, each name with a chain of listeners of one signature.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "utils/events/global_delegate.h"

namespace KluvEvents {

class EventTarget {
public:
    virtual ~EventTarget() = default;

    /// Registers a listener. A name's chain holds one signature: another is refused with an
    /// error line. A listener that is the name's only one is not added again.
    template <class... Args>
    void Listen(std::string_view name, const GlobalDelegate<Args...>& listener) {
        ListenErased(name, std::type_index(typeid(void (*)(Args...))),
                     std::make_shared<Holder<Args...>>(listener));
    }
    /// Removes the last equal listener of the name; an absent one changes nothing.
    template <class... Args>
    void Remove(std::string_view name, const GlobalDelegate<Args...>& listener) {
        Holder<Args...> probe(listener);
        RemoveErased(name, std::type_index(typeid(void (*)(Args...))), probe);
    }
    /// Calls a snapshot of the name's chain, in order, with the arguments.
    template <class... Args>
    void Dispatcher(std::string_view name, Args... args) {
        auto chain = Snapshot(name, std::type_index(typeid(void (*)(Args...))));
        for (auto& holder : chain) static_cast<Holder<Args...>&>(*holder).listener(args...);
    }
    /// Drops every listener bound to this object (the others of a shared name stay).
    void RemoveTarget(const void* object);
    void RemoveAll();
    virtual void Dispose();
    bool Disposed() const { return disposed_; }
    bool HasListeners(std::string_view name) const {
        return ListenerDictionary.count(std::string(name)) != 0;
    }
    size_t ListenerCount(std::string_view name) const;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual bool Equals(const HolderBase& other) const = 0;
        virtual const void* Receiver() const = 0;
    };
    template <class... Args>
    struct Holder final : HolderBase {
        explicit Holder(GlobalDelegate<Args...> l) : listener(std::move(l)) {}
        bool Equals(const HolderBase& other) const override {
            auto* same = dynamic_cast<const Holder*>(&other);
            return same && same->listener == listener;
        }
        const void* Receiver() const override { return listener.Receiver(); }
        GlobalDelegate<Args...> listener;
    };
    struct Chain {
        std::type_index signature = std::type_index(typeid(void));
        std::vector<std::shared_ptr<HolderBase>> listeners;
    };

    void ListenErased(std::string_view name, std::type_index signature, std::shared_ptr<HolderBase> holder);
    void RemoveErased(std::string_view name, std::type_index signature, const HolderBase& probe);
    std::vector<std::shared_ptr<HolderBase>> Snapshot(std::string_view name, std::type_index signature);

    /// The listener table: event name to its chain.
    std::map<std::string, Chain, std::less<>> ListenerDictionary;
    bool disposed_ = false;
};

}  // namespace KluvEvents

#pragma once
// A multicast notification of the localisation manager: listeners subscribe and unsubscribe
// themselves, and every raise reaches the listeners present when it began.
#include <algorithm>
#include <vector>

#include "utils/events/global_delegate.h"

namespace KluvUtils::I18n {

template <class... Args>
class I18nEvent {
public:
    using Listener = KluvEvents::GlobalDelegate<Args...>;

    void Subscribe(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    template <class T>
    void Subscribe(T* receiver, void (T::*method)(Args...)) {
        Subscribe(Listener(receiver, method));
    }
    /// Removes the latest subscription equal to the listener; nothing when there is none.
    void Unsubscribe(const Listener& listener) {
        auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
    }
    template <class T>
    void Unsubscribe(T* receiver, void (T::*method)(Args...)) {
        Unsubscribe(Listener(receiver, method));
    }
    void Raise(Args... args) const {
        // A listener may subscribe others or unsubscribe while it is called: those added wait for
        // the next raise, and one removed meanwhile is not called.
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot)
            if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
                listener(args...);
    }
    size_t Count() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace KluvUtils::I18n

/*
 * Keeps the chains behind the typed templates of EventTarget, with argument types reduced to a
 * type_index. ListenErased and RemoveErased edit a chain; Snapshot checks the signature and copies
 * the chain for Dispatcher, whose static_cast relies on that check. No chain is left empty, so a
 * name in the table has at least one listener.
 */
#include "utils/events/event_target.h"

#include "engine/platform/log.h"

namespace KluvEvents {

void EventTarget::ListenErased(std::string_view name, std::type_index signature,
                               std::shared_ptr<HolderBase> holder) {
    if (disposed_) return;
    auto it = ListenerDictionary.find(name);
    if (it == ListenerDictionary.end()) {
        ListenerDictionary.emplace(std::string(name), Chain{signature, {std::move(holder)}});
        return;
    }
    Chain& chain = it->second;
    if (chain.listeners.size() == 1 && chain.listeners[0]->Equals(*holder)) return;
    if (chain.signature != signature) {
        engine::Log::Error("Linsten: {} Error,You Must linsten Same Signed Function", name);
        return;
    }
    chain.listeners.push_back(std::move(holder));
}

void EventTarget::RemoveErased(std::string_view name, std::type_index signature, const HolderBase& probe) {
    auto it = ListenerDictionary.find(name);
    if (it == ListenerDictionary.end() || it->second.signature != signature) return;
    auto& list = it->second.listeners;
    for (auto last = list.rbegin(); last != list.rend(); ++last) {
        if ((*last)->Equals(probe)) {
            // A reverse iterator's base() is one place past its element, so the extra step gives
            // the element itself: for a match at index 1, last.base() is index 2 and this is index
            // 1.
            list.erase(std::next(last).base());
            break;
        }
    }
    // Dropping the entry also frees the name for listeners of another signature.
    if (list.empty()) ListenerDictionary.erase(it);
}

std::vector<std::shared_ptr<EventTarget::HolderBase>> EventTarget::Snapshot(std::string_view name,
                                                                            std::type_index signature) {
    auto it = ListenerDictionary.find(name);
    if (it == ListenerDictionary.end()) return {};
    if (it->second.signature != signature) {
        // The arguments of a post must match its listeners; a mismatch is the poster's error.
        engine::Log::Error("Dispatcher: {} posted with arguments its listeners do not take", name);
        return {};
    }
    // The copy lets listeners add or remove others during a post without disturbing its loop; one
    // removed meanwhile is still called by that post.
    return it->second.listeners;
}

void EventTarget::RemoveTarget(const void* object) {
    for (auto it = ListenerDictionary.begin(); it != ListenerDictionary.end();) {
        auto& list = it->second.listeners;
        // Free functions have a null receiver, so a null object drops those of every name.
        std::erase_if(list, [object](const auto& holder) { return holder->Receiver() == object; });
        it = list.empty() ? ListenerDictionary.erase(it) : std::next(it);
    }
}

void EventTarget::RemoveAll() { ListenerDictionary.clear(); }

void EventTarget::Dispose() {
    ListenerDictionary.clear();
    // From here on Listen is silently ignored, whereas RemoveAll leaves the table open for new
    // listeners.
    disposed_ = true;
}

size_t EventTarget::ListenerCount(std::string_view name) const {
    auto it = ListenerDictionary.find(name);
    return it == ListenerDictionary.end() ? 0 : it->second.listeners.size();
}

}  // namespace KluvEvents

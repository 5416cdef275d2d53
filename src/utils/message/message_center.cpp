/*
 * Keeps two separate maps from key to listener chain, one for plain events and one for events with
 * data, so the same key can exist in both. Subscribing creates a missing chain; leaving and
 * emitting only look one up and log a warning when it is absent.
 */
#include "utils/message/message_center.h"

#include <fmt/format.h>

#include "engine/platform/log.h"

namespace KluvEvents {

namespace {

constexpr std::string_view kOffWarning = "[off]没有这个定义的事件:";
constexpr std::string_view kEmitWarning = "[emit]没有这个定义的事件:";

// Gives a pointer to the stored chain, or null. The maps compare through std::less<>, so the
// lookup builds no temporary string.
template <class Map>
auto* Find(Map& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void MessageCenter::On(std::string_view key, const Action& action) { GetAddAction0(key).Add(action); }

void MessageCenter::On(std::string_view key, const DataAction& action) { GetAddAction1(key).Add(action); }

void MessageCenter::Off(std::string_view key, const Action& action) {
    // The chain stays in the map even when its last listener leaves, so a later emit on that key
    // calls nobody and logs nothing.
    if (CommonEvent* event = Find(mDicEvents0, key)) return event->Remove(action);
    engine::Log::Warn("{}{}", kOffWarning, key);
}

void MessageCenter::Off(std::string_view key, const DataAction& action) {
    if (CommonEventWithData* event = Find(mDicEvents1, key)) return event->Remove(action);
    engine::Log::Warn("{}{}", kOffWarning, key);
}

void MessageCenter::Emit(std::string_view key) {
    if (CommonEvent* event = Find(mDicEvents0, key)) return event->Invoke();
    engine::Log::Warn("{}{}", kEmitWarning, key);
}

void MessageCenter::Emit(std::string_view key, EventData data) {
    // Listeners receive a reference to this call's own copy, so one that needs the record later
    // must copy it.
    if (CommonEventWithData* event = Find(mDicEvents1, key)) return event->Invoke(data);
    engine::Log::Warn("{}{}", kEmitWarning, key);
}

void MessageCenter::Remove(std::string_view key) {
    if (auto it = mDicEvents0.find(key); it != mDicEvents0.end()) mDicEvents0.erase(it);
    if (auto it = mDicEvents1.find(key); it != mDicEvents1.end()) mDicEvents1.erase(it);
}

void MessageCenter::ClearAll() {
    mDicEvents0.clear();
    mDicEvents1.clear();
}

MessageCenter::CommonEvent& MessageCenter::GetAddAction0(std::string_view key) {
    auto it = mDicEvents0.find(key);
    // Map nodes do not move, so the returned reference survives later inserts and ends when the
    // key is removed or everything is cleared.
    if (it == mDicEvents0.end()) it = mDicEvents0.emplace(std::string(key), CommonEvent{}).first;
    return it->second;
}

MessageCenter::CommonEventWithData& MessageCenter::GetAddAction1(std::string_view key) {
    auto it = mDicEvents1.find(key);
    if (it == mDicEvents1.end()) it = mDicEvents1.emplace(std::string(key), CommonEventWithData{}).first;
    return it->second;
}

}  // namespace KluvEvents

/*
 * Sends log lines to a replaceable sink and keeps a list of distinct problems. Both share one
 * state object guarded by one mutex, and reporting a new problem also logs it as a warning.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    Log::Sink sink;
    std::vector<std::string> problems;
    std::unordered_set<std::string> seen;
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

void DefaultSink(LogLevel level, std::string_view text) {
    // Indexed by the LogLevel value, so the order must match the enum.
    static constexpr const char* kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

}  // namespace

void Log::SetEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().enabled = on;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(State().mutex);
        if (!State().enabled && level != LogLevel::Error) return;
        // The sink is copied under the lock and called after its release; a sink that itself logs
        // would otherwise block on this mutex.
        sink = State().sink;
    }
    if (sink)
        sink(level, text);
    else
        DefaultSink(level, text);
}

void Problems::Report(std::string text) {
    {
        std::lock_guard lock(State().mutex);
        if (!State().seen.insert(text).second) return;
        State().problems.push_back(text);
    }
    // Write takes the same mutex, so this call must stay outside the locked block.
    Log::Warn("{}", text);
}

const std::vector<std::string>& Problems::All() { return State().problems; }

void Problems::Clear() {
    std::lock_guard lock(State().mutex);
    State().problems.clear();
    State().seen.clear();
}

}  // namespace engine

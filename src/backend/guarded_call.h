#pragma once
// Backend calls whose answer could not be read end with an error. Where the earning manager must go
// on regardless (the start-up roads, the reward), such a call counts as one that got no answer.
#include <exception>
#include <optional>

#include "engine/async/task.h"
#include "engine/platform/log.h"

template <class R>
engine::Task<std::optional<R>> GuardedCall(engine::Task<std::optional<R>> call, const char* what) {
    std::optional<R> answer;
    try {
        answer = co_await std::move(call);
    } catch (const std::exception& error) {
        // The reason names what failed, never the answer's content.
        engine::Log::Error("{}: the answer could not be read, taken as none ({})", what, error.what());
    }
    co_return answer;
}

inline engine::Task<void> GuardedCall(engine::Task<void> call, const char* what) {
    try {
        co_await std::move(call);
    } catch (const std::exception& error) {
        engine::Log::Error("{} failed: {}", what, error.what());
    }
}

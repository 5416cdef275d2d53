/*
 * Turns level events into log lines and drops custom events. The three level hooks share one
 * helper that shifts the level to its one-based name and applies the cut-off.
 */
#include "backend/game_dot.h"

#include <fmt/format.h>

#include "engine/platform/log.h"

namespace {

void LogLevelCall(std::string_view label, int level) {
    const int named = level + 1;
    // Level 998 is logged as Level999; level 999 would be number 1000 and is skipped silently.
    if (named >= GameDotManager::kFirstUnnamedLevel) return;
    engine::Log::Info("{}{}", label, GameDotManager::LevelToString(named));
}

}  // namespace

void GameDotManager::LevelStart(int level) { LogLevelCall("调用服务接口: levelStart : ", level); }
void GameDotManager::LevelFail(int level) { LogLevelCall("调用服务接口: levelFail : ", level); }
void GameDotManager::LevelComplete(int level) { LogLevelCall("调用服务接口: levelComplete : ", level); }

// Logs the number as given, with no shift and no cut-off.
void GameDotManager::SetPlayerLevel(int level) {
    engine::Log::Info("调用服务接口: setPlayerLevel : {}", level);
}

// Three digits are a minimum width, not a limit: 1000 would give Level1000.
std::string GameDotManager::LevelToString(int n) { return fmt::format("Level{:03}", n); }

// No service takes these events any more; the calls stay so their callers need not change.
void GameDotManager::CustomerEvent(std::string_view) {}
void GameDotManager::CustomerEvent(std::string_view, std::string_view) {}

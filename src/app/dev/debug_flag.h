#pragma once
// Whether the game runs with its debug setting on. The setting lives in the backend layer, above
// this one, so the game installs the question at start-up; until it does, debug is off.
#include <functional>
#include <utility>

class DevDebugFlag {
public:
    /// Installs the question; an empty one removes it.
    static void Install(std::function<bool()> isDebug) { hook_ = std::move(isDebug); }
    static bool IsOn() { return hook_ && hook_(); }

private:
    static inline std::function<bool()> hook_;
};

#pragma once
// How a stand-in ad ends when nobody taps: the playtest driver sets it, a person leaves it unset.
#include <optional>
#include <string_view>

namespace standins {

enum class AdOutcome {
    Reward,    // watched to the end
    Skip,      // closed early: shown, but nothing earned
    Fail,      // never shown: the native layer reports a failed play
    NotReady,  // no ad to be had: readiness answers false
};

/// "reward", "skip", "fail" or "not_ready"; nothing for any other text.
std::optional<AdOutcome> ParseAdOutcome(std::string_view name);
std::string_view AdOutcomeName(AdOutcome outcome);

}  // namespace standins

/*
 * Maps ad outcomes to fixed words and back, with the spellings kept in AdOutcomeName alone.
 */
#include "standins/desktop_host/ad_outcome.h"

namespace standins {

std::optional<AdOutcome> ParseAdOutcome(std::string_view name) {
    // A new outcome must join this list as well, or its word will not parse.
    for (AdOutcome outcome : {AdOutcome::Reward, AdOutcome::Skip, AdOutcome::Fail, AdOutcome::NotReady})
        if (AdOutcomeName(outcome) == name) return outcome;
    return std::nullopt;
}

std::string_view AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Reward:
            return "reward";
        case AdOutcome::Skip:
            return "skip";
        case AdOutcome::Fail:
            return "fail";
        case AdOutcome::NotReady:
            return "not_ready";
    }
    return "";
}

}  // namespace standins

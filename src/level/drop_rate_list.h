#pragma once
// The drop tables of a level row, written "301_5,402_10": a fruit type id and a percent, pair by
// pair.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The (type id, percent) pairs in their order; nothing for a malformed or empty text, with the
/// reason in `why`.
std::optional<std::vector<std::pair<int, int>>> ParseDropRateList(std::string_view text, std::string& why);

/*
 * Splits the text at commas and each piece at its first underscore, and accepts the list only if
 * every piece holds two whole integers. The first bad piece ends the parse and drops the pairs
 * read so far.
 */
#include "level/drop_rate_list.h"

#include <charconv>

namespace {

bool ReadInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what rejects "5x".
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> ParseDropRateList(std::string_view text, std::string& why) {
    std::vector<std::pair<int, int>> rates;
    for (size_t start = 0;;) {
        // In "301_5,402_10" the comma is at 5, so the next piece starts at 6. A trailing comma
        // leaves an empty last piece, which fails.
        const size_t comma = text.find(',', start);
        const std::string_view pair =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const size_t mark = pair.find('_');
        int typeId = 0;
        int percent = 0;
        if (mark == std::string_view::npos || !ReadInt(pair.substr(0, mark), typeId) ||
            !ReadInt(pair.substr(mark + 1), percent)) {
            why = "\"" + std::string(pair) + "\" is not a type id and a percent joined by \"_\"";
            return std::nullopt;
        }
        rates.emplace_back(typeId, percent);
        if (comma == std::string_view::npos) return rates;
        start = comma + 1;
    }
}

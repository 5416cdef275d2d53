/*
 * Turns the text of a spawn table into a map keyed 0, 1, 2 and so on in text order. Each entry is
 * cut out at the commas, split at its first "_" and checked before it is stored. The first bad
 * entry ends the parse with no table at all, never a partial one.
 */
#include "level/s_fruit_info.h"

#include <charconv>

namespace {

// The whole text must be the number: "30x" stops short of the end and fails, as do a leading space
// and a value too big for an int.
bool ReadInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool ReadEntry(std::string_view entry, S_FruitInfo& out, std::string* error) {
    const size_t joint = entry.find('_');
    if (joint == std::string_view::npos)
        return Fail(error, "entry \"" + std::string(entry) + "\" has no \"_\"");
    int typeId = 0, rate = 0;
    if (!ReadInt(entry.substr(0, joint), typeId) || typeId < 100)
        return Fail(error, "entry \"" + std::string(entry) + "\" has no fruit type id");
    if (!ReadInt(entry.substr(joint + 1), rate) || rate < 0)
        return Fail(error, "entry \"" + std::string(entry) + "\" has no weight");
    // "203_30" becomes type 2, id 3, rate 30.
    out = S_FruitInfo::FromTypeId(typeId, rate);
    return true;
}

}  // namespace

std::optional<FruitRateTable> ParseFruitRateList(std::string_view text, std::string* error) {
    if (text.empty()) {
        Fail(error, "the spawn table is empty");
        return std::nullopt;
    }
    FruitRateTable table;
    size_t start = 0;
    for (int key = 0;; ++key) {
        const size_t comma = text.find(',', start);
        const std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        S_FruitInfo info;
        if (!ReadEntry(entry, info, error)) return std::nullopt;
        table[key] = info;
        if (comma == std::string_view::npos) break;
        // After a trailing comma `start` equals the text's length, which gives an empty entry that
        // is then refused.
        start = comma + 1;
    }
    return table;
}

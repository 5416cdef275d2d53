/*
 * Text helpers for UTF-8 strings. Casing goes code point by code point through ToUpper and
 * ToLower, which map Latin, Greek and Cyrillic ranges and return other characters unchanged, while
 * splitting compares bytes. Split2DArray uses Split twice: for the rows, then for the cells of
 * each row.
 */
#include "utils/string_extensions.h"

#include "engine/text/utf8.h"
#include "utils/string_tool.h"

namespace KluvUtils {

thread_local std::vector<std::vector<std::string>> StringExtensions::_cacheList;

namespace {

// Simple case pairs of the scripts the game's languages are written in.
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1, not the division sign
    // The capital lies outside Latin-1, so the offset of 32 does not apply.
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs capitals with small letters; the run 0x139..0x148 and 0x179..0x17E
        // puts the capital on the odd code point.
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // 0x101 is odd and becomes 0x100; 0x13A, in an odd-capital run, becomes 0x139.
        if (oddCapitals ? c % 2 == 0 : c % 2 == 1) return c - 1;
        return c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek, not the final sigma
    // Subtracting 32 would give 0x3A2, which is no letter; both small sigmas share the capital
    // 0x3A3.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1, not the multiplication sign
    // Must come before the next range, whose even-capital rule would turn 0x178 into 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddCapitals ? c % 2 == 1 : c % 2 == 0) return c + 1;
        return c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;  // Greek
    if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

}  // namespace

std::string StringExtensions::ToFirstCharUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        // The loop relies on Utf8Decode moving pos past the character it read.
        const char32_t c = engine::Utf8Decode(text, pos);
        engine::Utf8Append(out, first ? ToUpper(c) : ToLower(c));
        first = false;
    }
    return out;
}

// The parts are views into `text`, which must outlive them. Empty pieces are kept: "a,,b" split at
// "," gives "a", "" and "b".
std::vector<std::string_view> StringExtensions::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator would be found at `start` every time and the loop would never advance.
    if (separator.empty()) {
        parts.push_back(text);
        return parts;
    }
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::vector<std::vector<std::string>> StringExtensions::Split2DArray(std::string_view text,
                                                                     std::string_view inner,
                                                                     std::string_view outer) {
    _cacheList.clear();
    // Split would turn empty text into one empty piece, giving a row with one empty cell instead
    // of no rows.
    if (text.empty()) return {};
    for (std::string_view line : Split(text, outer)) {
        std::vector<std::string>& row = _cacheList.emplace_back();
        for (std::string_view cell : Split(line, inner)) row.emplace_back(cell);
    }
    std::vector<std::vector<std::string>> rows = std::move(_cacheList);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    _cacheList.clear();
    return rows;
}

std::string StringExtensions::CapLength(std::string_view text, int max) {
    return StringTool::CapLength(text, max);
}

}  // namespace KluvUtils

/*
 * Turns a colour written in a tag or setting into four floats, or into nothing when it cannot be
 * read. A leading '#' commits the text to the hexadecimal form, with no fallback to names. Other
 * text is looked up in a small table, one entry after another.
 */
#include "engine/text/text_color.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    TextColor color;
};

// Names must be lower case here, since the comparison lowers just the caller's text. The array
// size is deduced, so an entry can be added without changing a count.
constexpr std::array kNamedColors{
    NamedColor{"black", TextColor::FromBytes(0, 0, 0)},
    NamedColor{"white", TextColor::FromBytes(255, 255, 255)},
    NamedColor{"red", TextColor::FromBytes(255, 0, 0)},
    NamedColor{"green", TextColor::FromBytes(0, 128, 0)},
    NamedColor{"lime", TextColor::FromBytes(0, 255, 0)},
    NamedColor{"blue", TextColor::FromBytes(0, 0, 255)},
    NamedColor{"yellow", TextColor::FromBytes(255, 255, 0)},
    NamedColor{"orange", TextColor::FromBytes(255, 165, 0)},
    NamedColor{"purple", TextColor::FromBytes(128, 0, 128)},
    NamedColor{"magenta", TextColor::FromBytes(255, 0, 255)},
    NamedColor{"cyan", TextColor::FromBytes(0, 255, 255)},
    NamedColor{"brown", TextColor::FromBytes(165, 42, 42)},
    NamedColor{"grey", TextColor::FromBytes(128, 128, 128)},
    NamedColor{"gray", TextColor::FromBytes(128, 128, 128)},
    NamedColor{"pink", TextColor::FromBytes(255, 192, 203)},
    NamedColor{"clear", TextColor::FromBytes(0, 0, 0, 0)},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

std::optional<TextColor> TextColor::Parse(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour.
        std::array<int, 4> bytes{0, 0, 0, 255};
        // The length is 6 or 8 here, so hex[i + 1] is always in range.
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            // The digits "A5" give 10 * 16 + 5 = 165, and the pair at index 4 lands in bytes[2],
            // blue.
            bytes[i / 2] = high * 16 + low;
        }
        return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const auto& named : kNamedColors)
        if (EqualsIgnoringCase(text, named.name)) return named.color;
    return std::nullopt;
}

}  // namespace engine

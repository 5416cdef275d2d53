// Language names, placeholder filling and asset names.
#include <charconv>

#include "utils/i18n/i18n.h"

namespace KluvUtils::I18n {
namespace {

// The enum value is the index into this table, so the order must follow LanguageCode exactly: FR
// is 6 in both. A language added to one must be added at the same place in the other.
constexpr std::array<std::string_view, 15> kNames = {"EN", "ZH", "TW", "RU", "ES", "PT", "FR", "DE",
                                                     "JP", "KO", "ID", "TH", "AR", "MA", "PH"};

/// Characters, not bytes: a UTF-8 continuation byte does not start one.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    // Continuation bytes have the form 10xxxxxx, so a two-byte letter adds 1, not 2.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool Digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Reads "index[,width][:format]" between braces; false when it is not a placeholder.
bool ParsePlaceholder(std::string_view inside, size_t& index, int& width) {
    // The format is dropped before the comma is looked for, so a comma inside it is not taken for
    // a width: "{0:#,##0}" reads as index 0 with no width.
    inside = inside.substr(0, inside.find(':'));
    const size_t comma = inside.find(',');
    std::string_view number = inside.substr(0, comma);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    // The digit test keeps out signs and leading blanks; from_chars then fails only on an index
    // too large for size_t.
    if (!Digits(number) ||
        std::from_chars(number.data(), number.data() + number.size(), index).ec != std::errc())
        return false;
    width = 0;
    if (comma == std::string_view::npos) return true;
    std::string_view align = inside.substr(comma + 1);
    while (!align.empty() && align.front() == ' ') align.remove_prefix(1);
    while (!align.empty() && align.back() == ' ') align.remove_suffix(1);
    const bool left = !align.empty() && align.front() == '-';
    if (left) align.remove_prefix(1);
    // A width beyond any sensible label is not a placeholder either.
    if (!Digits(align) || align.size() > 4) return false;
    // At most four digits get here, so the value is 9999 or less and neither the conversion nor
    // the negation can overflow.
    std::from_chars(align.data(), align.data() + align.size(), width);
    if (left) width = -width;
    return true;
}

}  // namespace

std::string_view LanguageName(LanguageCode code) {
    const auto index = static_cast<size_t>(code);
    // A negative code turns into a huge unsigned index, so this one test covers both ends.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<LanguageCode>(i);
    return std::nullopt;
}

std::string FormatIndexed(std::string_view text, const std::vector<std::string>& parameters) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces must be tested before placeholders, or "{{0}}" would be filled in instead
        // of giving "{0}".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = text.find('}', i + 1);
        size_t index = 0;
        int width = 0;
        if (close == std::string_view::npos ||
            !ParsePlaceholder(text.substr(i + 1, close - i - 1), index, width) ||
            index >= parameters.size()) {
            // Only the brace is copied and the scan goes on right behind it, so "{9}" with two
            // parameters appears unchanged and a later placeholder is still filled.
            out += c;
            continue;
        }
        const std::string& value = parameters[index];
        const size_t length = CharacterCount(value);
        const auto pad = static_cast<size_t>(width < 0 ? -width : width);
        // For the value "ab", width 5 puts three spaces before it and -5 puts them after; a value
        // longer than the width is not cut.
        const std::string padding(pad > length ? pad - length : 0, ' ');
        if (width > 0) out += padding;
        out += value;
        if (width < 0) out += padding;
        // Continues behind the closing brace without scanning the inserted value, so braces inside
        // a parameter are shown as they are.
        i = close;
    }
    return out;
}

std::string AssetName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // Only the last extension goes, so "ui/a.b.png" gives "a.b"; a name whose only dot comes
    // first, such as ".png", is kept whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace KluvUtils::I18n

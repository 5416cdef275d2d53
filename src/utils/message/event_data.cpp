// Reading the loose values of a data event as text, whole numbers, decimals and switches.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "utils/message/message_center.h"
#include "utils/string_tool.h"

namespace KluvEvents {

namespace {

using ConversionError = MessageCenter::ConversionError;

// The result is a view into the same characters, not a copy, so it lasts no longer than the text
// passed in. Text of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// No result means the value is not text at all; a null C string still counts as text, an empty
// one. The view can point into the stored string, so the value must outlive it.
std::optional<std::string_view> TextOf(const std::any& value) {
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* v = std::any_cast<std::string_view>(&value)) return *v;
    if (auto* c = std::any_cast<const char*>(&value)) return *c ? std::string_view(*c) : std::string_view();
    return std::nullopt;
}

/// Any stored number or bool as a double; integers wider than a double's mantissa are only needed
/// for range checks, which a double still answers.
std::optional<double> NumberOf(const std::any& value) {
    // any_cast matches the stored type exactly and converts nothing, so each number type needs its
    // own line. A plain char is a type of its own and ends as no number.
    if (auto* v = std::any_cast<bool>(&value)) return *v ? 1.0 : 0.0;
    if (auto* v = std::any_cast<int>(&value)) return *v;
    if (auto* v = std::any_cast<unsigned>(&value)) return *v;
    if (auto* v = std::any_cast<int64_t>(&value)) return static_cast<double>(*v);
    if (auto* v = std::any_cast<uint64_t>(&value)) return static_cast<double>(*v);
    if (auto* v = std::any_cast<short>(&value)) return *v;
    if (auto* v = std::any_cast<unsigned short>(&value)) return *v;
    if (auto* v = std::any_cast<signed char>(&value)) return *v;
    if (auto* v = std::any_cast<unsigned char>(&value)) return *v;
    if (auto* v = std::any_cast<float>(&value)) return *v;
    if (auto* v = std::any_cast<double>(&value)) return *v;
    return std::nullopt;
}

// Being noreturn lets the conversions end in this call without a return statement after it.
[[noreturn]] void Refuse(const std::any& value, std::string_view wanted) {
    throw ConversionError(
        fmt::format("a value of type {} cannot be read as {}", value.type().name(), wanted));
}

}  // namespace

// Arguments left out arrive as empty values, so every call overwrites all five slots: SetData(7)
// also empties param1 to param4.
void MessageCenter::EventData::SetData(std::any p0, std::any p1, std::any p2, std::any p3, std::any p4) {
    param0 = std::move(p0);
    param1 = std::move(p1);
    param2 = std::move(p2);
    param3 = std::move(p3);
    param4 = std::move(p4);
}

const std::any& MessageCenter::EventData::GetObject(int id) const {
    switch (id) {
        case 1:
            return param1;
        case 2:
            return param2;
        case 3:
            return param3;
        case 4:
            return param4;
        default:
            return param0;
    }
}

std::string MessageCenter::EventData::CorventToString(int id) const {
    const std::any& value = GetObject(id);
    if (!value.has_value()) return {};
    if (auto text = TextOf(value)) return std::string(*text);
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    // Float and double must be handled before the general number path below, whose cast to int64_t
    // would cut 2.5 down to 2.
    if (auto* f = std::any_cast<float>(&value)) return KluvUtils::StringTool::DefaultText(*f);
    if (auto* d = std::any_cast<double>(&value)) return KluvUtils::StringTool::DefaultText(*d);
    // The 64-bit types are printed directly because a double holds every whole number only up to
    // 2^53: 9007199254740993 would come out as 9007199254740992.
    if (auto* i = std::any_cast<int64_t>(&value)) return std::to_string(*i);
    if (auto* u = std::any_cast<uint64_t>(&value)) return std::to_string(*u);
    // Only bool-free integers of at most 32 bits get this far, on the usual platforms, and a
    // double carries those exactly.
    if (auto number = NumberOf(value)) return std::to_string(static_cast<int64_t>(*number));
    Refuse(value, "text");
}

int MessageCenter::EventData::CorventToInt(int id) const {
    const std::any& value = GetObject(id);
    if (!value.has_value()) return 0;
    if (auto text = TextOf(value)) {
        std::string_view digits = Trimmed(*text);
        // from_chars takes a minus sign but no plus, so a leading plus is dropped by hand.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        int result = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        // Parsing stops at the first character that does not fit, so the end is compared too:
        // "12abc" and "2.5" are refused, though a stored double 2.5 gives 2.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            throw ConversionError(fmt::format("\"{}\" is not a whole number in range", *text));
        return result;
    }
    if (auto* i = std::any_cast<int>(&value)) return *i;
    if (auto number = NumberOf(value)) {
        // Halves go to the even neighbour, as the usual number conversion does.
        const double rounded = std::nearbyint(*number);
        // The negated test also catches NaN, for which both comparisons are false. Checking after
        // rounding matters: 2147483647.5 rounds to 2147483648 and is refused, where the cast below
        // would be undefined.
        if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
            throw ConversionError(fmt::format("{} does not fit a 32-bit whole number", *number));
        return static_cast<int>(rounded);
    }
    Refuse(value, "a whole number");
}

float MessageCenter::EventData::CorventToFloat(int id) const {
    const std::any& value = GetObject(id);
    if (!value.has_value()) return 0.f;
    if (auto text = TextOf(value)) {
        std::string_view digits = Trimmed(*text);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        float result = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        // The whole text must be used up: "1e3" gives 1000, "1.5f" is refused, and "1e40" is out
        // of a float's range.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            throw ConversionError(fmt::format("\"{}\" is not a number in range", *text));
        return result;
    }
    if (auto number = NumberOf(value)) return static_cast<float>(*number);
    Refuse(value, "a number");
}

bool MessageCenter::EventData::CorventToBool(int id) const {
    const std::any& value = GetObject(id);
    if (!value.has_value()) return false;
    if (auto text = TextOf(value)) {
        std::string lower(Trimmed(*text));
        // Only the letters A to Z are folded, whatever the locale, so "TRUE" and "True" both
        // match.
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "true") return true;
        if (lower == "false") return false;
        // Digits are not accepted as text: "1" raises the error, while a stored int 1 is true.
        throw ConversionError(fmt::format("\"{}\" is neither true nor false", *text));
    }
    // Any value other than zero is true, fractions such as 0.1 included.
    if (auto number = NumberOf(value)) return *number != 0;
    Refuse(value, "true or false");
}

}  // namespace KluvEvents

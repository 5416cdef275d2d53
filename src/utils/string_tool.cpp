/*
 * Turns numbers, seconds and overlong strings into short display text. Format and FormatKMBT
 * choose a unit or style and pass most of the digits to FormatNumber, which reads a small format
 * code and prints through fmt. The helpers in the unnamed namespace then group digits, shape
 * exponents or put a plus in front. No call leaves state behind; the one shared object is a
 * constant regex.
 */
#include "utils/string_tool.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>

#include "engine/text/utf8.h"
#include "utils/math_tool.h"

namespace KluvUtils {

namespace {

// The exponent's plus sign and leading zeros, keeping at least one digit: "E+015" becomes "E15"
// and "E+100" becomes "E100".
const std::regex _regex_KMBT_FIXED2("E\\+?0*(?=\\d)");

// Display texts never show "-0" or "-0.00".
std::string WithoutNegativeZero(std::string text) {
    // Runs on the printed text, after rounding: -0.001 at two decimals arrives as "-0.00" and
    // leaves as "0.00", while "-0.01" keeps its sign because of the 1.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// Clamps to the 32-bit range before the cast, because casting a double the integer cannot hold is
// undefined. NaN needs its own exit since clamp would let it through. 3e9 gives 2147483647.
int64_t SaturatedWhole(double value) {
    if (std::isnan(value)) return 0;
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int64_t>(std::clamp(value, static_cast<double>(kMin), static_cast<double>(kMax)));
}

// Inserts commas from the decimal point (or the end) leftwards, so positions still to be visited
// do not shift. `first` keeps a comma from landing right after a minus: "-123456.50" becomes
// "-123,456.50" and "-123" stays as it is.
std::string Grouped(std::string digits) {
    const size_t first = digits.starts_with('-') ? 1 : 0;
    const size_t point = std::min(digits.find('.'), digits.size());
    for (size_t at = point; at > first + 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// Scientific text with a signed exponent of at least three digits, as in 1.2E+015.
std::string Scientific(double value, int decimals, bool upper) {
    std::string text = fmt::format("{:.{}e}", value, decimals);
    const size_t e = text.find('e');
    // fmt puts a sign straight after the 'e', so the digits begin two places on: "1.2e+15" yields
    // "15", padded to "015".
    std::string exponent = text.substr(e + 2);
    while (exponent.size() < 3) exponent.insert(0, 1, '0');
    return text.substr(0, e) + (upper ? "E" : "e") + text[e + 1] + exponent;
}

std::string WithPlus(std::string text, bool plus) { return plus ? "+" + text : text; }

float Finite(float value) { return std::isfinite(value) ? value : 0.f; }

}  // namespace

// The float overload matters: widened to double first, 0.35f would print as 0.3499999940395355.
std::string StringTool::DefaultText(float value) { return WithoutNegativeZero(fmt::format("{}", value)); }

std::string StringTool::DefaultText(double value) { return WithoutNegativeZero(fmt::format("{}", value)); }

std::string StringTool::ShortExponent(std::string_view text) {
    // The pattern needs a digit after the optional plus and zeros, so a negative exponent such as
    // "E-005" does not match and stays unchanged.
    return std::regex_replace(std::string(text), _regex_KMBT_FIXED2, "E",
                              std::regex_constants::format_first_only);
}

std::string StringTool::FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) value = 0;
    if (format.empty()) return DefaultText(value);
    const char kind = format[0];
    // -1 means the format names no digit count; each style then uses its own default, 2 for F and
    // N and 6 for E.
    int decimals = -1;
    if (format.size() > 1) {
        decimals = 0;
        for (char c : format.substr(1)) {
            // Testing the count before multiplying keeps it below 210, so a long run of digits
            // cannot overflow. "F25" is capped at 20 decimals below, while "F250" falls back to
            // the default text.
            if (c < '0' || c > '9' || decimals > 20) return DefaultText(value);
            decimals = decimals * 10 + (c - '0');
        }
        decimals = std::min(decimals, 20);
    }
    switch (kind) {
        case 'F':
        case 'f':
            return WithoutNegativeZero(fmt::format("{:.{}f}", value, decimals < 0 ? 2 : decimals));
        case 'N':
        case 'n':
            return WithoutNegativeZero(Grouped(fmt::format("{:.{}f}", value, decimals < 0 ? 2 : decimals)));
        case 'E':
        case 'e':
            return Scientific(value, decimals < 0 ? 6 : decimals, kind == 'E');
        default:
            return DefaultText(value);
    }
}

std::string StringTool::Format(float value, VALUE_TYPE type, bool showSymbol) {
    // Infinity is the one value beyond the largest float: it shows as the abbreviation's "MAX".
    if (type == VALUE_TYPE::KMBT_FIXED2 && value >= FLT_MAX) return WithPlus("MAX", showSymbol);
    // NaN and negative infinity become 0 here, and adding 0.f turns a negative zero into a
    // positive one.
    value = Finite(value) + 0.f;
    // The sign is decided by the value before rounding, so -0.4 as INTEGER shows "0" without a
    // plus.
    const bool plus = showSymbol && value >= 0;
    const double v = value;
    switch (type) {
        case VALUE_TYPE::INTEGER:
            return WithPlus(DefaultText(static_cast<float>(MathTool::RoundToEven(v))), plus);
        case VALUE_TYPE::FIXED_2:
            return WithPlus(FormatNumber(v, "F2"), plus);
        case VALUE_TYPE::FIXED_1:
            return WithPlus(FormatNumber(v, "F1"), plus);
        case VALUE_TYPE::TIMER:
            return WithPlus(ParseTimer(value, false), plus);
        case VALUE_TYPE::TIMER_FULL:
            return WithPlus(ParseTimer(value, true), plus);
        case VALUE_TYPE::PERCENTAGE:
            // The value is a fraction: 0.25 shows as "25%".
            return WithPlus(DefaultText(static_cast<float>(MathTool::RoundToEven(value * 100.f))) + "%",
                            plus);
        case VALUE_TYPE::KMBT_FIXED2: {
            // The thresholds compare the value itself, so a negative value is never abbreviated.
            std::string text;
            // Tested from the largest unit down, so the first match decides. 9999 already counts
            // as thousands and rounds to "10.00K", while 9998 stays "9998".
            if (v >= 1e15)
                text = ShortExponent(FormatNumber(v, "E1"));
            else if (v >= 1e12)
                text = FormatNumber(v / 1e12, "F2") + "T";
            else if (v >= 1e9)
                text = FormatNumber(v / 1e9, "F2") + "B";
            else if (v >= 1e6)
                text = FormatNumber(v / 1e6, "F2") + "M";
            else if (v >= 9999)
                text = FormatNumber(v / 1e3, "F2") + "K";
            else
                text = std::to_string(SaturatedWhole(MathTool::RoundToEven(v)));
            return WithPlus(text, plus);
        }
        case VALUE_TYPE::THOUSAND_SEPARATOR:
            return WithPlus(Grouped(std::to_string(SaturatedWhole(MathTool::RoundToEven(v)))), plus);
        case VALUE_TYPE::CUSTOMER:
            break;
    }
    return {};
}

std::string StringTool::FormatKMBT(double value, std::string_view format, bool showSymbol) {
    // Only NaN is replaced; infinity has to survive to reach the "MAX" branch.
    if (std::isnan(value)) value = 0;
    // Units are chosen by magnitude, so negative values are abbreviated here, unlike in Format:
    // -12500 with "F2" gives "-12.50K".
    const double magnitude = std::fabs(value);
    const bool plus = showSymbol && value > 0;
    std::string text;
    if (magnitude >= DBL_MAX)
        text = "MAX";
    else if (magnitude >= 1e15)
        text = ShortExponent(FormatNumber(value, "E1"));
    else if (magnitude >= 1e12)
        text = FormatNumber(value / 1e12, format) + "T";
    else if (magnitude >= 1e9)
        text = FormatNumber(value / 1e9, format) + "B";
    else if (magnitude >= 1e6)
        text = FormatNumber(value / 1e6, format) + "M";
    else if (magnitude >= 9999)
        text = FormatNumber(value / 1e3, format) + "K";
    else
        text = DefaultText(MathTool::RoundToEven(value));
    return WithPlus(text, plus);
}

std::string StringTool::ParseTimer(float seconds, bool isFullTimer) {
    // A countdown past its end, or no time at all, shows zero rather than "-1:-2".
    const double clamped =
        std::isfinite(seconds) && seconds > 0 ? std::floor(static_cast<double>(seconds)) : 0;
    // The cap keeps the cast within 64 bits for huge floats.
    const auto total = static_cast<int64_t>(std::min(clamped, 1e15));
    // 3725.9 seconds become 3725: 1 hour, 2 minutes and 5 seconds, shown as "1:02:05" or, with the
    // hour folded into the minutes, "62:05".
    const int64_t hours = total / 3600;
    const int64_t minutes = total / 60 % 60;
    const int64_t secs = total % 60;
    if (isFullTimer) return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{:02}:{:02}", hours * 60 + minutes, secs);
}

std::string StringTool::GetRankStringSuffix(int rank) {
    if (rank <= 1) return "st";
    if (rank == 2) return "nd";
    if (rank == 3) return "rd";
    return "th";
}

std::string StringTool::CapLength(std::string_view text, int max) {
    // Rejecting small limits first also keeps a negative `max` away from the unsigned casts.
    if (text.empty() || max < 4 || engine::Utf8Length(text) <= static_cast<size_t>(max))
        return std::string(text);
    // The dots count towards the limit: "Hello world" with a `max` of 8 becomes "Hello...".
    return engine::Utf8Substr(text, 0, static_cast<size_t>(max) - 3) + "...";
}

std::vector<std::string> StringTool::SplitArray(std::string_view text, int charSize) {
    // A step of zero would never end the loop below, hence the minimum of 1.
    const size_t size = static_cast<size_t>(std::max(charSize, 1));
    std::vector<std::string> pieces;
    const size_t length = engine::Utf8Length(text);
    // "abcdefg" in threes gives "abc", "def" and "g"; an empty text gives no pieces.
    for (size_t start = 0; start < length; start += size)
        pieces.push_back(engine::Utf8Substr(text, start, size));
    return pieces;
}

}  // namespace KluvUtils

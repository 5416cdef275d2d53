#pragma once
// Numbers and seconds as display text: whole numbers, decimals, percentages, 12.34K-style
// abbreviations, grouped thousands and timers. Texts use the C number culture ("." and ",").
#include <string>
#include <string_view>
#include <vector>

namespace KluvUtils {

class StringTool {
public:
    enum class VALUE_TYPE {
        INTEGER = 0,
        FIXED_2 = 1,
        TIMER = 2,
        TIMER_FULL = 3,
        PERCENTAGE = 4,
        KMBT_FIXED2 = 5,
        THOUSAND_SEPARATOR = 6,
        FIXED_1 = 7,
        CUSTOMER = 8,
    };

    /// `value` in the display form of `type`; with `showSymbol` a value of 0 or more gets a "+".
    /// CUSTOMER (and anything unknown) gives an empty text. A value that is not a number counts
    /// as 0; infinity is "MAX" as an abbreviation and 0 elsewhere.
    static std::string Format(float value, VALUE_TYPE type, bool showSymbol = false);
    /// The abbreviation by magnitude: "MAX", 1.2E15, then T, B, M and K (from 9999) with the
    /// quotient in `format` ("F2", "F1", "N0"...); below 9999 the value to the nearest whole
    /// number. With `showSymbol` a value above 0 gets a "+".
    static std::string FormatKMBT(double value, std::string_view format = "F2", bool showSymbol = false);
    /// "1:02:05" (full) or "62:05": whole hours, minutes and seconds; negative seconds show 0.
    static std::string ParseTimer(float seconds, bool isFullTimer);
    static std::string GetRankStringSuffix(int rank);
    /// The text cut to `max` characters ending in "..." when longer; unchanged when max < 4.
    static std::string CapLength(std::string_view text, int max);
    /// The text cut into pieces of `charSize` characters (at least 1), the last piece shorter.
    static std::vector<std::string> SplitArray(std::string_view text, int charSize);

    /// A standard numeric format: "F<n>" fixed, "N<n>" grouped fixed, "E<n>" scientific with a
    /// signed exponent of three digits or more (1.2E+015); anything else the shortest text form.
    static std::string FormatNumber(double value, std::string_view format);
    /// The shortest text of a float that reads back as the same float ("0.35", "1234").
    static std::string DefaultText(float value);
    static std::string DefaultText(double value);
    /// "1.2E+015" as "1.2E15": the exponent without its plus sign and leading zeros.
    static std::string ShortExponent(std::string_view text);
};

}  // namespace KluvUtils

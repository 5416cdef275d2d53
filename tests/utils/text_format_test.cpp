/*
 * Checks the conversions between values and text: numbers, timers, capped and split strings,
 * colours, and fields or grids copied through text. Most tests are tables in which a row holds an
 * input and the exact text expected, and the loop prints the input when a row fails. Strings are
 * cut by characters and not by bytes, so several rows use letters that take more than one byte.
 * The colour and field tests also look at process-wide logs of warnings and problems, which they
 * redirect or clear around their own calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/log.h"
#include "utils/color_extend.h"
#include "utils/serialize_tool.h"
#include "utils/string_extensions.h"
#include "utils/string_tool.h"

namespace KluvUtils {
namespace {

using Type = StringTool::VALUE_TYPE;
constexpr float kInf = std::numeric_limits<float>::infinity();
// A NaN compares unequal to everything, itself included, so formatters need an explicit test for
// it before they compare magnitudes.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(StringToolTest, FormatsEachValueType) {
    struct Case {
        float value;
        Type type;
        bool symbol;
        std::string text;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and a value that rounds
    // to zero loses its minus sign. Abbreviation starts at 9999, where 9.999 rounds up to 10.00K,
    // and 9998 stays whole. Timers split 3725 seconds into 62 minutes 5 seconds or 1 hour 2
    // minutes 5 seconds.
    const Case cases[] = {
        {1234.5f, Type::INTEGER, false, "1234"},
        {2.5f, Type::INTEGER, false, "2"},
        {3.5f, Type::INTEGER, false, "4"},
        {0, Type::INTEGER, true, "+0"},
        {-0.4f, Type::INTEGER, false, "0"},
        {-3, Type::INTEGER, true, "-3"},
        {3e9f, Type::INTEGER, false, "3000000000"},
        {3.14159f, Type::FIXED_2, false, "3.14"},
        {-0.001f, Type::FIXED_2, false, "0.00"},
        {2.26f, Type::FIXED_1, false, "2.3"},
        {0.256f, Type::PERCENTAGE, false, "26%"},
        {3725, Type::TIMER, false, "62:05"},
        {3725, Type::TIMER_FULL, true, "+1:02:05"},
        {12340, Type::KMBT_FIXED2, false, "12.34K"},
        {12340, Type::KMBT_FIXED2, true, "+12.34K"},
        {9998, Type::KMBT_FIXED2, false, "9998"},
        {9999, Type::KMBT_FIXED2, false, "10.00K"},
        {2500000, Type::KMBT_FIXED2, false, "2.50M"},
        {4.5e9f, Type::KMBT_FIXED2, false, "4.50B"},
        {3e12f, Type::KMBT_FIXED2, false, "3.00T"},
        {1.2e15f, Type::KMBT_FIXED2, false, "1.2E15"},
        {3e38f, Type::KMBT_FIXED2, false, "3.0E38"},
        {-20000, Type::KMBT_FIXED2, false, "-20000"},
        {-5e12f, Type::KMBT_FIXED2, false, "-2147483648"},  // never abbreviated; held to an int
        {kInf, Type::KMBT_FIXED2, false, "MAX"},
        {std::numeric_limits<float>::max(), Type::KMBT_FIXED2, false, "MAX"},
        {1234567, Type::THOUSAND_SEPARATOR, false, "1,234,567"},
        {-1234.4f, Type::THOUSAND_SEPARATOR, false, "-1,234"},
        {999, Type::THOUSAND_SEPARATOR, false, "999"},
        {5, Type::CUSTOMER, true, ""},
        // Not a number, or infinity where no "MAX" exists, shows as 0.
        {kNaN, Type::INTEGER, false, "0"},
        {kNaN, Type::KMBT_FIXED2, false, "0"},
        {-kInf, Type::KMBT_FIXED2, false, "0"},
        {kInf, Type::FIXED_2, false, "0.00"},
        {kNaN, Type::TIMER, false, "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringTool::Format(c.value, c.type, c.symbol), c.text)
            << c.value << " as " << static_cast<int>(c.type);
}

TEST(StringToolTest, AbbreviatesByMagnitudeWithTheGivenFormat) {
    struct Case {
        double value;
        std::string format;
        bool symbol;
        std::string text;
    };
    // Unlike the abbreviating type of Format, this function also shortens negative values:
    // -2500000 becomes -2.5M. The given format sets the decimals of the shortened number, so 12346
    // gives 12.35K with F2, but small values and exponents ignore it. Zero gets no plus sign even
    // when one is asked for.
    const Case cases[] = {
        {-2500000, "F1", true, "-2.5M"},
        {2500000, "F1", true, "+2.5M"},
        {0, "F1", true, "0"},
        {12346, "F2", false, "12.35K"},
        {1234567890123, "N0", false, "1T"},
        {-9998.5, "F2", false, "-9998"},
        {1.2e15, "F2", false, "1.2E15"},
        // The exponent keeps its inner zeros: 1e100 is not 1.0E0.
        {1e100, "F2", false, "1.0E100"},
        {-3e20, "F2", false, "-3.0E20"},
        {std::numeric_limits<double>::infinity(), "F2", false, "MAX"},
        {std::nan(""), "F2", true, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringTool::FormatKMBT(c.value, c.format, c.symbol), c.text) << c.value << " " << c.format;
}

TEST(StringToolTest, NumberFormatsUseThePointAndCommaOfTheCCulture) {
    EXPECT_EQ(StringTool::FormatNumber(1234567.891, "N2"), "1,234,567.89");
    EXPECT_EQ(StringTool::FormatNumber(-1234, "N0"), "-1,234");
    EXPECT_EQ(StringTool::FormatNumber(1.2e15, "E1"), "1.2E+015");
    // A format that is not recognised falls back to the plain number.
    EXPECT_EQ(StringTool::FormatNumber(0.35, "?"), "0.35");
    // Shortening drops the plus sign and the leading zero of the exponent but keeps its other
    // digits.
    EXPECT_EQ(StringTool::ShortExponent("1.2E+015"), "1.2E15");
}

TEST(StringToolTest, TimersRanksAndCaps) {
    EXPECT_EQ(StringTool::ParseTimer(3725, true), "1:02:05");
    EXPECT_EQ(StringTool::ParseTimer(3725, false), "62:05");
    EXPECT_EQ(StringTool::ParseTimer(65, false), "01:05");
    // Fractions of a second are cut off and not rounded, so 59.9 does not become a full minute.
    EXPECT_EQ(StringTool::ParseTimer(59.9f, false), "00:59");
    EXPECT_EQ(StringTool::ParseTimer(-5, true), "0:00:00");
    // Hours do not wrap into days: 360000 / 3600 is shown as 100. The negative time above is held
    // to zero.
    EXPECT_EQ(StringTool::ParseTimer(360000, true), "100:00:00");

    std::vector<std::string> suffixes;
    for (int rank : {-1, 1, 2, 3, 4, 11, 12, 13, 101})
        suffixes.push_back(StringTool::GetRankStringSuffix(rank));
    EXPECT_EQ(suffixes, (std::vector<std::string>{"st", "st", "nd", "rd", "th", "th", "th", "th", "th"}));

    struct Case {
        std::string text;
        int max;
        std::string capped;
    };
    // The limit includes the three dots, so 6 keeps 3 letters. A text of exactly the limit is
    // unchanged, and so is any text when the limit of 3 leaves no room beside the dots.
    const Case caps[] = {
        {"abcdefghij", 6, "abc..."},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghij", 3, "abcdefghij"},
        {"", 5, ""},
        // Characters, not bytes: a cut never splits a letter.
        {"ÄÖÜäöüßéèê", 6, "ÄÖÜ..."},
        {"日本語のテキスト", 7, "日本語の..."},
    };
    for (const Case& c : caps) {
        EXPECT_EQ(StringTool::CapLength(c.text, c.max), c.capped) << c.text << " " << c.max;
        // The same rows run through both classes, so the two functions have to stay in step.
        EXPECT_EQ(StringExtensions::CapLength(c.text, c.max), c.capped) << c.text << " " << c.max;
    }
}

TEST(StringToolTest, SplitArrayCutsWholeCharactersKeepingTheRest) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(StringTool::SplitArray("abcdefg", 3), (Pieces{"abc", "def", "g"}));
    // Each of these letters takes two bytes in UTF-8, so cutting after two bytes would give "ä"
    // instead of "äö".
    EXPECT_EQ(StringTool::SplitArray("äöü", 2), (Pieces{"äö", "ü"}));
    // A piece size of 0 acts as 1; taken literally it would never move forward through the text.
    EXPECT_EQ(StringTool::SplitArray("ab", 0), (Pieces{"a", "b"}));
    EXPECT_TRUE(StringTool::SplitArray("", 2).empty());
}

TEST(StringExtensionsTest, CapitalisesAndSplits) {
    // Everything after the first character is lowered, including the start of the second word.
    EXPECT_EQ(StringExtensions::ToFirstCharUpper("hELLO wORLD"), "Hello world");
    EXPECT_EQ(StringExtensions::ToFirstCharUpper("éCOLE"), "École");
    EXPECT_EQ(StringExtensions::ToFirstCharUpper("мОСКВА"), "Москва");
    EXPECT_EQ(StringExtensions::ToFirstCharUpper("ŁÓDŹ"), "Łódź");
    EXPECT_EQ(StringExtensions::ToFirstCharUpper("1ST"), "1st");
    EXPECT_EQ(StringExtensions::ToFirstCharUpper(""), "");

    using Rows = std::vector<std::vector<std::string>>;
    // Empty cells are kept: the double comma gives an empty middle cell, and the final semicolon
    // opens one more row with a single empty cell.
    EXPECT_EQ(StringExtensions::Split2DArray("1,2;3,,4;", ",", ";"),
              (Rows{{"1", "2"}, {"3", "", "4"}, {""}}));
    // The arguments come in the opposite order to Split2DArray: here the separator of the rows is
    // first and that of the cells second.
    EXPECT_EQ(StringExtensions::SplitTwice("a:b|c", "|", ":"), (Rows{{"a", "b"}, {"c"}}));
    EXPECT_EQ(StringExtensions::Split2DArray("a,b", ",", ""), (Rows{{"a", "b"}}));
    EXPECT_TRUE(StringExtensions::Split2DArray("", ",", ";").empty());
    // Each call's rows are its own, though the work list is shared.
    const Rows first = StringExtensions::Split2DArray("x", ",", ";");
    // The result is dropped on purpose; the call is made to overwrite the shared work list while
    // first is still held.
    StringExtensions::Split2DArray("y,z", ",", ";");
    EXPECT_EQ(first, (Rows{{"x"}}));
}

TEST(ColorExtendTest, HexTextToColourAndBack) {
    struct Case {
        std::string text;
        glm::vec4 colour;
    };
    // Every # is removed wherever it stands. Six digits leave the colour opaque, digits seven and
    // eight give the alpha (0x80 is 128 / 255), further ones are ignored, and fewer than six give
    // white.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"00FF0080", {0, 1, 0, 128 / 255.f}},
        {"##0000ff", {0, 0, 1, 1}},
        {"FF", {1, 1, 1, 1}},
        {"", {1, 1, 1, 1}},
        {"11223344AABB", {0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 0x44 / 255.f}},
        {"#F#F#0#0#0#0", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtend::FromHex(c.text), c.colour) << c.text;

    // Malformed text is no colour: opaque white, and the caller can tell.
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    // These have a plausible length, which in the last one comes from é taking two bytes. The
    // signs matter because common number parsers accept them in front of digits.
    for (std::string text : {"ZZ0000", "+F0000", "-1FFFFFF", "FF00é"}) {
        EXPECT_EQ(ColorExtend::FromHex(text), glm::vec4(1)) << text;
        glm::vec4 kept(0.5f);
        EXPECT_FALSE(ColorExtend::TryFromHex(text, kept)) << text;
        // A failed attempt must leave the caller's colour as it was.
        EXPECT_EQ(kept, glm::vec4(0.5f));
    }
    // The sink refers to the local list, so it has to be removed before the list goes out of
    // scope.
    engine::Log::SetSink({});
    // Eight calls on four bad texts leave four lines, so only one of the two functions warns.
    EXPECT_EQ(warnings.size(), 4u);

    EXPECT_EQ(ColorExtend::ToHex({1, 0, 0, 1}), "FF0000FF");
    // Channels are held to 0 to 1 and then rounded: 0.5 * 255 = 127.5 gives 80, 2 gives FF, and
    // both -1 and NaN give 00.
    EXPECT_EQ(ColorExtend::ToHex({0.5f, 2.f, -1.f, kNaN}), "80FF0000");
    for (const std::string text : {"12345678", "ABCDEF01", "00000000"})
        EXPECT_EQ(ColorExtend::ToHex(ColorExtend::FromHex(text)), text);
}

struct Source {
    int level = 0;
    std::string name;
    float speed = 0;
    static void Describe(engine::TypeInfo<Source>& type) {
        type.Field("level", &Source::level).Field("name", &Source::name).Field("speed", &Source::speed);
    }
};

struct Target {
    // The defaults differ from the values in the source, so a field that was not copied can be
    // told from one that was.
    int level = -1;
    std::string name = "unset";
    int bonus = 7;
    std::string speed = "slow";  // same name, another type
    static void Describe(engine::TypeInfo<Target>& type) {
        type.Field("level", &Target::level).Field("name", &Target::name).Field("bonus", &Target::bonus);
        type.Field("speed", &Target::speed);
    }
};

// The unnamed namespace keeps this type apart from a Counter in another test file of KluvUtils.
struct Counter {
    std::vector<int> speed;  // no value of Source fits here
    static void Describe(engine::TypeInfo<Counter>& type) { type.Field("speed", &Counter::speed); }
};

TEST(SerializeToolTest, CopiesSameNamedFieldsOnly) {
    const Source source{12, "plum", 1.5f};
    const Target clone = SerializeTool::CloneObject<Source, Target>(source);
    EXPECT_EQ(clone.level, 12);
    EXPECT_EQ(clone.name, "plum");
    EXPECT_EQ(clone.bonus, 7);
    // A number fits into a text field of the same name, so the speed of 1.5 replaces "slow" as
    // text.
    EXPECT_EQ(clone.speed, "1.5");

    Target target;
    // A null on either side makes the copy do nothing, which the untouched level of -1 shows.
    SerializeTool::CopyObjectFields<Source, Target>(nullptr, &target);
    SerializeTool::CopyObjectFields<Source, Target>(&source, nullptr);
    EXPECT_EQ(target.level, -1);

    // The problem list is shared by the process, so it is cleared first to make sure that an entry
    // found below comes from this copy.
    engine::Problems::Clear();
    Counter counter{{3}};
    SerializeTool::CopyObjectFields(&source, &counter);
    // A field that cannot take the value keeps its old content, and the mismatch is recorded
    // instead of ending the copy.
    EXPECT_EQ(counter.speed, std::vector<int>{3});
    EXPECT_FALSE(engine::Problems::All().empty());
}

TEST(SerializeToolTest, TwoDimensionalArraysRoundTripThroughText) {
    const std::vector<std::vector<int>> grid = {{1, 2, 3}, {4}, {-5, 6}};
    // Without a converter the cells are written in their usual text form. Rows may differ in
    // length, as the separators alone carry the shape.
    const std::string text = SerializeTool::Save2DToString<int>(grid, nullptr, ",", ";");
    EXPECT_EQ(text, "1,2,3;4;-5,6");
    const auto back = SerializeTool::Load2DFromString<int>(
        text, [](const std::string& cell) { return std::stoi(cell); }, ",", ";");
    EXPECT_EQ(back, grid);

    const std::vector<std::vector<std::string>> words = {{"a", "b"}, {"c"}};
    const std::string wordText = SerializeTool::Save2DToString<std::string>(
        words, [](const std::string& w) { return w + w; }, "|", "/");
    EXPECT_EQ(wordText, "aa|bb/cc");
    // Without a parser the shape is still read from the text, but every cell has the default value
    // of its type.
    EXPECT_EQ(SerializeTool::Load2DFromString<int>("1,2;3", nullptr, ",", ";"),
              (std::vector<std::vector<int>>{{0, 0}, {0}}));
}

}  // namespace
}  // namespace KluvUtils

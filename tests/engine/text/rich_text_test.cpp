/*
 * Checks the markup parser, which turns tagged text into plain text and a list of runs, each with
 * a style and a range in both bytes and characters. Valid tags vanish from the plain text, while
 * anything malformed stays in it as typed. Fixed examples cover styles, nesting and broken tags,
 * and random markup checks the rules that hold for the runs. The last test covers the colour
 * parser on its own.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The style of the character at `index` of the shown text.
const RichRun& RunAt(const RichText& rich, size_t index) {
    // Ranges are half-open, so a character on a boundary belongs to the later run.
    for (const auto& run : rich.runs)
        if (index >= run.firstChar && index < run.firstChar + run.charCount) return run;
    ADD_FAILURE() << "no run holds character " << index;
    // ADD_FAILURE records the failure and carries on, so something must still be returned; this
    // needs at least one run.
    return rich.runs.front();
}

TEST(RichTextTest, TagsStyleTheCharactersBetweenThem) {
    const auto red = TextColor::FromBytes(255, 0, 0);
    const auto halfGreen = TextColor::FromBytes(0, 255, 0, 128);
    // Tag names match in either case, and eight hex digits include alpha: 80 is 128.
    const RichText rich = ParseRichText(
        "ab<color=#FF0000>cd</color>e<COLOR=#00ff0080>f<b>g<i>h</i></b></color><size=20>й</size>");
    EXPECT_EQ(rich.plain, "abcdefghй");
    EXPECT_EQ(rich.charCount, 9u);
    struct Expect {
        size_t index;
        std::optional<TextColor> color;
        bool bold, italic;
        float size;
    };
    // An empty colour and a size of 0 mean that no tag sets them, as for characters 0 and 4.
    for (const auto& e : {Expect{0, {}, false, false, 0},
                          {2, red, false, false, 0},
                          {3, red, false, false, 0},
                          {4, {}, false, false, 0},
                          {5, halfGreen, false, false, 0},
                          {6, halfGreen, true, false, 0},
                          {7, halfGreen, true, true, 0},
                          {8, {}, false, false, 20}}) {
        const RichRun& run = RunAt(rich, e.index);
        EXPECT_EQ(run.color, e.color) << e.index;
        EXPECT_EQ(run.bold, e.bold) << e.index;
        EXPECT_EQ(run.italic, e.italic) << e.index;
        EXPECT_EQ(run.size, e.size) << e.index;
    }
    // Byte ranges follow the characters, two bytes for the Cyrillic letter.
    EXPECT_EQ(rich.runs.back().byteCount, 2u);
    // Eight ASCII letters and one two-byte letter make 10 bytes, and the last run must end there.
    EXPECT_EQ(rich.runs.back().firstByte + rich.runs.back().byteCount, rich.plain.size());
}

TEST(RichTextTest, NestedColoursReturnToTheOuterOne) {
    const RichText rich = ParseRichText("<color=red>a<color=blue>b</color>c</color>d");
    EXPECT_EQ(RunAt(rich, 0).color, TextColor::Parse("red"));
    EXPECT_EQ(RunAt(rich, 1).color, TextColor::Parse("blue"));
    EXPECT_EQ(RunAt(rich, 2).color, TextColor::Parse("red"));
    // Outside both tags the colour is unset rather than some default, which leaves the choice to
    // the label's own style.
    EXPECT_EQ(RunAt(rich, 3).color, std::nullopt);
}

TEST(RichTextTest, BrokenOrUnknownTagsStayLiteral) {
    for (const std::string text :
         {"a<b", "<color=#12>x", "<color=#GGHHII>x", "<color=>x", "<color=nope>x", "<size=abc>x", "<size=0>x",
          "<size=5000>x", "<size=-4>x", "</b>x", "</color>x", "<unknown>x", "<b=1>x", "< b>x", "x<>",
          "<color=#FF0000", "<<b>>"}) {
        const RichText rich = ParseRichText(text);
        // Here the inner <b> is a valid tag between two literal brackets, so "<>" is shown and the
        // second bracket is bold. The other inputs come back unchanged and without style.
        const bool innerBold = text == "<<b>>";
        EXPECT_EQ(rich.plain, innerBold ? "<>" : text) << text;
        if (!innerBold)
            for (const auto& run : rich.runs) EXPECT_FALSE(run.color || run.bold || run.size > 0.f) << text;
    }
    // A valid tag after a broken one still works.
    const RichText mixed = ParseRichText("<color=#12>x<color=red>y");
    EXPECT_EQ(mixed.plain, "<color=#12>xy");
    // The broken tag and x take up 12 characters, so y is the last one, at index 12.
    EXPECT_EQ(RunAt(mixed, mixed.charCount - 1).color, TextColor::Parse("red"));
}

TEST(RichTextTest, TagsOffShowsEverythingAsTyped) {
    const RichText rich = ParseRichText("<b>x</b>", false);
    EXPECT_EQ(rich.plain, "<b>x</b>");
    ASSERT_EQ(rich.runs.size(), 1u);
    EXPECT_FALSE(rich.runs[0].bold);
}

// Runs must tile the shown text exactly whatever arrives: layout indexes by them.
TEST(RichTextTest, RandomMarkupAlwaysGivesRunsThatCoverTheText) {
    std::mt19937 random(11);
    // Tag fragments, whole tags, a two-byte letter and stray bytes that are not valid UTF-8 on
    // their own.
    const std::vector<std::string> pieces{"<",     ">",    "/",  "=",      "#",   "b",       "i",
                                          "color", "size", "12", "FF00AA", "red", "x",       "й",
                                          "\xFF",  "\xE4", "\n", "</b>",   "<b>", "<size=9>"};
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1), count(0, 30);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (size_t i = count(random); i > 0; --i) text += pieces[pick(random)];
        const RichText rich = ParseRichText(text);
        // Running totals: each run must begin exactly where the one before it ended, so a gap or
        // an overlap fails at once.
        size_t byte = 0, character = 0;
        for (const auto& run : rich.runs) {
            ASSERT_EQ(run.firstByte, byte) << testing::PrintToString(text);
            ASSERT_EQ(run.firstChar, character);
            ASSERT_EQ(Utf8Length(std::string_view(rich.plain).substr(run.firstByte, run.byteCount)),
                      run.charCount);
            byte += run.byteCount, character += run.charCount;
        }
        ASSERT_EQ(byte, rich.plain.size());
        ASSERT_EQ(character, rich.charCount);
        // Sanitising again changes nothing, so invalid bytes must already have been dealt with by
        // the parser.
        ASSERT_EQ(Utf8Sanitize(rich.plain), rich.plain);
        // Parsing may remove characters but never adds any.
        ASSERT_LE(rich.charCount, Utf8Length(text));
    }
}

TEST(TextColorTest, ParsesHexAndNames) {
    struct Case {
        std::string text;
        std::optional<TextColor> color;
    };
    // Hex needs the # and exactly six or eight digits, so the short form #F80 is refused. Names
    // ignore case but must match in full, which rules out "redd".
    for (const auto& [text, color] : {
             Case{"#FF8000", TextColor::FromBytes(255, 128, 0)},
             {"#ff800040", TextColor::FromBytes(255, 128, 0, 64)},
             {"Red", TextColor::FromBytes(255, 0, 0)},
             {"#F80", std::nullopt},
             {"#FF80", std::nullopt},
             {"#FF800G", std::nullopt},
             {"FF8000", std::nullopt},
             {"", std::nullopt},
             {"redd", std::nullopt},
         })
        EXPECT_EQ(TextColor::Parse(text), color) << text;
}

}  // namespace
}  // namespace engine

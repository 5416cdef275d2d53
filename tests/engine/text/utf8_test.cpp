#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8Test, LengthCountsCharactersAndEachBrokenByteOnce) {
    struct Case {
        std::string text;
        size_t length;
    };
    for (const auto& [text, length] : {
             Case{"", 0},
             {"abc", 3},
             {"Привет", 6},
             {"你好", 2},
             {"\xF0\x9F\x98\x80", 1},  // four-byte sequence
             {"\xFF", 1},              // never a UTF-8 byte
             {"a\x80z", 3},            // stray continuation byte
             {"\xE4\xBD", 2},          // truncated at the end
             {"\xE4\xBDz", 3},         // truncated before ASCII
             {"\xC0\xAF", 2},          // overlong '/'
             {"\xED\xA0\x80", 3},      // surrogate half
             {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
             {"\xEF\xBF\xBD", 1},      // a real U+FFFD is one character
         })
        EXPECT_EQ(Utf8Length(text), length) << testing::PrintToString(text);
}

TEST(Utf8Test, SubstrCutsByCharacters) {
    struct Case {
        std::string text;
        size_t start, count;
        std::string expected;
    };
    for (const auto& [text, start, count, expected] : {
             Case{"Привет", 1, 3, "рив"},
             {"Привет", 4, 100, "ет"},
             {"Привет", 6, 1, ""},
             {"Привет", 99, 1, ""},
             {"a你b", 1, 1, "你"},
             {"a\xFF"
              "b",
              1, 2, kReplacement + "b"},
             {"\xE4\xBD"
              "z",
              0, 2, kReplacement + kReplacement},
             {"x\xEF\xBF\xBDy", 1, 1, kReplacement},
         })
        EXPECT_EQ(Utf8Substr(text, start, count), expected) << testing::PrintToString(text) << " " << start;
    EXPECT_EQ(Utf8Substr("abc", 1), "bc");
}

// Whatever the bytes, sanitised text is valid, keeps the character count, and pieces cut by
// characters join back into it.
TEST(Utf8Test, RandomBytesNeverBreakTheCharacterModel) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255), size(0, 24);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = size(random); i > 0; --i) text += static_cast<char>(byte(random));
        const std::string valid = Utf8Sanitize(text);
        ASSERT_EQ(Utf8Length(valid), Utf8Length(text)) << testing::PrintToString(text);
        for (size_t pos = 0; pos < valid.size();) {
            const size_t from = pos;
            const char32_t c = Utf8Decode(valid, pos);
            ASSERT_FALSE(c == kReplacementCharacter && pos - from == 1) << testing::PrintToString(valid);
        }
        const size_t length = Utf8Length(text), cut = length / 2;
        EXPECT_EQ(Utf8Substr(text, 0, cut) + Utf8Substr(text, cut), valid);
    }
}

TEST(Utf8Test, Utf16RoundTripsCharactersAndReplacesWhatIsBroken) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x93";  // a, é, €, strawberry emoji
    const std::u16string wide = Utf16FromUtf8(text);
    EXPECT_EQ(wide, (std::u16string{u'a', u'\u00E9', u'\u20AC', 0xD83C, 0xDF53}));
    EXPECT_EQ(Utf8FromUtf16(wide), text);
    // A stray continuation byte and a cut-off sequence each become one replacement character.
    EXPECT_EQ(Utf16FromUtf8("x\x80y\xE2\x82"), (std::u16string{u'x', 0xFFFD, u'y', 0xFFFD, 0xFFFD}));
    // Half of a surrogate pair, at the end or followed by an ordinary character.
    EXPECT_EQ(Utf8FromUtf16(std::u16string{0xD83C}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8FromUtf16(std::u16string{0xDF53, u'z'}), "\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace engine

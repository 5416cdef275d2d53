// Scripts that need real shaping come out right: direction, joining, and a font for every letter.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/platform/log.h"
#include "engine/text/text_test_support.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using test::QuadsOfKind;
using test::SharedText;

// The horizontal middle of each character's fill quads, by character index.
std::map<int, float> CentreOfCharacters(const TextLayout& layout) {
    std::map<int, std::pair<float, int>> sums;
    for (const auto& quad : QuadsOfKind(layout, GlyphKind::Fill)) {
        auto& [sum, count] = sums[quad.charIndex];
        sum += (quad.dst.left + quad.dst.right) / 2.f;
        ++count;
    }
    std::map<int, float> centres;
    for (const auto& [index, sum] : sums) centres[index] = sum.first / sum.second;
    return centres;
}

TEST(TextScriptsTest, ArabicRunsRightToLeft) {
    const std::string hello = "مرحبا";  // the first letter in memory is the rightmost on screen
    const TextLayout layout = SharedText().Layout(hello, TextStyle{}, 0.f, 0.f);
    test::DumpLayout(SharedText(), layout, layout.width, layout.height, "arabic");
    EXPECT_EQ(layout.missingGlyphs, 0);
    const auto centres = CentreOfCharacters(layout);
    ASSERT_EQ(centres.size(), Utf8Length(hello));
    for (int i = 1; i < static_cast<int>(centres.size()); ++i)
        EXPECT_LT(centres.at(i), centres.at(i - 1)) << "character " << i;

    // Mixed with Latin, the Arabic word still reads right to left inside the line.
    const TextLayout mixed = SharedText().Layout("Go مرحبا", TextStyle{}, 0.f, 0.f);
    const auto mixedCentres = CentreOfCharacters(mixed);
    EXPECT_GT(mixedCentres.at(3), mixedCentres.at(4));
    EXPECT_GT(mixedCentres.at(3), mixedCentres.at(1));
}

TEST(TextScriptsTest, ArabicLettersTakeTheirJoinedForms) {
    // One letter three times: initial, medial and final forms are three different glyphs.
    const TextLayout joined = SharedText().Layout("ببب", TextStyle{}, 0.f, 0.f);
    std::set<uint32_t> glyphs;
    for (const auto& quad : QuadsOfKind(joined, GlyphKind::Fill)) glyphs.insert(quad.glyph);
    EXPECT_EQ(glyphs.size(), 3u);
    // Alone, the same letter is yet another (isolated) form.
    const TextLayout alone = SharedText().Layout("ب", TextStyle{}, 0.f, 0.f);
    ASSERT_EQ(QuadsOfKind(alone, GlyphKind::Fill).size(), 1u);
    EXPECT_EQ(glyphs.count(QuadsOfKind(alone, GlyphKind::Fill)[0].glyph), 0u);
}

TEST(TextScriptsTest, EveryScriptFindsAFont) {
    struct Case {
        std::string name, text;
    };
    for (const auto& [name, text] : {Case{"latin", "Tasty Jumble: ÄÖÜ ñ ç ß"},
                                     {"cyrillic", "Вкусная мешанина"},
                                     {"greek", "Νόστιμο ανακάτεμα"},
                                     {"thai", "สวัสดีครับ ผลไม้อร่อย"},
                                     {"chinese", "美味的水果堆"},
                                     {"japanese", "おいしいフルーツ"},
                                     {"digits", "Level 10: 1234567890"}}) {
        for (bool bold : {false, true}) {
            TextStyle style;
            style.bold = bold;
            const TextLayout layout = SharedText().Layout(text, style, 0.f, 0.f);
            EXPECT_EQ(layout.missingGlyphs, 0) << name;
            EXPECT_FALSE(QuadsOfKind(layout, GlyphKind::Fill).empty()) << name;
            for (const auto& quad : layout.quads) EXPECT_EQ(quad.glyph & 0x10000000u, 0u) << name;
            if (!bold) test::DumpLayout(SharedText(), layout, layout.width, layout.height, "script_" + name);
        }
    }
}

TEST(TextScriptsTest, ACharacterNoFontHasIsCountedAndReported) {
    // Private use area: none of the game's fonts draws it.
    Problems::Clear();
    const TextLayout layout = SharedText().Layout(
        "a\xEE\x80\x80"
        "b",
        TextStyle{}, 0.f, 0.f);
    EXPECT_EQ(layout.missingGlyphs, 1);
    EXPECT_EQ(QuadsOfKind(layout, GlyphKind::Fill).size(), 2u);
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All()[0].find("U+E000"), std::string::npos);
    Problems::Clear();
}

}  // namespace
}  // namespace engine

// Where text goes in its box: wrapping, best fit, alignment, line spacing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/text_test_support.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using test::QuadsOfKind;
using test::SharedText;

// Holds no newline, so a second line in a layout of it can come only from wrapping.
const std::string kSentence = "The quick brown fox jumps over the lazy dog";

// Sets the size alone. The tests lean on two defaults left in place here: wrap is on, and bestFit
// is off, so the size is used as given instead of being searched for.
TextStyle Style(float size = 32.f) {
    TextStyle style;
    style.size = size;
    return style;
}

TEST(TextLayoutTest, NarrowerBoxesWrapIntoMoreLines) {
    int previousLines = 0;
    // The order matters, because each narrow width is compared with the line count of the width
    // before it. A width of 0 means no limit and 2000 is wide enough for the whole sentence, so
    // both give one line; 500 must then give more than one, and 250 more than 500 did.
    for (const float boxWidth : {0.f, 2000.f, 500.f, 250.f}) {
        const TextLayout layout = SharedText().Layout(kSentence, Style(), boxWidth, 0.f);
        if (boxWidth == 0.f || boxWidth == 2000.f)
            EXPECT_EQ(layout.lineCount, 1) << boxWidth;
        else
            EXPECT_GT(layout.lineCount, previousLines) << boxWidth;
        previousLines = layout.lineCount;
        EXPECT_EQ(layout.lineCount, static_cast<int>(layout.lines.size()));
        EXPECT_FALSE(layout.overflow) << boxWidth;
        // Quads may pass the right edge by up to 2 pixels. Width 0 is skipped because there is no
        // edge to hold them to.
        for (const auto& quad : QuadsOfKind(layout, GlyphKind::Fill))
            if (boxWidth > 0.f) EXPECT_LE(quad.dst.right, boxWidth + 2.f) << boxWidth;
        test::DumpLayout(SharedText(), layout, boxWidth, layout.height,
                         "wrap_" + std::to_string(int(boxWidth)));
    }
    // Without wrapping the same narrow box keeps one line and says it overflows.
    TextStyle noWrap = Style();
    noWrap.wrap = false;
    const TextLayout single = SharedText().Layout(kSentence, noWrap, 250.f, 0.f);
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_TRUE(single.overflow);
    // The reported width is that of the whole unwrapped line, not clamped to the box, so a caller
    // can tell how much is cut off.
    EXPECT_GT(single.width, 250.f);
}

TEST(TextLayoutTest, LinesSplitTheCharactersInOrder) {
    const std::string text = "Привет, как дела? 你好世界 done";
    const TextLayout layout = SharedText().Layout(text, Style(), 180.f, 0.f);
    ASSERT_GT(layout.lineCount, 2);
    // Running total of characters seen so far. Each line must start exactly where the one before
    // ended, so the spaces at the wrap points also belong to a line. The text has 27 characters in
    // 48 bytes, so indices counted in bytes would fail the comparison with Utf8Length.
    int next = 0;
    for (const auto& line : layout.lines) {
        EXPECT_EQ(line.firstChar, next);
        next += line.charCount;
    }
    EXPECT_EQ(next, static_cast<int>(Utf8Length(text)));
    EXPECT_EQ(layout.charCount, next);
    for (const auto& quad : layout.quads) {
        // at() throws on a bad lineIndex, which fails the test instead of reading outside the
        // vector.
        const TextLine& line = layout.lines.at(quad.lineIndex);
        EXPECT_GE(quad.charIndex, line.firstChar);
        EXPECT_LT(quad.charIndex, line.firstChar + line.charCount);
        // y grows downwards, so a quad that starts above its baseline has the smaller top.
        EXPECT_LE(quad.dst.top, line.baseline);
    }
}

// Checks the search from both sides: the chosen size fits, and a fixed size one pixel larger does
// not. The second half is what rules out a search that simply returns something small.
TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        std::string text;
        float boxWidth, boxHeight;
        bool wrap = true;
    };
    TextStyle style = Style();
    style.bestFit = true;
    style.bestFitMin = 8.f;
    style.bestFitMax = 60.f;
    // A box side of 0 leaves that direction unlimited: the 300 by 0 case is bounded by width alone
    // and the 0 by 23 case by height alone. Only the first entry names Case, which fixes the
    // element type for the plain braces after it.
    for (const auto& [text, boxWidth, boxHeight, wrap] : {Case{kSentence + ". " + kSentence, 300.f, 100.f},
                                                          {kSentence, 400.f, 40.f},
                                                          {"Play", 400.f, 100.f},
                                                          {kSentence, 130.f, 200.f},
                                                          {kSentence, 300.f, 0.f, false},
                                                          {"Level Complete!", 171.f, 60.f, false},
                                                          {"x500 Claim", 0.f, 23.f, false},
                                                          {"12345", 97.f, 300.f, false}}) {
        style.wrap = wrap;
        const TextLayout fitted = SharedText().Layout(text, style, boxWidth, boxHeight);
        EXPECT_FALSE(fitted.overflow) << text;
        if (boxHeight > 0.f) EXPECT_LE(fitted.height, boxHeight + 0.01f) << text;
        if (boxWidth > 0.f) EXPECT_LE(fitted.width, boxWidth + 0.01f) << text;
        EXPECT_GE(fitted.usedSize, style.bestFitMin);
        EXPECT_LE(fitted.usedSize, style.bestFitMax);
        // At the upper limit a larger size might well fit, so the test for one pixel more applies
        // only below it.
        if (fitted.usedSize < style.bestFitMax) {
            // One pixel larger would not have fitted.
            TextStyle largerStyle = Style(fitted.usedSize + 1.f);
            // Must match the fitted layout. With the default wrap on, a no-wrap case could break
            // into lines at the larger size and fit after all.
            largerStyle.wrap = wrap;
            const TextLayout larger = SharedText().Layout(text, largerStyle, boxWidth, boxHeight);
            EXPECT_TRUE(larger.overflow) << text << " at " << fitted.usedSize + 1.f;
        }
    }
    // The last case left wrap off. Short text in a roomy box must reach bestFitMax exactly, not
    // stop just below it.
    style.wrap = true;
    EXPECT_EQ(SharedText().Layout("Play", style, 400.f, 100.f).usedSize, 60.f);
}

TEST(TextLayoutTest, BestFitOverflowsOnlyWhenEvenTheMinimumDoesNotFit) {
    TextStyle style = Style();
    style.bestFit = true;
    style.bestFitMin = 12.f;
    style.bestFitMax = 40.f;
    const std::string text = kSentence + ". " + kSentence + ". " + kSentence;
    const TextLayout tight = SharedText().Layout(text, style, 120.f, 30.f);
    // When nothing in the range fits, the result stays at bestFitMin and reports overflow along
    // with its true height, rather than shrinking below the minimum or clamping the height to the
    // box.
    EXPECT_TRUE(tight.overflow);
    EXPECT_EQ(tight.usedSize, 12.f);
    EXPECT_GT(tight.height, 30.f);

    const TextLayout roomy = SharedText().Layout(text, style, 600.f, 200.f);
    EXPECT_FALSE(roomy.overflow);
    EXPECT_GT(roomy.usedSize, 12.f);

    // A fixed size that does not fit overflows too.
    EXPECT_TRUE(SharedText().Layout(text, Style(40.f), 120.f, 30.f).overflow);
    EXPECT_FALSE(SharedText().Layout("Hi", Style(20.f), 120.f, 30.f).overflow);
}

TEST(TextLayoutTest, AlignsLinesAndBlockInTheBox) {
    const float boxWidth = 400.f, boxHeight = 200.f;
    struct Case {
        HorizontalAlign align;
        VerticalAlign vertical;
    };
    for (const auto [align, vertical] : {Case{HorizontalAlign::Left, VerticalAlign::Top},
                                         {HorizontalAlign::Center, VerticalAlign::Middle},
                                         {HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        TextStyle style = Style();
        style.align = align;
        style.verticalAlign = vertical;
        const TextLayout layout = SharedText().Layout("Hello\nwide world", style, boxWidth, boxHeight);
        // ASSERT rather than EXPECT, since lines[0] is read further down.
        ASSERT_EQ(layout.lineCount, 2);
        for (const auto& line : layout.lines) {
            const float expectedLeft = align == HorizontalAlign::Left     ? 0.f
                                       : align == HorizontalAlign::Center ? (boxWidth - line.width) / 2.f
                                                                          : boxWidth - line.width;
            EXPECT_NEAR(line.left, expectedLeft, 0.01f);
        }
        // The block moves as a whole by its total height: 80 high in the 200 box, it starts at 0,
        // 60 or 120.
        const float expectedTop = vertical == VerticalAlign::Top      ? 0.f
                                  : vertical == VerticalAlign::Middle ? (boxHeight - layout.height) / 2.f
                                                                      : boxHeight - layout.height;
        EXPECT_NEAR(layout.top, expectedTop, 0.01f);
        EXPECT_NEAR(layout.lines[0].top, expectedTop, 0.01f);
        // The glyphs themselves sit on their lines: the first line's ink starts near its left.
        float firstLeft = 1e9f, lastRight = -1e9f;
        for (const auto& quad : QuadsOfKind(layout, GlyphKind::Fill))
            if (quad.lineIndex == 0)
                firstLeft = std::min(firstLeft, quad.dst.left),
                lastRight = std::max(lastRight, quad.dst.right);
        // Ink rarely touches the exact ends of a line, as glyphs have blank space at their sides,
        // hence the slack of 6 pixels.
        EXPECT_NEAR(firstLeft, layout.lines[0].left, 6.f);
        EXPECT_NEAR(lastRight, layout.lines[0].left + layout.lines[0].width, 6.f);
    }
}

TEST(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    // Lays out without a box, so the newlines alone make the lines, and returns the distance
    // between the first two baselines.
    auto gap = [](float spacing) {
        TextStyle style = Style();
        style.lineSpacing = spacing;
        const TextLayout layout = SharedText().Layout("one\ntwo\nthree", style, 0.f, 0.f);
        return layout.lines[1].baseline - layout.lines[0].baseline;
    };
    const float normal = gap(1.f);
    // Even at spacing 1 the lines are further apart than the font size of 32.
    EXPECT_GT(normal, 32.f);
    // The spacing multiplies the whole distance: if normal is 40, spacing 2 gives about 80 and 0.8
    // about 32, within 2 pixels.
    EXPECT_NEAR(gap(2.f), 2.f * normal, 2.f);
    EXPECT_NEAR(gap(0.8f), 0.8f * normal, 2.f);
}

TEST(TextLayoutTest, EmptyAndBrokenTextLayOutWithoutGlyphs) {
    const TextLayout empty = SharedText().Layout("", Style(), 100.f, 100.f);
    EXPECT_TRUE(empty.quads.empty());
    EXPECT_EQ(empty.charCount, 0);
    // The zero byte is appended as a char because a literal converted to std::string would end at
    // it. The result is five characters: a, two broken bytes, the zero and b.
    const std::string broken = std::string("a\xFF\xC0") + '\0' + "b";
    const TextLayout layout = SharedText().Layout(broken, Style(), 0.f, 0.f);
    EXPECT_EQ(layout.charCount, static_cast<int>(Utf8Length(broken)));
    EXPECT_EQ(QuadsOfKind(layout, GlyphKind::Fill).front().charIndex, 0);
    // Index 4 is the final b, so neither the broken bytes nor the zero byte ends the text early or
    // shifts the indices after them.
    EXPECT_EQ(QuadsOfKind(layout, GlyphKind::Fill).back().charIndex, 4);
}

// Scene files can carry any number; none of them may crash or hang layout.
TEST(TextLayoutTest, OutlandishNumbersAreTamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    TextSystem text;  // huge glyphs churn the atlas; keep them away from the shared one
    // Crosses four sizes with four boxes, 16 layouts, and feeds the bad size into outline, line
    // spacing and shadow offset as well.
    for (const float size : {0.f, -5.f, nan, inf})
        for (const float box : {-1.f, nan, inf, 1e12f}) {
            TextStyle style = Style(size);
            style.outlineWidth = size;
            style.lineSpacing = size;
            // Opaque, so that the shadow whose offset is being tested is there to draw.
            style.shadowColor.a = 1.f;
            style.shadowOffsetX = size;
            const TextLayout layout = text.Layout("Ok", style, box, box);
            // The two bounds also catch a NaN that leaks through, since any comparison with NaN is
            // false.
            EXPECT_GE(layout.usedSize, 1.f) << size << " in " << box;
            EXPECT_LE(layout.usedSize, 1000.f) << size << " in " << box;
            EXPECT_EQ(layout.charCount, 2);
        }
}

}  // namespace
}  // namespace engine

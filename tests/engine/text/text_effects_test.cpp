// Colours, outline, shadow, the glyph hook, and what the caches keep.
#include <gtest/gtest.h>

#include "engine/text/text_test_support.h"

namespace engine {
namespace {

using test::QuadsOfKind;
using test::SharedText;

TEST(TextEffectsTest, RichTextColoursTheTaggedCharactersOnly) {
    TextStyle style;
    style.color = TextColor::FromBytes(10, 20, 30);
    const std::string text = "ab<color=#FF0000>cd</color>e<color=#00FF0080>f</color><color=#12>g</color>";
    const TextLayout layout = SharedText().Layout(text, style, 0.f, 0.f);
    test::DumpLayout(SharedText(), layout, layout.width, layout.height, "rich");
    const auto red = TextColor::FromBytes(255, 0, 0), green = TextColor::FromBytes(0, 255, 0, 128);
    // Shown: a b c d e f < c o l o r = # 1 2 > g < / c o l o r >  (the broken tag stays literal)
    EXPECT_EQ(layout.charCount, 6 + 11 + 1 + 8);
    for (const auto& quad : QuadsOfKind(layout, GlyphKind::Fill)) {
        const TextColor expected = quad.charIndex == 2 || quad.charIndex == 3 ? red
                                   : quad.charIndex == 5                      ? green
                                                                              : style.color;
        EXPECT_EQ(quad.color, expected) << "character " << quad.charIndex;
    }
    // With tags off the same string shows every character in the label's colour.
    style.richText = false;
    const TextLayout plain = SharedText().Layout(text, style, 0.f, 0.f);
    EXPECT_EQ(plain.charCount, static_cast<int>(text.size()));
    for (const auto& quad : plain.quads) EXPECT_EQ(quad.color, style.color);
}

TEST(TextEffectsTest, BoldItalicAndSizeTagsChangeTheGlyphs) {
    auto fill = [](const std::string& text) {
        const auto quads = QuadsOfKind(SharedText().Layout(text, TextStyle{}, 0.f, 0.f), GlyphKind::Fill);
        EXPECT_EQ(quads.size(), 1u) << text;
        return quads.at(0);
    };
    const GlyphQuad plain = fill("l"), bold = fill("<b>l</b>"), italic = fill("<i>l</i>"),
                    big = fill("<size=64>l</size>");
    EXPECT_GT(bold.dst.Width(), plain.dst.Width());
    // Comfortaa has no italic: the slanted upright face is wider but no taller.
    EXPECT_GT(italic.dst.Width(), plain.dst.Width() + 3.f);
    EXPECT_NEAR(italic.dst.Height(), plain.dst.Height(), 1.f);
    EXPECT_NEAR(big.dst.Height() - 2.f, 2.f * (plain.dst.Height() - 2.f), 3.f);

    // The outline under a slanted letter leans with it.
    TextStyle outlined;
    outlined.outlineWidth = 2.f;
    auto outline = [&](const std::string& text) {
        const auto quads = QuadsOfKind(SharedText().Layout(text, outlined, 0.f, 0.f), GlyphKind::Outline);
        EXPECT_EQ(quads.size(), 1u) << text;
        return quads.at(0);
    };
    EXPECT_GT(outline("<i>l</i>").dst.Width(), outline("l").dst.Width() + 3.f);
}

TEST(TextEffectsTest, OutlineAndShadowQuadsOnlyWhenAsked) {
    struct Case {
        float outline;
        float shadowAlpha;
    };
    for (const auto [outline, shadowAlpha] : {Case{0.f, 0.f}, {3.f, 0.f}, {0.f, 0.5f}, {2.5f, 0.5f}}) {
        TextStyle style;
        style.outlineWidth = outline;
        style.outlineColor = TextColor::FromBytes(0x5A, 0x2E, 0x1B);
        style.shadowColor = {0.f, 0.f, 0.f, shadowAlpha};
        style.shadowOffsetX = 2.f;
        style.shadowOffsetY = 5.f;
        const TextLayout layout = SharedText().Layout("Juicy!", style, 0.f, 0.f);
        const auto fills = QuadsOfKind(layout, GlyphKind::Fill);
        const auto outlines = QuadsOfKind(layout, GlyphKind::Outline);
        const auto shadows = QuadsOfKind(layout, GlyphKind::Shadow);
        ASSERT_EQ(fills.size(), 6u);
        EXPECT_EQ(outlines.size(), outline > 0.f ? fills.size() : 0u) << outline;
        EXPECT_EQ(shadows.size(), shadowAlpha > 0.f ? fills.size() : 0u) << shadowAlpha;
        // Drawing order: shadows, outlines, fills.
        for (size_t i = 1; i < layout.quads.size(); ++i)
            EXPECT_LE(static_cast<int>(layout.quads[i - 1].kind), static_cast<int>(layout.quads[i].kind));
        for (size_t i = 0; i < outlines.size(); ++i) {
            EXPECT_EQ(outlines[i].color, style.outlineColor);
            EXPECT_EQ(outlines[i].charIndex, fills[i].charIndex);
            // The outline grows the glyph by its width on each side (rasters round up to pixels).
            EXPECT_NEAR(outlines[i].dst.Width() - fills[i].dst.Width(), 2.f * outline, 2.1f);
            EXPECT_LT(outlines[i].dst.left, fills[i].dst.left);
        }
        for (size_t i = 0; i < shadows.size(); ++i) {
            const GlyphQuad& under = outline > 0.f ? outlines[i] : fills[i];
            EXPECT_FLOAT_EQ(shadows[i].dst.left, under.dst.left + 2.f);
            EXPECT_FLOAT_EQ(shadows[i].dst.top, under.dst.top + 5.f);
            EXPECT_EQ(shadows[i].uv.left, under.uv.left);
            EXPECT_FLOAT_EQ(shadows[i].color.a, shadowAlpha);
        }
        if (outline > 0.f && shadowAlpha > 0.f)
            test::DumpLayout(SharedText(), layout, layout.width + 8, layout.height + 8, "outlined");
    }
}

TEST(TextEffectsTest, HookEditsOnlyTheReturnedCopy) {
    TextSystem& text = SharedText();
    const std::string label = "Typing out";
    // Reveal the first three characters and spread letters by two pixels each.
    const TextLayout revealed =
        text.Layout(label, TextStyle{}, 0.f, 0.f, [](GlyphQuad& quad, const TextLayout&) {
            quad.visible = quad.charIndex < 3;
            quad.dst.left += 2.f * quad.charIndex;
            quad.dst.right += 2.f * quad.charIndex;
        });
    const TextLayout again = text.Layout(label, TextStyle{}, 0.f, 0.f);
    ASSERT_EQ(revealed.quads.size(), again.quads.size());
    for (size_t i = 0; i < again.quads.size(); ++i) {
        EXPECT_EQ(revealed.quads[i].visible, again.quads[i].charIndex < 3);
        EXPECT_TRUE(again.quads[i].visible);
        EXPECT_FLOAT_EQ(revealed.quads[i].dst.left, again.quads[i].dst.left + 2.f * again.quads[i].charIndex);
    }
    // Character indices count characters, not bytes, and skip tags.
    std::vector<int> indices;
    for (const auto& quad :
         QuadsOfKind(text.Layout("<b>Пр</b>и вет", TextStyle{}, 0.f, 0.f), GlyphKind::Fill))
        indices.push_back(quad.charIndex);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 4, 5, 6}));
}

TEST(TextEffectsTest, RepeatedLayoutsReuseTheCacheAndTheAtlas) {
    TextSystem text;
    TextStyle style;
    style.outlineWidth = 2.f;
    const TextLayout first = text.Layout("Fresh fruit", style, 300.f, 100.f);
    const size_t glyphs = text.Atlas().GlyphCount();
    EXPECT_GT(glyphs, 0u);
    EXPECT_EQ(text.CachedLayoutCount(), 1u);

    const TextLayout second = text.Layout("Fresh fruit", style, 300.f, 100.f);
    EXPECT_EQ(text.CachedLayoutCount(), 1u);
    EXPECT_EQ(text.Atlas().GlyphCount(), glyphs);
    ASSERT_EQ(second.quads.size(), first.quads.size());

    // A fresh layout of the same text finds every glyph already in the atlas.
    text.ClearLayoutCache();
    text.Atlas().ClearDirty();
    const TextLayout third = text.Layout("Fresh fruit", style, 300.f, 100.f);
    EXPECT_EQ(text.Atlas().GlyphCount(), glyphs);
    EXPECT_FALSE(text.Atlas().GetPage(0).IsDirty());
    for (size_t i = 0; i < third.quads.size(); ++i) {
        EXPECT_EQ(third.quads[i].uv.left, first.quads[i].uv.left);
        EXPECT_EQ(third.quads[i].dst.left, first.quads[i].dst.left);
    }
    // Any change of text, style or box is a new layout.
    style.color = TextColor::FromBytes(1, 2, 3);
    text.Layout("Fresh fruit", style, 300.f, 100.f);
    text.Layout("Fresh fruit", style, 301.f, 100.f);
    EXPECT_EQ(text.CachedLayoutCount(), 3u);
}

TEST(TextEffectsTest, AFullAtlasStartsOverAndLayoutsFollow) {
    TextSystemOptions options;
    options.atlasPageSize = 128;
    options.atlasMaxPages = 1;
    TextSystem text(options);
    TextStyle style;
    style.size = 40.f;
    const TextLayout early = text.Layout("Apple", style, 0.f, 0.f);
    for (const char* filler : {"BCDEFGHIJK", "LMNOPQRSTU", "VWXYZbcdfg", "hijkmnoqrs", "tuvwxyz012"})
        text.Layout(filler, style, 0.f, 0.f);
    ASSERT_GT(text.Atlas().Generation(), early.atlasGeneration);

    // The cached layout is stale now; asking again gives quads in the current atlas.
    const TextLayout late = text.Layout("Apple", style, 0.f, 0.f);
    EXPECT_EQ(late.atlasGeneration, text.Atlas().Generation());
    ASSERT_EQ(QuadsOfKind(late, GlyphKind::Fill).size(), 5u);
    for (const auto& quad : late.quads) {
        ASSERT_LT(quad.page, text.Atlas().PageCount());
        const AtlasPage& page = text.Atlas().GetPage(quad.page);
        // Each quad samples a raster that has ink in it.
        int ink = 0;
        const int u0 = static_cast<int>(quad.uv.left * page.Width()),
                  v0 = static_cast<int>(quad.uv.top * page.Height());
        for (int y = 0; y < quad.dst.Height(); ++y)
            for (int x = 0; x < quad.dst.Width(); ++x)
                ink += page.Pixels()[static_cast<size_t>(v0 + y) * page.Width() + u0 + x] > 0;
        EXPECT_GT(ink, 10);
    }
}

}  // namespace
}  // namespace engine

/*
 * Exercises an atlas that packs glyph bitmaps into square pages, finds them again by a four-part
 * key and records which regions have changed since the last ClearDirty. The tests insert synthetic
 * squares with predictable bytes, then check placement, pixels, dirty regions and what happens
 * when space runs out. The second part of the key is used as a running id, so a test can rebuild
 * the key of a glyph it inserted earlier. The generation starts at 1 and rises when the atlas
 * throws its contents away.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Bytes count up from the seed in row order and wrap past 255, so each texel can be predicted.
// With side 6 and seed 100, row 2, column 3 holds 100 + 2 * 6 + 3 = 115.
GlyphBitmap Square(int side, uint8_t seed) {
    GlyphBitmap bitmap;
    bitmap.width = bitmap.height = side;
    bitmap.offsetX = -1, bitmap.offsetY = -side;
    for (int i = 0; i < side * side; ++i) bitmap.coverage.push_back(static_cast<uint8_t>(seed + i));
    return bitmap;
}

// Edges that only touch do not overlap: a width of 10 at x = 0 ends where a rectangle at x = 10
// begins, and 10 < 10 is false.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(GlyphAtlasTest, PacksWithoutOverlapAndOpensPagesWhenFull) {
    GlyphAtlas atlas(64, 4);
    std::vector<AtlasGlyph> placed;
    for (uint32_t id = 0; id < 40; ++id) {
        const AtlasGlyph* glyph = atlas.Insert({1, id, 0, 0}, Square(10 + id % 5, static_cast<uint8_t>(id)));
        ASSERT_NE(glyph, nullptr);
        // Copied, so the checks below do not depend on the pointer outliving later inserts.
        placed.push_back(*glyph);
    }
    // 40 squares of 10..14 px with gutters cannot share one 64 px page.
    EXPECT_GT(atlas.PageCount(), 1);
    // Opening another page is not starting over: the generation stays put and earlier placements
    // still hold.
    EXPECT_EQ(atlas.Generation(), 1u);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(Inside(placed[i].rect, {0, 0, 64, 64}));
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].page == placed[j].page)
                EXPECT_FALSE(Overlap(placed[i].rect, placed[j].rect)) << i << "," << j;
    }
}

TEST(GlyphAtlasTest, WritesCoverageAndMarksItDirty) {
    GlyphAtlas atlas(64, 1);
    atlas.Insert({1, 1, 0, 0}, Square(4, 0));
    // Leaves the second glyph as the only source of dirty regions.
    atlas.ClearDirty();
    const uint64_t before = atlas.GetPage(0).Generation();
    const AtlasGlyph glyph = *atlas.Insert({1, 2, 0, 0}, Square(6, 100));
    const AtlasPage& page = atlas.GetPage(0);
    EXPECT_GT(page.Generation(), before);
    ASSERT_TRUE(page.IsDirty());
    ASSERT_EQ(page.Dirty().size(), 1u);
    EXPECT_TRUE(Inside(glyph.rect, page.Dirty()[0]));
    EXPECT_EQ(glyph.offsetX, -1);
    EXPECT_EQ(glyph.offsetY, -6);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Pixels are one byte each in row order, 64 to a row on this page.
            const size_t texel = static_cast<size_t>(glyph.rect.y + row) * 64 + glyph.rect.x + col;
            EXPECT_EQ(page.Pixels()[texel], static_cast<uint8_t>(100 + row * 6 + col));
        }
    atlas.ClearDirty();
    EXPECT_FALSE(atlas.GetPage(0).IsDirty());
}

TEST(GlyphAtlasTest, DirtyRegionsFollowTheGlyphsRatherThanTheBoxAroundThem) {
    GlyphAtlas atlas(256, 1);
    // Inserted first so that the page already exists and has no dirty regions when the counted
    // glyphs arrive.
    EXPECT_FALSE(atlas.Insert({1, 0, 0, 0}, Square(4, 0)) == nullptr);
    atlas.ClearDirty();
    // Three glyphs one after another on a shelf, then a taller one that opens a shelf below.
    std::vector<AtlasGlyph> placed;
    for (uint32_t id = 1; id <= 3; ++id) placed.push_back(*atlas.Insert({1, id, 0, 0}, Square(10, 0)));
    placed.push_back(*atlas.Insert({1, 4, 0, 0}, Square(40, 0)));
    const AtlasPage& page = atlas.GetPage(0);
    ASSERT_EQ(page.Dirty().size(), 2u);
    int area = 0;
    for (const PixelRect& region : page.Dirty()) area += region.width * region.height;
    for (const AtlasGlyph& glyph : placed) {
        bool covered = false;
        for (const PixelRect& region : page.Dirty()) covered = covered || Inside(glyph.rect, region);
        EXPECT_TRUE(covered) << glyph.rect.x << "," << glyph.rect.y;
    }
    // The four glyphs cover 3 * 100 + 1600 = 1900 pixels, so the regions must total under 3800;
    // the slack allows for gutters.
    EXPECT_LT(area, 2 * (3 * 10 * 10 + 40 * 40));
    EXPECT_TRUE(Inside(page.Dirty()[0], page.Used()));
    EXPECT_TRUE(Inside(page.Dirty()[1], page.Used()));

    // Past a bound the regions become one box, which still holds every glyph.
    GlyphAtlas busy(1024, 1);
    std::vector<AtlasGlyph> many;
    for (uint32_t id = 0; id < 200; ++id)
        many.push_back(*busy.Insert({1, id, 0, 0}, Square(4 + static_cast<int>(id) % 60, 0)));
    const auto& regions = busy.GetPage(0).Dirty();
    EXPECT_LE(regions.size(), 64u);
    for (const AtlasGlyph& glyph : many) {
        bool covered = false;
        for (const PixelRect& region : regions) covered = covered || Inside(glyph.rect, region);
        EXPECT_TRUE(covered);
    }
}

TEST(GlyphAtlasTest, FindsOnlyWhatWasStoredUnderTheFullKey) {
    GlyphAtlas atlas(64, 1);
    atlas.Insert({1, 7, 0, 0}, Square(4, 0));
    EXPECT_NE(atlas.Find({1, 7, 0, 0}), nullptr);
    // Each of these differs from the stored key in exactly one part, so ignoring any part would
    // give a false match.
    for (const GlyphKey other : {GlyphKey{2, 7, 0, 0}, {1, 8, 0, 0}, {1, 7, 1, 0}, {1, 7, 0, 8}})
        EXPECT_EQ(atlas.Find(other), nullptr);
    // A space has no raster but is remembered, so it is not rasterised again.
    const AtlasGlyph* space = atlas.Insert({1, 3, 0, 0}, GlyphBitmap{});
    ASSERT_NE(space, nullptr);
    // A page of -1 marks an entry with nothing to draw, which differs from the null that Find
    // gives for an unknown key.
    EXPECT_EQ(space->page, -1);
    EXPECT_EQ(atlas.Find({1, 3, 0, 0})->page, -1);
}

TEST(GlyphAtlasTest, StartsOverWhenEveryPageIsFull) {
    GlyphAtlas atlas(32, 2);
    // A 32 px page has room for at most four 14 px squares, so two pages fill quickly; the limit
    // of 100 only keeps the loop finite.
    uint32_t id = 0;
    while (atlas.Generation() == 1u && id < 100) atlas.Insert({1, id++, 0, 0}, Square(14, 0));
    ASSERT_EQ(atlas.Generation(), 2u);
    // The glyph that did not fit is the only one kept, on a fresh page.
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    // The id was already incremented when the loop ended, so id - 1 is the glyph whose insert
    // raised the generation.
    EXPECT_NE(atlas.Find({1, id - 1, 0, 0}), nullptr);
    EXPECT_EQ(atlas.Find({1, 0, 0, 0}), nullptr);
    EXPECT_TRUE(atlas.GetPage(0).IsDirty());
}

TEST(GlyphAtlasTest, StoresARasterLargerThanAPageAsBlank) {
    Problems::Clear();
    GlyphAtlas atlas(32, 2);
    const AtlasGlyph* glyph = atlas.Insert({1, 1, 0, 0}, Square(40, 0));
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->page, -1);
    // A 40 px square can never fit a 32 px page, so no page is opened for it, yet its key is
    // remembered.
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_NE(atlas.Find({1, 1, 0, 0}), nullptr);
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All()[0].find("larger than"), std::string::npos);
    Problems::Clear();
}

}  // namespace
}  // namespace engine

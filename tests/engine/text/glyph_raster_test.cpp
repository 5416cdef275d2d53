/*
 * Rasterises the same glyph jobs as one batch and one by one, and requires equal sizes, offsets
 * and coverage from both. The jobs share a single Pango font and vary in glyph, subpixel shift,
 * outline and size limit.
 */
#include "engine/text/glyph_raster.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "engine/text/text_test_support.h"

namespace engine {
namespace {

// A batch spread over the workers gives each job the raster it gets on its own, in its place.
TEST(GlyphRasterTest, ABatchOnTheWorkersMatchesOneGlyphAtATime) {
    PangoFontMap* map = test::SharedText().Fonts().FontMap();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* description = pango_font_description_from_string("Comfortaa 40px");
    PangoFont* font = pango_font_map_load_font(map, context, description);
    ASSERT_NE(font, nullptr);
    // The scaled font belongs to the PangoFont, so that must not be released until the last job
    // has run.
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    ASSERT_NE(scaled, nullptr);

    std::vector<GlyphJob> jobs;
    // 57 glyphs with two outlines each make 114 jobs.
    for (uint32_t glyph = 3; glyph < 60; ++glyph)
        for (float outline : {0.f, 3.f}) {
            GlyphJob job;
            job.font = scaled;
            job.glyph = glyph;
            job.subpixelX = static_cast<float>(glyph % 4) / 4.f;
            job.outlineWidth = outline;
            job.maxSide = glyph == 7 ? 8 : 1024;  // one too large to draw
            jobs.push_back(job);
        }
    GlyphRasterizer alone, together;
    // Both rasterisers are reused across rounds, so state left behind by one batch would show in
    // the next.
    for (int round = 0; round < 5; ++round) {
        const std::vector<GlyphBitmap> batch = together.RasterizeAll(jobs);
        ASSERT_EQ(batch.size(), jobs.size());
        int inked = 0;
        for (size_t i = 0; i < jobs.size(); ++i) {
            const GlyphBitmap single = alone.Rasterize(jobs[i]);
            EXPECT_EQ(batch[i].width, single.width) << i;
            EXPECT_EQ(batch[i].height, single.height) << i;
            EXPECT_EQ(batch[i].offsetX, single.offsetX) << i;
            EXPECT_EQ(batch[i].offsetY, single.offsetY) << i;
            EXPECT_EQ(batch[i].coverage, single.coverage) << i;
            inked += !single.coverage.empty();
        }
        // Without this, two sets of empty bitmaps would also match.
        EXPECT_GT(inked, 80);
    }
    g_object_unref(font);
    pango_font_description_free(description);
    g_object_unref(context);
}

}  // namespace
}  // namespace engine

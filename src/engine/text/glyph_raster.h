#pragma once
// Turns one glyph of a Pango font into an A8 raster for the atlas. Internal to the text module.
#include <cstdint>

#include "engine/text/glyph_atlas.h"

typedef struct _cairo_scaled_font cairo_scaled_font_t;
typedef struct FT_LibraryRec_* FT_Library;
struct FT_Outline_;
typedef struct FT_Outline_ FT_Outline;

namespace engine {

/// A face's own shape change (the slant of an upright face shown as italic), in font space, y up.
struct GlyphShape {
    double xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0;
};

class GlyphRasterizer {
public:
    GlyphRasterizer();
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    /// `subpixelX` (0..1) shifts the glyph right inside its raster, so glyphs placed at fractional
    /// positions keep their exact spacing. With `outlineWidth` > 0 the raster is the glyph grown by
    /// that many pixels on every side (round joins), for drawing under the fill.
    /// A glyph whose raster would be wider or taller than `maxSide` comes back with its size but
    /// no coverage, without the cost of drawing it.
    /// `shape` is applied to the glyph's outline, which cairo gives without it.
    GlyphBitmap Rasterize(cairo_scaled_font_t* font, uint32_t glyph, float subpixelX, float outlineWidth,
                          int maxSide, const GlyphShape& shape = {});

private:
    GlyphBitmap Fill(cairo_scaled_font_t* font, uint32_t glyph, float subpixelX, const GlyphShape& shape);
    GlyphBitmap CairoFill(cairo_scaled_font_t* font, uint32_t glyph, float subpixelX);
    GlyphBitmap Outline(cairo_scaled_font_t* font, uint32_t glyph, float subpixelX, float outlineWidth,
                        const GlyphShape& shape);
    GlyphBitmap RasterOutline(FT_Outline& outline);

    FT_Library library_ = nullptr;
};

}  // namespace engine

#pragma once
// Turns glyphs of a Pango font into A8 rasters for the atlas. Internal to the text module.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/glyph_atlas.h"

typedef struct _cairo_scaled_font cairo_scaled_font_t;
typedef struct FT_LibraryRec_* FT_Library;

namespace engine {

/// A face's own shape change (the slant of an upright face shown as italic), in font space, y up.
struct GlyphShape {
    double xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0;
};

/// One glyph to rasterise: see GlyphRasterizer::Rasterize.
struct GlyphJob {
    cairo_scaled_font_t* font = nullptr;
    uint32_t glyph = 0;
    float subpixelX = 0.f;
    float outlineWidth = 0.f;
    int maxSide = 0;
    GlyphShape shape;
};

/// Rasterises on the calling thread, or a batch on a few workers besides it. Each worker has its
/// own FreeType instance; cairo's fonts may be shared between threads.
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
    GlyphBitmap Rasterize(const GlyphJob& job);
    /// The rasters of `jobs`, in their order; the same as one Rasterize each.
    std::vector<GlyphBitmap> RasterizeAll(const std::vector<GlyphJob>& jobs);

private:
    struct Pool;
    FT_Library library_ = nullptr;
    std::unique_ptr<Pool> pool_;
};

}  // namespace engine

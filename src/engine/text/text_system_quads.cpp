// From shaped glyphs to atlas quads: alignment in the box, colours, outline and shadow.
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/text/glyph_raster.h"
#include "engine/text/text_system_impl.h"

namespace engine {
namespace {

// Horizontal positions are kept to a quarter pixel: each glyph is rasterised at up to four offsets.
constexpr int kSubpixelSteps = 4;

// The free space can be negative: a 120-pixel line in a 100-pixel box gives -10 for Center and -20
// for Right, so the excess spills over both sides or over the left edge. A value outside the three
// enumerators falls through to 0, the same as Left.
double AlignedOffset(double room, double used, int align) {
    switch (static_cast<HorizontalAlign>(align)) {
        case HorizontalAlign::Left:
            return 0.0;
        case HorizontalAlign::Center:
            return (room - used) / 2.0;
        case HorizontalAlign::Right:
            return room - used;
    }
    return 0.0;
}

// A block taller than the box gets a negative offset unless it is aligned to the top: 80 pixels of
// text in a 50-pixel box starts at -15 for Middle and at -30 for Bottom.
double VerticalOffset(double room, double used, VerticalAlign align) {
    switch (align) {
        case VerticalAlign::Top:
            return 0.0;
        case VerticalAlign::Middle:
            return (room - used) / 2.0;
        case VerticalAlign::Bottom:
            return room - used;
    }
    return 0.0;
}

// Scales the colour's own alpha instead of replacing it: an outline of alpha 0.5 on a letter of
// alpha 0.5 comes out at 0.25.
TextColor WithAlpha(TextColor color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

// An id is the font's index in fontsById, so the vector and the map must grow together. Glyph keys
// carry this id, which is why an id must not be handed to a second font.
int TextSystem::Impl::FontId(PangoFont* font) {
    if (const auto it = fontIds.find(font); it != fontIds.end()) return it->second;
    g_object_ref(font);
    const int id = static_cast<int>(fontsById.size());
    fontsById.push_back(font);
    fontIds.emplace(font, id);
    return id;
}

// Turns the integer parts of a glyph key back into pixels: subpixel 3 becomes an offset of 0.75,
// and an outline of 6 quarter pixels becomes 1.5. The scaled font may come back null, so callers
// test job.font before rasterising.
GlyphJob TextSystem::Impl::Job(int font, uint32_t glyph, int subpixel, int outlineQuarterPixels) {
    GlyphJob job;
    job.font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(fontsById[font]));
    job.glyph = glyph;
    job.subpixelX = static_cast<float>(subpixel) / kSubpixelSteps;
    job.outlineWidth = outlineQuarterPixels / 4.f;
    job.maxSide = atlas.PageSize();
    // An upright face asked for in italic carries its slant in the font's pattern.
    FcMatrix* matrix = nullptr;
    // Fontconfig hands out a pointer into the pattern's own matrix, so the four values are copied
    // and nothing is freed. Without a matrix the job keeps its default shape.
    if (FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(fontsById[font]));
        pattern && FcPatternGetMatrix(pattern, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix)
        job.shape = {matrix->xx, matrix->xy, matrix->yx, matrix->yy};
    return job;
}

// Gives the atlas entry for one raster, making and storing it if Prepare has not. It returns a
// copy, and an empty entry when the font has no scaled font or the atlas stores nothing.
AtlasGlyph TextSystem::Impl::Glyph(int font, uint32_t glyph, int subpixel, int outlineQuarterPixels) {
    const GlyphKey key{font, glyph, static_cast<uint8_t>(subpixel),
                       static_cast<uint16_t>(outlineQuarterPixels)};
    if (const AtlasGlyph* found = atlas.Find(key)) return *found;
    const GlyphJob job = Job(font, glyph, subpixel, outlineQuarterPixels);
    if (!job.font) return {};
    const AtlasGlyph* stored = atlas.Insert(key, rasterizer.Rasterize(job));
    return stored ? *stored : AtlasGlyph{};
}

void TextSystem::Impl::Prepare(const std::vector<GlyphKey>& keys) {
    std::vector<GlyphKey> missing;
    std::vector<GlyphJob> jobs;
    for (const GlyphKey& key : keys) {
        // The search through missing drops repeats within this call, which the atlas cannot catch
        // because nothing is inserted until the loop is over. Two equal letters at the same
        // subpixel offset thus make one job.
        if (atlas.Find(key) || std::find(missing.begin(), missing.end(), key) != missing.end()) continue;
        GlyphJob job = Job(key.font, key.glyph, key.subpixel, key.outlineQuarterPixels);
        // The skip comes before both push_backs, so missing and jobs stay in step; bitmaps[i] is
        // later stored under missing[i].
        if (!job.font) continue;
        missing.push_back(key);
        jobs.push_back(job);
    }
    const std::vector<GlyphBitmap> bitmaps = rasterizer.RasterizeAll(jobs);
    // Stored in the order the glyphs come, so the packing is the one glyph-by-glyph would give.
    for (size_t i = 0; i < missing.size(); ++i) atlas.Insert(missing[i], bitmaps[i]);
}

// Works in passes: find each line's shift, colour the characters, place the pens, fill the atlas,
// then build the quads. Glyph positions in the shaped text are relative to Pango's own line
// placement, so they are only usable with the line's shift and the block's top added.
TextLayout TextSystem::Impl::BuildQuads(const ShapedText& shaped, const RichText& rich,
                                        const TextStyle& style, float boxWidth, float boxHeight, int size,
                                        TextExtent extent) {
    TextLayout out;
    out.usedSize = static_cast<float>(size);
    out.charCount = static_cast<int>(rich.charCount);
    out.lineCount = static_cast<int>(shaped.lines.size());
    out.width = static_cast<float>(extent.width);
    out.height = static_cast<float>(extent.height);
    // Read before this layout looks up or stores a glyph, so it is the generation from before its
    // own insertions.
    out.atlasGeneration = atlas.Generation();

    // Without a limit the block's own extent is the room. The vertical offset is then 0, and lines
    // align against the block: with an extent of 120, a centred line of 80 starts at 20.
    const double roomWidth = boxWidth > 0.f ? boxWidth : extent.width;
    const double roomHeight = boxHeight > 0.f ? boxHeight : extent.height;
    const double top = VerticalOffset(roomHeight, extent.height, style.verticalAlign);
    out.top = static_cast<float>(top);

    // Pango places lines by its own alignment; ours moves each line to where the style wants it.
    std::vector<double> shift(shaped.lines.size());
    // Starts at the far side so that the smallest line offset wins; it may end up negative when a
    // line overflows.
    double blockLeft = roomWidth;
    for (size_t i = 0; i < shaped.lines.size(); ++i) {
        const ShapedLine& line = shaped.lines[i];
        const double left = AlignedOffset(roomWidth, line.width, static_cast<int>(style.align));
        // The distance from Pango's position to the wanted one: a line Pango put at 10 that
        // belongs at 30 gets a shift of 20, added to each of its glyphs below.
        shift[i] = left - line.left;
        blockLeft = std::min(blockLeft, left);
        out.lines.push_back({line.firstChar, line.charCount, static_cast<float>(left),
                             static_cast<float>(top + line.top), static_cast<float>(line.width),
                             static_cast<float>(line.height), static_cast<float>(top + line.baseline)});
    }
    out.left = shaped.lines.empty() ? 0.f : static_cast<float>(blockLeft);

    // One colour per character, indexed by charIndex. Runs are applied in order, so a later one
    // wins where they overlap, and each must lie within charCount because fill_n does not check.
    std::vector<TextColor> colorOfChar(rich.charCount, style.color);
    for (const auto& run : rich.runs)
        if (run.color)
            std::fill_n(colorOfChar.begin() + static_cast<std::ptrdiff_t>(run.firstChar), run.charCount,
                        *run.color);

    // The width is part of the glyph key, so it is rounded to quarter pixels: 1.3 becomes 5
    // quarters, or 1.25 pixels. Anything under 0.125 rounds to 0 and turns the outline off.
    const int outlineQuarter = static_cast<int>(std::lround(std::max(0.f, style.outlineWidth) * 4.f));
    const bool outline = outlineQuarter > 0 && style.outlineColor.a > 0.f;
    const bool shadow = style.shadowColor.a > 0.f;
    const float pageSize = static_cast<float>(atlas.PageSize());

    // Where each glyph's pen lands decides which of its rasters it needs.
    struct Pen {
        const ShapedGlyph* glyph;
        int font;
        double whole;
        int subpixel;
    };
    std::vector<Pen> pens;
    pens.reserve(shaped.glyphs.size());
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        // A missing glyph is counted and reported but gets no pen, hence no quad; its character
        // still counts in charCount.
        if (glyph.missing) {
            ++out.missingGlyphs;
            Problems::Report(fmt::format("Text: no loaded font has a glyph for U+{:04X}",
                                         static_cast<uint32_t>(glyph.character)));
            continue;
        }
        // At 12.6 the pen has whole 12 and subpixel 2, so it is drawn at 12.5. Floor keeps the
        // fraction positive left of zero: -0.25 gives whole -1 and subpixel 3. The min covers a
        // tiny negative position, whose fraction can round up to 1 and would give step 4.
        const double penX = glyph.x + shift[glyph.lineIndex];
        const double whole = std::floor(penX);
        const int subpixel = std::min(kSubpixelSteps - 1, static_cast<int>((penX - whole) * kSubpixelSteps));
        // The pen points into shaped.glyphs, which must stay unchanged until the quads are built.
        pens.push_back({&glyph, FontId(glyph.font), whole, subpixel});
    }
    // The rasters not in the atlas yet are made together: the fills, then the outlines of the
    // fills that have ink.
    std::vector<GlyphKey> keys;
    // An outline width of 0 in the key stands for the fill raster.
    for (const Pen& pen : pens)
        keys.push_back({pen.font, pen.glyph->glyph, static_cast<uint8_t>(pen.subpixel), 0});
    Prepare(keys);
    // This must follow the first Prepare, because it asks the atlas which fills have ink. A blank
    // such as a space has a page below 0 and needs no outline raster.
    if (outline) {
        keys.clear();
        for (const Pen& pen : pens) {
            const AtlasGlyph* fill =
                atlas.Find({pen.font, pen.glyph->glyph, static_cast<uint8_t>(pen.subpixel), 0});
            if (fill && fill->page >= 0)
                keys.push_back({pen.font, pen.glyph->glyph, static_cast<uint8_t>(pen.subpixel),
                                static_cast<uint16_t>(outlineQuarter)});
        }
        Prepare(keys);
    }

    // Kept apart so that one letter's shadow or outline cannot cover a neighbour's fill.
    std::vector<GlyphQuad> shadows, outlines, fills;
    for (const Pen& pen : pens) {
        const ShapedGlyph& glyph = *pen.glyph;
        const int font = pen.font;
        const double whole = pen.whole;
        const int subpixel = pen.subpixel;
        // Only x has subpixel rasters, so the vertical position is rounded to a whole pixel.
        const double penY = std::round(top + glyph.y);
        const TextColor fillColor = glyph.charIndex < static_cast<int>(colorOfChar.size())
                                        ? colorOfChar[glyph.charIndex]
                                        : style.color;

        // The raster's offset is added to the whole pixel only, since the fraction is already in
        // the bitmap. Texture coordinates are fractions of the page: on a 1024-pixel page, x 256
        // with width 32 runs from 0.25 to 0.28125.
        auto quadFor = [&](const AtlasGlyph& entry, GlyphKind kind, TextColor color, float dx, float dy) {
            GlyphQuad quad;
            quad.page = entry.page;
            quad.dst.left = static_cast<float>(whole + entry.offsetX) + dx;
            quad.dst.top = static_cast<float>(penY + entry.offsetY) + dy;
            quad.dst.right = quad.dst.left + static_cast<float>(entry.rect.width);
            quad.dst.bottom = quad.dst.top + static_cast<float>(entry.rect.height);
            quad.uv = {entry.rect.x / pageSize, entry.rect.y / pageSize,
                       (entry.rect.x + entry.rect.width) / pageSize,
                       (entry.rect.y + entry.rect.height) / pageSize};
            quad.color = color;
            quad.charIndex = glyph.charIndex;
            quad.lineIndex = glyph.lineIndex;
            quad.kind = kind;
            quad.glyph = glyph.glyph;
            return quad;
        };

        const AtlasGlyph fill = Glyph(font, glyph.glyph, subpixel, 0);
        if (fill.page < 0) continue;
        fills.push_back(quadFor(fill, GlyphKind::Fill, fillColor, 0.f, 0.f));
        // The shadow is cast from the outline raster when there is an outline, so it is as wide as
        // the outlined letter. If that raster has no page, the letter loses its shadow too but
        // keeps its fill.
        AtlasGlyph under = fill;
        if (outline) {
            under = Glyph(font, glyph.glyph, subpixel, outlineQuarter);
            if (under.page >= 0)
                outlines.push_back(
                    quadFor(under, GlyphKind::Outline, WithAlpha(style.outlineColor, fillColor.a), 0.f, 0.f));
        }
        // Invisible text casts no shadow and has no outline: both follow the letter's alpha.
        if (shadow && under.page >= 0)
            shadows.push_back(quadFor(under, GlyphKind::Shadow, WithAlpha(style.shadowColor, fillColor.a),
                                      style.shadowOffsetX, style.shadowOffsetY));
    }
    // The renderer draws in list order, so the shadows go first, at the bottom, and the fills
    // last, on top.
    out.quads.reserve(shadows.size() + outlines.size() + fills.size());
    out.quads.insert(out.quads.end(), shadows.begin(), shadows.end());
    out.quads.insert(out.quads.end(), outlines.begin(), outlines.end());
    out.quads.insert(out.quads.end(), fills.begin(), fills.end());
    return out;
}

}  // namespace engine

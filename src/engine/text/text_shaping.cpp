/*
 * Feeds styled text to Pango and reads back line boxes and positioned glyphs in pixels. A caller
 * builds a layout, may measure it to judge the fit, and then extracts the glyphs from the layout
 * it settles on. Pango works in integer units of 1/1024 pixel and in byte offsets, and both are
 * converted here. The extracted glyphs borrow their fonts from the layout, which therefore has to
 * be kept until they have been used.
 */
#include "engine/text/text_shaping.h"

#include <algorithm>
#include <cmath>

#include "engine/text/utf8.h"

namespace engine {
namespace {

double ToPixels(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

// Rounds to a whole pixel before scaling, so 30.4 becomes 30 * 1024 = 30720 units. The clamp comes
// first and keeps the product well inside an int.
int SizeUnits(double pixels) {
    return static_cast<int>(std::lround(std::clamp(pixels, 1.0, 2000.0))) * PANGO_SCALE;
}

// The list takes ownership of the attribute, so callers do not free it. The end index is
// exclusive: a run of 3 bytes from byte 5 covers 5 up to 8.
void Insert(PangoAttrList* list, PangoAttribute* attribute, const RichRun& run) {
    attribute->start_index = static_cast<guint>(run.firstByte);
    attribute->end_index = static_cast<guint>(run.firstByte + run.byteCount);
    pango_attr_list_insert(list, attribute);
}

}  // namespace

PangoLayoutPtr BuildPangoLayout(PangoContext* context, const ShapeRequest& request) {
    PangoLayoutPtr layout(pango_layout_new(context));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, request.families.c_str());
    // An absolute size is in pixels; the plain size setter would take points and depend on the
    // resolution.
    pango_font_description_set_absolute_size(font, SizeUnits(request.size));
    pango_font_description_set_weight(font, request.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, request.style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    // The layout keeps its own copy of the description.
    pango_font_description_free(font);

    if (request.style.wrap && request.boxWidth > 0.f) {
        pango_layout_set_width(layout.get(), static_cast<int>(request.boxWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    if (request.style.lineSpacing > 0.f && request.style.lineSpacing != 1.f)
        pango_layout_set_line_spacing(layout.get(), request.style.lineSpacing);

    PangoAttrList* attributes = pango_attr_list_new();
    for (const auto& run : request.rich.runs) {
        // Runs add bold or italic but never take it away, so untagged text in a bold label stays
        // bold.
        if (run.bold) Insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD), run);
        if (run.italic) Insert(attributes, pango_attr_style_new(PANGO_STYLE_ITALIC), run);
        // Size 0 leaves the label's size in force. With a best fit maximum of 32 laid out at 24,
        // tagScale is 0.75 and <size=40> comes out at 30 pixels.
        if (run.size > 0.f)
            Insert(attributes, pango_attr_size_new_absolute(SizeUnits(run.size * request.tagScale)), run);
    }
    const std::string& text = request.rich.plain;
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list; this drops ours.
    pango_attr_list_unref(attributes);
    return layout;
}

TextExtent MeasurePangoLayout(PangoLayout* layout) {
    TextExtent extent;
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    extent.height = ToPixels(logical.height);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        // The widest line is taken instead of the layout's overall width, which would also count
        // the gap between lines starting at different x. Lines spanning 0 to 40 and 60 to 100
        // measure 40, not 100.
        extent.width = std::max(extent.width, ToPixels(logical.width));
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return extent;
}

ShapedText ExtractGlyphs(PangoLayout* layout, const RichText& rich) {
    // Pango speaks in byte offsets; callers count characters.
    std::vector<int> charOfByte(rich.plain.size() + 1, 0);
    {
        // For "é!", three bytes long, the table reads 0, 0, 1 and then 2 for the end. A
        // continuation byte maps to the character it belongs to.
        int index = 0;
        for (size_t byte = 0; byte < rich.plain.size(); ++byte) {
            if (byte > 0 && (static_cast<unsigned char>(rich.plain[byte]) & 0xC0) != 0x80) ++index;
            charOfByte[byte] = index;
        }
        // The extra entry lets an offset at the very end, such as the end of the last line, give
        // the full character count.
        charOfByte[rich.plain.size()] = static_cast<int>(rich.charCount);
    }
    auto charAt = [&](int byte) { return charOfByte[std::clamp<int>(byte, 0, rich.plain.size())]; };

    ShapedText shaped;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(iter);
        const int lineIndex = static_cast<int>(shaped.lines.size());

        ShapedLine& out = shaped.lines.emplace_back();
        out.firstChar = charAt(line->start_index);
        out.charCount = charAt(line->start_index + line->length) - out.firstChar;
        out.left = ToPixels(logical.x);
        out.top = ToPixels(logical.y);
        out.width = ToPixels(logical.width);
        out.height = ToPixels(logical.height);
        out.baseline = ToPixels(baseline);

        // Runs come in visual order, and each run's glyphs too, right-to-left scripts included.
        int x = logical.x;
        for (GSList* node = line->runs; node; node = node->next) {
            const auto* run = static_cast<PangoGlyphItem*>(node->data);
            const PangoGlyphString* glyphs = run->glyphs;
            for (int i = 0; i < glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& info = glyphs->glyphs[i];
                // log_clusters counts from the start of the item, so the item's own offset is
                // added to reach a byte of the whole text.
                const int byte = run->item->offset + glyphs->log_clusters[i];
                if (info.glyph != PANGO_GLYPH_EMPTY) {
                    ShapedGlyph& glyph = shaped.glyphs.emplace_back();
                    // Borrowed without taking a reference.
                    glyph.font = run->item->analysis.font;
                    glyph.glyph = info.glyph;
                    glyph.x = ToPixels(x + info.geometry.x_offset);
                    glyph.y = ToPixels(baseline + info.geometry.y_offset);
                    glyph.charIndex = charAt(byte);
                    glyph.lineIndex = lineIndex;
                    // Pango flags a glyph as unknown when it has no real shape for the character;
                    // such glyphs are still listed so the caller can report them.
                    glyph.missing = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 || !glyph.font;
                    if (glyph.missing) {
                        size_t pos = static_cast<size_t>(std::clamp<int>(byte, 0, rich.plain.size()));
                        glyph.character = Utf8Decode(rich.plain, pos);
                    }
                }
                // The pen moves for empty glyphs too, or the text after them would slide back. It
                // is summed in Pango units, so no rounding builds up along the line.
                x += info.geometry.width;
            }
        }
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return shaped;
}

}  // namespace engine

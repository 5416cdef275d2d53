#pragma once
// Pango's part of a layout: shaping, bidirectional order, line breaking. Internal to the text module;
// text_system.cpp turns the result into atlas quads.
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace engine {

struct GObjectUnref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
using PangoLayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

struct ShapeRequest {
    const RichText& rich;
    const std::string& families;  // comma list
    const TextStyle& style;
    int size = 0;          // pixels
    float tagScale = 1.f;  // applied to <size=N>
    float boxWidth = 0.f;  // 0 or less: no wrapping
};

/// A glyph at its pen position in Pango's layout space (pixels, y down, baseline included).
struct ShapedGlyph {
    PangoFont* font = nullptr;  // owned by Pango; null when no font covered the character
    uint32_t glyph = 0;
    double x = 0.0, y = 0.0;
    int charIndex = 0;
    int lineIndex = 0;
    bool missing = false;
    char32_t character = 0;
};

struct ShapedLine {
    int firstChar = 0, charCount = 0;
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0, baseline = 0.0;
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedLine> lines;
};

struct TextExtent {
    double width = 0.0, height = 0.0;
};

PangoLayoutPtr BuildPangoLayout(PangoContext* context, const ShapeRequest& request);
/// Width of the widest line and height of all lines, in pixels.
TextExtent MeasurePangoLayout(PangoLayout* layout);
ShapedText ExtractGlyphs(PangoLayout* layout, const RichText& rich);

}  // namespace engine

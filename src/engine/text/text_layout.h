#pragma once
// The result of laying out a label: quads to draw from the glyph atlas, plus what callers need to
// animate them (which character and line each quad belongs to).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/text/text_color.h"

namespace engine {

struct TextRect {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

/// Shadows come first in a layout's quads, then outlines, then fills, so drawing in order is right.
enum class GlyphKind : uint8_t { Shadow, Outline, Fill };

struct GlyphQuad {
    int page = 0;       // GlyphAtlas page to sample
    TextRect dst;       // pixels in the box, origin at its top-left, y down
    TextRect uv;        // 0..1 across the page; v 0 is the first row of pixels
    TextColor color;    // multiply the page's texel by this
    int charIndex = 0;  // index of the character among the shown ones (tags removed)
    int lineIndex = 0;
    GlyphKind kind = GlyphKind::Fill;
    bool visible = true;  // false: the renderer skips it (a hook hid it)
    uint32_t glyph = 0;   // the font's glyph number; tells joined and isolated forms apart
};

struct TextLine {
    int firstChar = 0, charCount = 0;  // shown characters, the line break included
    float left = 0.f, top = 0.f;       // box pixels
    float width = 0.f, height = 0.f;
    float baseline = 0.f;  // box pixels, y down
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    float usedSize = 0.f;         // the size laid out at, after best fit
    float left = 0.f, top = 0.f;  // the text block's corner in the box
    float width = 0.f, height = 0.f;
    bool overflow = false;  // does not fit the box, even at bestFitMin when shrinking
    int lineCount = 0;
    int charCount = 0;      // shown characters
    int missingGlyphs = 0;  // characters that no loaded font can show (not drawn)
    /// The atlas generation the quads refer to. A caller that keeps a layout lays out again when
    /// GlyphAtlas::Generation() moves on, since the atlas was cleared and the uv rects are stale.
    uint64_t atlasGeneration = 0;
};

/// Called on every quad of a fresh copy of the layout before it is returned: move, recolour or hide
/// quads by their charIndex and lineIndex (typing reveal, letter spacing). Never changes the cache.
using GlyphHook = std::function<void(GlyphQuad& quad, const TextLayout& layout)>;

}  // namespace engine

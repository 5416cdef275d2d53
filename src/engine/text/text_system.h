#pragma once
// Lays out labels into quads over a glyph atlas. It draws nothing itself: the renderer uploads the
// atlas pages (see glyph_atlas.h) and draws the quads in order. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextSystemOptions {
    int atlasPageSize = GlyphAtlas::kDefaultPageSize;
    int atlasMaxPages = 8;
    /// Layouts kept for repeated identical calls, least recently used dropped first.
    size_t layoutCacheCapacity = 512;
    std::vector<std::string> fontFamilies = FontLibrary::StandardFamilies();
};

class TextSystem {
public:
    explicit TextSystem(TextSystemOptions options = {});
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    /// Lays `utf8` out in a box of the given size (pixels); a width of 0 or less means no wrapping
    /// and no width limit, a height of 0 or less no height limit. Lines are aligned in the box (in
    /// the text block when the width is unlimited). Identical calls return the cached result; the
    /// hook, when given, edits only the returned copy. Broken UTF-8 shows as U+FFFD.
    TextLayout Layout(std::string_view utf8, const TextStyle& style, float boxWidth, float boxHeight,
                      const GlyphHook& hook = {});

    FontLibrary& Fonts();
    GlyphAtlas& Atlas();
    const GlyphAtlas& Atlas() const;
    size_t CachedLayoutCount() const;
    void ClearLayoutCache();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

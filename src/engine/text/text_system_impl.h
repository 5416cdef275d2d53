#pragma once
// TextSystem's insides, shared by its .cpp files. Internal to the text module.
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/glyph_raster.h"
#include "engine/text/text_shaping.h"
#include "engine/text/text_system.h"

namespace engine {

struct TextSystem::Impl {
    explicit Impl(TextSystemOptions options);
    ~Impl();

    TextLayout Compute(std::string_view utf8, const TextStyle& style, float boxWidth, float boxHeight);
    TextLayout BuildQuads(const ShapedText& shaped, const RichText& rich, const TextStyle& style,
                          float boxWidth, float boxHeight, int size, TextExtent extent);
    const std::string& Families(const std::string& name);
    int FontId(PangoFont* font);
    GlyphJob Job(int font, uint32_t glyph, int subpixel, int outlineQuarterPixels);
    AtlasGlyph Glyph(int font, uint32_t glyph, int subpixel, int outlineQuarterPixels);
    /// Rasterises the keys' glyphs that the atlas lacks, together, and stores them.
    void Prepare(const std::vector<GlyphKey>& keys);
    void SyncFontRevision();

    TextSystemOptions options;
    FontLibrary fonts;
    GlyphAtlas atlas;
    GlyphRasterizer rasterizer;
    PangoContext* context = nullptr;
    uint64_t fontRevision = 0;
    std::unordered_map<std::string, std::string> familyLists;
    // Fonts are referenced here for the atlas's lifetime, so a font's address stays its identity.
    std::unordered_map<PangoFont*, int> fontIds;
    std::vector<PangoFont*> fontsById;

    using CacheEntry = std::pair<std::string, TextLayout>;
    std::list<CacheEntry> cache;  // most recently used first
    std::unordered_map<std::string_view, std::list<CacheEntry>::iterator> cacheIndex;
};

}  // namespace engine

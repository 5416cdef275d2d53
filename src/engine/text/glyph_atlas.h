#pragma once
// Pages of rasterised glyphs for the renderer to upload as textures.
//
// Pixel format: one coverage byte a texel, rows top first. A page stands for white whose alpha is
// that coverage, so the renderer uploads each texel c as premultiplied (c, c, c, c): a quad's colour
// times the texel gives the glyph in that colour, and filtering never darkens an edge. Fill and
// outline are separate glyphs: an outline glyph is the fill grown by the outline width, drawn under
// the fill in the outline colour.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
};

class AtlasPage {
public:
    AtlasPage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    /// The part of the page that holds glyphs (full-width rows from the top); the rest is still
    /// blank, every texel transparent.
    PixelRect Used() const { return {0, 0, width_, shelvesBottom_}; }
    /// The regions written since the last ClearDirty, apart from each other, so that an upload
    /// copies the new glyphs rather than the box around them. Glyphs written one after another on
    /// a shelf make one region. A new page has none until a glyph is written.
    const std::vector<PixelRect>& Dirty() const { return dirty_; }
    bool IsDirty() const { return !dirty_.empty(); }
    void ClearDirty() { dirty_.clear(); }
    /// Moves on whenever any pixel changes, for a renderer that compares instead of clearing.
    uint64_t Generation() const { return generation_; }

private:
    friend class GlyphAtlas;
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    bool Allocate(int width, int height, PixelRect& out);
    void Write(const PixelRect& rect, const uint8_t* coverage);

    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::vector<PixelRect> dirty_;
    uint64_t generation_ = 1;
    std::vector<Shelf> shelves_;
    int shelvesBottom_ = 0;
};

/// One raster in A8 (one coverage byte a pixel, rows top first, no padding between rows).
/// offsetX/offsetY place its top-left corner relative to the glyph's pen position on the baseline.
struct GlyphBitmap {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    std::vector<uint8_t> coverage;
};

/// Identifies one raster: font (face and size), glyph, horizontal subpixel step, outline width.
struct GlyphKey {
    int font = 0;
    uint32_t glyph = 0;
    uint8_t subpixel = 0;
    uint16_t outlineQuarterPixels = 0;  // 0: the fill

    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a space)
    PixelRect rect;
    int offsetX = 0, offsetY = 0;
};

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;

    /// When `maxPages` are full the atlas starts over empty and Generation() moves on.
    explicit GlyphAtlas(int pageSize = kDefaultPageSize, int maxPages = 8);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const AtlasPage& GetPage(int index) const { return *pages_.at(index); }
    AtlasPage& GetPage(int index) { return *pages_.at(index); }
    void ClearDirty();
    int PageSize() const { return pageSize_; }
    size_t GlyphCount() const { return glyphs_.size(); }
    /// Moves on when the atlas is cleared: every uv rect handed out before is stale.
    uint64_t Generation() const { return generation_; }

    const AtlasGlyph* Find(const GlyphKey& key) const;
    /// Stores the raster under `key`. One larger than a page is reported as a problem and stored
    /// as blank (page -1); null only for a bitmap whose coverage does not match its size.
    const AtlasGlyph* Insert(const GlyphKey& key, const GlyphBitmap& bitmap);
    void Clear();

private:
    struct KeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    int pageSize_, maxPages_;
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
    uint64_t generation_ = 1;
};

}  // namespace engine

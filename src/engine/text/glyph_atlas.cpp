/*
 * Packs glyph rasters into fixed-size coverage pages and remembers by key where each one went.
 * Insert tries the pages in order; the first with room reserves a rectangle on a shelf, then the
 * coverage is copied in and the region marked dirty. Space is not given back glyph by glyph: when
 * the last permitted page has no room, everything is dropped and the atlas generation moves on, so
 * glyph pointers and rectangles obtained earlier are then stale.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/log.h"

namespace engine {
namespace {

// A transparent gap between rasters so that linear filtering never reaches a neighbour.
constexpr int kGutter = 1;
// Shelf heights step by this much, so glyphs of nearby heights share shelves.
constexpr int kShelfStep = 4;
// Past this many separate regions, the page keeps one box around them all.
constexpr size_t kMaxDirtyRegions = 64;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

AtlasPage::AtlasPage(int width, int height) : width_(width), height_(height) {
    pixels_.assign(static_cast<size_t>(width) * height, 0);
}

// Only reserves space; `out` is untouched on failure. The gutter lies right of and below the glyph
// and is not part of `out`.
bool AtlasPage::Allocate(int width, int height, PixelRect& out) {
    const int needWidth = width + kGutter, needHeight = height + kGutter;
    if (needWidth > width_ || needHeight > height_) return false;
    // The lowest shelf that holds the glyph without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (auto& shelf : shelves_) {
        // A 20 pixel glyph needs 21 rows and accepts shelves of 21 to 32 (21 + 7 + 4).
        if (shelf.height < needHeight || shelf.height > needHeight + needHeight / 3 + kShelfStep) continue;
        if (shelf.used + needWidth > width_) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        // Rounds up to the step, 21 to 24; the cap lets a glyph that just fits the page still get
        // a shelf.
        const int shelfHeight = std::min((needHeight + kShelfStep - 1) / kShelfStep * kShelfStep, height_);
        if (shelvesBottom_ + shelfHeight > height_) return false;
        shelves_.push_back({shelvesBottom_, shelfHeight, 0});
        shelvesBottom_ += shelfHeight;
        best = &shelves_.back();
    }
    out = {best->used, best->y, width, height};
    best->used += needWidth;
    return true;
}

void AtlasPage::Write(const PixelRect& rect, const uint8_t* coverage) {
    for (int row = 0; row < rect.height; ++row)
        std::memcpy(pixels_.data() + static_cast<size_t>(rect.y + row) * width_ + rect.x,
                    coverage + static_cast<size_t>(row) * rect.width, static_cast<size_t>(rect.width));
    // A glyph placed just after the last one on its shelf extends that region.
    if (!dirty_.empty() && dirty_.back().y == rect.y && rect.x >= dirty_.back().x &&
        rect.x <= dirty_.back().x + dirty_.back().width + kGutter) {
        // After a 10 pixel glyph at x 0, the next sits at x 11, within reach only because the
        // gutter is counted.
        dirty_.back() = Union(dirty_.back(), rect);
    } else if (dirty_.size() < kMaxDirtyRegions) {
        dirty_.push_back(rect);
    } else {
        PixelRect all = rect;
        for (const PixelRect& region : dirty_) all = Union(all, region);
        dirty_.assign(1, all);
    }
    ++generation_;
}

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(pageSize, 16)), maxPages_(std::max(maxPages, 1)) {}

void GlyphAtlas::ClearDirty() {
    for (auto& page : pages_) page->ClearDirty();
}

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    uint64_t h = static_cast<uint64_t>(key.font) * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<uint64_t>(key.glyph) << 20) ^ (static_cast<uint64_t>(key.subpixel) << 16) ^
         key.outlineQuarterPixels;
    // The multiply carries key bits upwards; the final shift folds them back into the low bits.
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(h ^ (h >> 31));
}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) const {
    const auto it = glyphs_.find(key);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const AtlasGlyph* GlyphAtlas::Insert(const GlyphKey& key, const GlyphBitmap& bitmap) {
    AtlasGlyph glyph;
    glyph.offsetX = bitmap.offsetX;
    glyph.offsetY = bitmap.offsetY;
    if (bitmap.width > 0 && bitmap.height > 0) {
        // Must precede the coverage check: the rasteriser returns oversized glyphs with dimensions
        // but no coverage, which would otherwise yield null and never be remembered.
        if (bitmap.width + kGutter > pageSize_ || bitmap.height + kGutter > pageSize_) {
            Problems::Report(
                fmt::format("Glyph of {}x{} pixels is larger than a {} pixel atlas page; not drawn",
                            bitmap.width, bitmap.height, pageSize_));
            // Remembered as blank, so the next layout does not rasterise it again.
            return &(glyphs_[key] = glyph);
        }
        if (bitmap.coverage.size() != static_cast<size_t>(bitmap.width) * bitmap.height) return nullptr;
        PixelRect rect;
        int page = 0;
        while (page < PageCount() && !pages_[page]->Allocate(bitmap.width, bitmap.height, rect)) ++page;
        if (page == PageCount()) {
            if (PageCount() == maxPages_) {
                Log::Info("Glyph atlas full at {} pages; starting over", maxPages_);
                Clear();
            }
            pages_.push_back(std::make_unique<AtlasPage>(pageSize_, pageSize_));
            // Recomputed because Clear may have emptied the list, making the new page index 0.
            page = PageCount() - 1;
            // Cannot fail: the page is empty and the size was checked above.
            pages_[page]->Allocate(bitmap.width, bitmap.height, rect);
        }
        glyph.page = page;
        glyph.rect = rect;
        pages_[page]->Write(rect, bitmap.coverage.data());
    }
    // Blank glyphs are stored too, with page -1. The pointer survives later insertions, until
    // Clear.
    return &(glyphs_[key] = glyph);
}

void GlyphAtlas::Clear() {
    pages_.clear();
    glyphs_.clear();
    // New pages restart their own generation at 1, so comparing page generations alone can miss a
    // reset.
    ++generation_;
}

}  // namespace engine

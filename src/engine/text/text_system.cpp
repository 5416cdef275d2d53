/*
 * Lays out labels and keeps the results in a cache, most recently used first. A request is looked
 * up by a key made from the text, the style and the box; on a miss the numbers are limited, tags
 * parsed, a size chosen, and the shaped glyphs turned into atlas quads. A cached layout counts
 * only while the atlas generation it was made for is current, and a change of font revision drops
 * the whole cache. The caller's hook runs last, on a copy.
 */
#include "engine/text/text_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/platform/log.h"
#include "engine/text/text_system_impl.h"

namespace engine {
namespace {

// Pango rounds to 1/1024 px; a box exactly as wide as its text must still count as fitting.
constexpr double kFitTolerance = 0.01;
// Sizes past these make rasters larger than any atlas page, or overflow Pango's integer units.
constexpr float kMaxSize = 1000.f;
constexpr float kMaxOutline = 64.f;
// In Pango units this is 1e6 * 1024 = 1.024e9, still below the int limit of about 2.147e9.
constexpr float kMaxBox = 1e6f;

// Rounds to the nearest whole pixel within 1 to 1000: 31.6 gives 32 and 0.4 gives 1.
int WholeSize(float size) {
    if (!(size >= 1.f)) return 1;  // also NaN
    return static_cast<int>(std::lround(std::min(size, kMaxSize)));
}

// A result of 0 means no limit in that direction; zero, negative and NaN extents all end up there.
float Box(float extent) { return extent > 0.f ? std::min(extent, kMaxBox) : 0.f; }

// Keeps numbers from scene files within what layout can take; NaN becomes the harmless default.
TextStyle Sane(TextStyle style) {
    // A comparison with NaN is false, so NaN takes the same branch as a negative width and gives
    // 0, while 100 is cut to 64.
    style.outlineWidth = style.outlineWidth > 0.f ? std::min(style.outlineWidth, kMaxOutline) : 0.f;
    style.lineSpacing = style.lineSpacing > 0.f ? std::min(style.lineSpacing, 10.f) : 1.f;
    if (!std::isfinite(style.shadowOffsetX)) style.shadowOffsetX = 0.f;
    if (!std::isfinite(style.shadowOffsetY)) style.shadowOffsetY = 0.f;
    return style;
}

// Fields are added one at a time, not as a whole struct, whose padding bytes could differ between
// equal values and cause false misses.
template <class T>
void AppendRaw(std::string& key, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

// The key holds the style as given, before Sane. A new TextStyle field that affects the layout
// must be added here, or labels differing just in that field would share one cached result.
std::string CacheKey(std::string_view utf8, const TextStyle& s, float boxWidth, float boxHeight) {
    std::string key;
    key.reserve(utf8.size() + s.family.size() + 128);
    // The length in front marks where the text ends, so text "ab" with family "c" cannot give the
    // same key as "a" with "bc".
    AppendRaw(key, utf8.size());
    key.append(utf8);
    AppendRaw(key, s.family.size());
    key.append(s.family);
    AppendRaw(key, s.size), AppendRaw(key, s.color), AppendRaw(key, s.bold), AppendRaw(key, s.italic);
    AppendRaw(key, s.align), AppendRaw(key, s.verticalAlign), AppendRaw(key, s.wrap);
    AppendRaw(key, s.lineSpacing), AppendRaw(key, s.richText), AppendRaw(key, s.bestFit);
    AppendRaw(key, s.bestFitMin), AppendRaw(key, s.bestFitMax);
    AppendRaw(key, s.outlineWidth), AppendRaw(key, s.outlineColor);
    AppendRaw(key, s.shadowColor), AppendRaw(key, s.shadowOffsetX), AppendRaw(key, s.shadowOffsetY);
    AppendRaw(key, boxWidth), AppendRaw(key, boxHeight);
    return key;
}

}  // namespace

// fonts and atlas read the options member, not opts, which has been moved from; options therefore
// has to be declared before them.
TextSystem::Impl::Impl(TextSystemOptions opts)
    : options(std::move(opts)),
      fonts(options.fontFamilies),
      atlas(options.atlasPageSize, options.atlasMaxPages) {
    context = pango_font_map_create_context(fonts.FontMap());
    // Unhinted outlines and unrounded positions: labels are scaled to the window, so shapes and
    // spacing follow the design size rather than snapping to this screen's pixels.
    cairo_font_options_t* fontOptions = cairo_font_options_create();
    cairo_font_options_set_antialias(fontOptions, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, fontOptions);
    cairo_font_options_destroy(fontOptions);
    pango_context_set_round_glyph_positions(context, FALSE);
    // Starting in step keeps the first SyncFontRevision from clearing caches when no font has
    // changed.
    fontRevision = fonts.Revision();
}

TextSystem::Impl::~Impl() {
    // Gives back one reference per entry, so whatever adds a font to fontsById must hold a
    // reference for it.
    for (PangoFont* font : fontsById) g_object_unref(font);
    g_object_unref(context);
}

// Has to run before a cache lookup: a new font can change both what a family name resolves to and
// how text already laid out would look.
void TextSystem::Impl::SyncFontRevision() {
    if (fonts.Revision() == fontRevision) return;
    fontRevision = fonts.Revision();
    familyLists.clear();
    cache.clear();
    cacheIndex.clear();
}

// Resolves a name once and remembers the list. The returned reference points into familyLists, so
// it must not be kept past the next SyncFontRevision.
const std::string& TextSystem::Impl::Families(const std::string& name) {
    auto it = familyLists.find(name);
    if (it == familyLists.end()) it = familyLists.emplace(name, fonts.ResolveFamilies(name)).first;
    return it->second;
}

TextLayout TextSystem::Impl::Compute(std::string_view utf8, const TextStyle& given, float boxWidth,
                                     float boxHeight) {
    const TextStyle style = Sane(given);
    boxWidth = Box(boxWidth);
    boxHeight = Box(boxHeight);
    const RichText rich = ParseRichText(utf8, style.richText);
    const std::string& families = Families(style.family);
    const float nominal = static_cast<float>(WholeSize(style.bestFit ? style.bestFitMax : style.size));
    // Without best fit, size equals nominal and the scale is 1. With it, <size=N> shrinks along
    // with the rest of the text.
    auto build = [&](int size) {
        const float tagScale = static_cast<float>(size) / nominal;
        return BuildPangoLayout(context, {rich, families, style, size, tagScale, boxWidth});
    };
    auto fits = [&](const TextExtent& extent) {
        return (boxWidth <= 0.f || extent.width <= boxWidth + kFitTolerance) &&
               (boxHeight <= 0.f || extent.height <= boxHeight + kFitTolerance);
    };

    int size = 0;
    PangoLayoutPtr layout;
    TextExtent extent;
    bool overflow = false;
    if (!style.bestFit) {
        size = WholeSize(style.size);
        layout = build(size);
        extent = MeasurePangoLayout(layout.get());
        overflow = !fits(extent);
    } else {
        // The bounds are rounded inwards, so 10.2 to 32.7 searches 11 to 32. If the minimum
        // exceeds the maximum, the minimum is used for both.
        const int low = WholeSize(std::ceil(style.bestFitMin));
        const int high = std::max(low, WholeSize(std::floor(style.bestFitMax)));
        // The largest size is tried first, so text with room to spare is built just once.
        size = high;
        layout = build(size);
        extent = MeasurePangoLayout(layout.get());
        if (!fits(extent)) {
            // Larger text needs more room, so the sizes that fit form a range from `low` up.
            int below = low, above = high - 1;
            bool found = false;
            // Binary search for the largest size that fits. From 10 to 31 it tries 20; if that
            // fits it goes on with 21 to 31 and tries 26, otherwise with 10 to 19.
            while (below <= above) {
                const int middle = below + (above - below) / 2;
                PangoLayoutPtr trial = build(middle);
                const TextExtent trialExtent = MeasurePangoLayout(trial.get());
                if (fits(trialExtent)) {
                    found = true;
                    // The fitting trial is kept whole, so the winner need not be built again.
                    size = middle, layout = std::move(trial), extent = trialExtent;
                    below = middle + 1;
                } else {
                    above = middle - 1;
                }
            }
            if (!found) {
                // Even the smallest size is too big; it is laid out anyway, so the caller gets
                // text to draw along with the overflow flag.
                overflow = true;
                size = low;
                layout = build(size);
                extent = MeasurePangoLayout(layout.get());
            }
        }
    }

    const ShapedText shaped = ExtractGlyphs(layout.get(), rich);
    // Read before any quads are made, so that a restart of the atlas during BuildQuads can be
    // noticed afterwards.
    const uint64_t generation = atlas.Generation();
    TextLayout result = BuildQuads(shaped, rich, style, boxWidth, boxHeight, size, extent);
    // A full atlas starts over while quads are made; the earlier quads of this label point into
    // pages that are gone, so make them again in the fresh atlas.
    if (atlas.Generation() != generation)
        result = BuildQuads(shaped, rich, style, boxWidth, boxHeight, size, extent);
    // Set last, because a second BuildQuads replaces the whole result.
    result.overflow = overflow;
    return result;
}

TextSystem::TextSystem(TextSystemOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defined here because Impl must be a complete type where its owner deletes it.
TextSystem::~TextSystem() = default;

TextLayout TextSystem::Layout(std::string_view utf8, const TextStyle& style, float boxWidth, float boxHeight,
                              const GlyphHook& hook) {
    Impl& impl = *impl_;
    impl.SyncFontRevision();
    std::string key = CacheKey(utf8, style, boxWidth, boxHeight);
    TextLayout layout;
    if (auto it = impl.cacheIndex.find(key);
        it != impl.cacheIndex.end() && it->second->second.atlasGeneration == impl.atlas.Generation()) {
        // Moves the entry to the front as the most recently used. Splicing keeps list iterators
        // valid, so the one stored in cacheIndex still holds.
        impl.cache.splice(impl.cache.begin(), impl.cache, it->second);
        layout = it->second->second;
    } else {
        // The entry was made for an earlier atlas generation, so its uv rects are stale; it goes
        // from both containers before the new one is added.
        if (it != impl.cacheIndex.end()) {
            impl.cache.erase(it->second);
            impl.cacheIndex.erase(it);
        }
        layout = impl.Compute(utf8, style, boxWidth, boxHeight);
        // A capacity of 0 turns caching off, and each call then computes its layout.
        if (impl.options.layoutCacheCapacity > 0) {
            impl.cache.emplace_front(std::move(key), layout);
            // The key was moved into the list entry above, so it is read back from there.
            impl.cacheIndex.emplace(impl.cache.front().first, impl.cache.begin());
            while (impl.cache.size() > impl.options.layoutCacheCapacity) {
                // The index entry goes first, since its key is read from the list entry that
                // pop_back destroys.
                impl.cacheIndex.erase(impl.cache.back().first);
                impl.cache.pop_back();
            }
        }
    }
    // By now the cache holds its own copy, so changes made by the hook last for this call alone.
    // Each call of the hook sees what earlier ones did to the other quads.
    if (hook)
        for (auto& quad : layout.quads) hook(quad, layout);
    return layout;
}

FontLibrary& TextSystem::Fonts() { return impl_->fonts; }
GlyphAtlas& TextSystem::Atlas() { return impl_->atlas; }
const GlyphAtlas& TextSystem::Atlas() const { return impl_->atlas; }
// May include layouts from an earlier atlas generation, which stay until they are requested again,
// pushed out or cleared.
size_t TextSystem::CachedLayoutCount() const { return impl_->cache.size(); }

// Both containers must be emptied together, as cacheIndex holds iterators into cache. Resolved
// family lists are kept.
void TextSystem::ClearLayoutCache() {
    impl_->cache.clear();
    impl_->cacheIndex.clear();
}

}  // namespace engine

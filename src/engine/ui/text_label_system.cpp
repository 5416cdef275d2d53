#include "engine/ui/text_label_system.h"

#include <cstring>

#include "engine/platform/log.h"
#include "engine/text/text_system.h"

namespace engine {
namespace {

// As with the layout system: the engine does not own its systems, so the last one made lives
// here until the next engine makes its own.
std::unique_ptr<TextLabelSystem> g_made;

// Copies one region of a page into its texture, each coverage byte as premultiplied white.
void Upload(const AtlasPage& page, Texture& texture, const PixelRect& region) {
    std::vector<uint8_t> pixels(size_t(region.width) * size_t(region.height) * 4);
    uint8_t* out = pixels.data();
    for (int row = 0; row < region.height; ++row) {
        const uint8_t* in =
            page.Pixels().data() + size_t(region.y + row) * size_t(page.Width()) + size_t(region.x);
        for (int col = 0; col < region.width; ++col, out += 4) out[0] = out[1] = out[2] = out[3] = in[col];
    }
    texture.Update(region.x, region.y, region.width, region.height, pixels.data(), AlphaMode::Premultiplied);
}

}  // namespace

TextLabelSystem::TextLabelSystem() = default;
TextLabelSystem::~TextLabelSystem() = default;

TextLabelSystem& TextLabelSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<TextLabelSystem>()) return *system;
    g_made = std::make_unique<TextLabelSystem>();
    engine.AddSystem(g_made.get());
    return *g_made;
}

TextLabelSystem* TextLabelSystem::Current() {
    return Engine::Exists() ? Engine::Current().GetSystem<TextLabelSystem>() : nullptr;
}

TextSystem& TextLabelSystem::Text() {
    if (!text_) text_ = std::make_unique<TextSystem>();
    return *text_;
}

TextLayout TextLabelSystem::LayoutText(std::string_view utf8, const TextStyle& style, float boxWidth,
                                       float boxHeight, const GlyphHook& hook) {
    return Text().Layout(utf8, style, boxWidth, boxHeight, hook);
}

uint64_t TextLabelSystem::LayoutEpoch() {
    TextSystem& text = Text();
    const uint64_t generation = text.Atlas().Generation(), revision = text.Fonts().Revision();
    if (generation != seenGeneration_ || revision != seenRevision_) {
        seenGeneration_ = generation;
        seenRevision_ = revision;
        ++epoch_;
    }
    return epoch_;
}

void TextLabelSystem::SyncPages() {
    if (!text_) return;
    GlyphAtlas& atlas = text_->Atlas();
    if (atlas.Generation() != atlasGeneration_) {
        // The atlas started over: every page is new, whatever its old texture held.
        atlasGeneration_ = atlas.Generation();
        pages_.clear();
    }
    for (int page = 0; page < atlas.PageCount(); ++page) SyncPage(page);
}

std::shared_ptr<Texture> TextLabelSystem::PageTexture(int page) {
    SyncPages();
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[size_t(page)] : nullptr;
}

void TextLabelSystem::SyncPage(int index) {
    AtlasPage& page = text_->Atlas().GetPage(index);
    if (pages_.size() <= size_t(index)) pages_.resize(size_t(index) + 1);
    std::shared_ptr<Texture>& texture = pages_[size_t(index)];
    if (!texture) {
        // Blank is all zero once premultiplied, so the texture starts blank and only the rows that
        // hold glyphs go up: a new page costs no conversion of its empty part.
        std::string error;
        texture = BlankPage(page.Width(), page.Height(), &error);
        if (!texture) {
            Problems::Report("Glyph page cannot be uploaded: " + error);
            return;
        }
        texture->SetName("glyph page " + std::to_string(index));
        if (!page.Used().Empty()) Upload(page, *texture, page.Used());
        page.ClearDirty();
        ++uploads_;
        // The first page comes with the first label, while the loading screen shows: the texture
        // for the next page is made then too, so a page opened in a level does not pay for it.
        if (index == 0 && !spare_) {
            spare_ =
                Texture::Create(page.Width(), page.Height(), nullptr, AlphaMode::Premultiplied, {}, nullptr);
            if (spare_) spare_->SetName("glyph page (spare)");
        }
        return;
    }
    if (!page.IsDirty()) return;
    for (const PixelRect& region : page.Dirty()) Upload(page, *texture, region);
    page.ClearDirty();
    ++uploads_;
}

std::shared_ptr<Texture> TextLabelSystem::BlankPage(int width, int height, std::string* error) {
    if (spare_ && spare_->Width() == width && spare_->Height() == height) return std::move(spare_);
    return Texture::Create(width, height, nullptr, AlphaMode::Premultiplied, {}, error);
}

void TextLabelSystem::Shutdown() {
    // Textures belong to the window's context, the fonts to this engine: both end here.
    pages_.clear();
    spare_.reset();
    text_.reset();
}

}  // namespace engine

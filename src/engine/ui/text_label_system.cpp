#include "engine/ui/text_label_system.h"

#include <cstring>

#include "engine/platform/log.h"
#include "engine/text/text_system.h"

namespace engine {
namespace {

// As with the layout system: the engine does not own its systems, so the last one made lives
// here until the next engine makes its own.
std::unique_ptr<TextLabelSystem> g_made;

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
        std::string error;
        texture = Texture::Create(page.Width(), page.Height(), page.Pixels().data(), AlphaMode::Straight, {},
                                  &error);
        if (!texture) {
            Problems::Report("Glyph page cannot be uploaded: " + error);
            return;
        }
        texture->SetName("glyph page " + std::to_string(index));
        page.ClearDirty();
        ++uploads_;
        return;
    }
    if (!page.IsDirty()) return;
    const auto dirty = page.Dirty();
    std::vector<uint8_t> pixels(size_t(dirty.width) * size_t(dirty.height) * 4);
    for (int row = 0; row < dirty.height; ++row)
        std::memcpy(
            pixels.data() + size_t(row) * size_t(dirty.width) * 4,
            page.Pixels().data() + (size_t(dirty.y + row) * size_t(page.Width()) + size_t(dirty.x)) * 4,
            size_t(dirty.width) * 4);
    texture->Update(dirty.x, dirty.y, dirty.width, dirty.height, pixels.data(), AlphaMode::Straight);
    page.ClearDirty();
    ++uploads_;
}

void TextLabelSystem::Shutdown() {
    // Textures belong to the window's context, the fonts to this engine: both end here.
    pages_.clear();
    text_.reset();
}

}  // namespace engine

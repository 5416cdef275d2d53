#pragma once
// The labels' share of the engine: one text system (fonts, layout cache, glyph atlas) and the
// textures its atlas pages are uploaded to. Made when the first label needs it, ended with the
// engine.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace engine {

class TextSystem;

class TextLabelSystem : public EngineSystem {
public:
    TextLabelSystem();
    ~TextLabelSystem() override;

    static TextLabelSystem& Get();
    static TextLabelSystem* Current();

    /// The engine's text system, loading the fonts on first use.
    TextSystem& Text();
    /// TextSystem::Layout of the engine's text system. (Labels call it through here: the text
    /// headers' own PixelRect and the renderer's cannot meet in one file.)
    TextLayout LayoutText(std::string_view utf8, const TextStyle& style, float boxWidth, float boxHeight,
                          const GlyphHook& hook = {});
    /// Moves on when layouts made before are stale: the atlas started over or the fonts changed.
    uint64_t LayoutEpoch();
    /// The texture of an atlas page, with every change to the page's pixels uploaded first. Null
    /// when it cannot be made (no GL context).
    std::shared_ptr<Texture> PageTexture(int page);
    /// Uploads what changed in any page.
    void SyncPages();
    /// Rectangles uploaded so far: a label that did not change uploads nothing.
    int64_t UploadCount() const { return uploads_; }

    void Shutdown() override;

private:
    void SyncPage(int page);
    std::shared_ptr<Texture> BlankPage(int width, int height, std::string* error);

    std::unique_ptr<TextSystem> text_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::shared_ptr<Texture> spare_;
    uint64_t atlasGeneration_ = 0;
    uint64_t seenGeneration_ = 0, seenRevision_ = 0, epoch_ = 0;
    int64_t uploads_ = 0;
};

}  // namespace engine

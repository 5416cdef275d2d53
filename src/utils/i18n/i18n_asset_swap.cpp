/*
 * Puts the current language's sprite or audio clip on a node, with the same two steps for a UI
 * image, a sprite renderer and a sound source. Prepare finds the target component, keeps a
 * reference to it and fills an empty default from what it holds; Refresh asks Pick for the asset
 * and hands it over. Prepare has to succeed first, since Refresh does nothing without the
 * reference. The UI image alone goes on to FitSize, which may reshape its rect.
 */
#include "utils/i18n/i18n_asset_swap.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "utils/i18n/i18n.h"
#include "utils/i18n/i18n_label_support.h"

namespace KluvUtils::I18n {
namespace {

/// The asset of the current language's first entry, else the default.
template <class Entry>
const std::string& Pick(const std::vector<Entry>& entries, std::string Entry::* asset,
                        const std::string& fallback) {
    const LanguageCode current = I18N::Instance().gameLang();
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.language == current; });
    // The result refers into the list or to the fallback, so both must outlive its use; the
    // callers pass their own members.
    return found == entries.end() ? fallback : (*found).*asset;
}

template <class T>
T* Require(engine::Component& self, std::string_view what) {
    T* found = self.GetNode()->GetComponent<T>();
    if (!found) engine::Log::Warn("{}: {} component was not found!", DescribeComponent(self), what);
    return found;
}

// The second value is the divisor, so it must be above zero; NaN or infinity on either side would
// end up in the rect's size.
bool UsableRatio(float part, float whole) { return std::isfinite(part) && std::isfinite(whole) && whole > 0; }

}  // namespace

bool I18NImage::Prepare() {
    engine::UiImage* image = Require<engine::UiImage>(*this, "Image");
    if (!image) return false;
    _img = image;
    // Taken before Refresh swaps the sprite, so the fallback is what the image came with; a
    // default already filled in is kept.
    if (_defaultImage.empty()) _defaultImage = image->SpriteName();
    return true;
}

void I18NImage::Refresh() {
    engine::UiImage* image = _img.Get();
    if (!image || _images.empty()) return;
    engine::RectTransform& rect = GetNode()->EnsureRect();
    // Read before SetSprite, so the side to be kept is the old rect's whatever the swap does to
    // it.
    const glm::vec2 sizeBefore = rect.Size();
    image->SetSprite(Pick(_images, &I18NSprites::image, _defaultImage));
    FitSize(*image, sizeBefore);
}

void I18NImage::FitSize(engine::UiImage& image, glm::vec2 sizeBefore) const {
    if (sizeMode == SIZE_MODE::NONE || !image.GetSprite()) return;
    engine::RectTransform& rect = GetNode()->EnsureRect();
    const glm::vec2 native = image.NativeSize();
    switch (sizeMode) {
        case SIZE_MODE::NATIVE_SIZE:
            image.SetNativeSize();
            break;
        // With a rect 50 high and a native size of 200 x 100, the width becomes 50 * 200 / 100 =
        // 100.
        case SIZE_MODE::KEEP_HEIGHT:
            // A sprite without height has no shape to follow: the rect stays.
            if (UsableRatio(native.x, native.y)) rect.SetSize(0, sizeBefore.y * native.x / native.y);
            break;
        case SIZE_MODE::KEEP_WIDTH:
            // The same rect rule turned round: 50 wide with a native 200 x 100 gives a height of
            // 25.
            if (UsableRatio(native.y, native.x)) rect.SetSize(1, sizeBefore.x * native.y / native.x);
            break;
        case SIZE_MODE::NONE:
            break;
    }
}

bool I18NSprite::Prepare() {
    engine::SpriteRenderer* renderer = Require<engine::SpriteRenderer>(*this, "SpriteRenderer");
    if (!renderer) return false;
    _spriteRenderer = renderer;
    if (_defaultSprite.empty()) _defaultSprite = renderer->SpriteName();
    return true;
}

void I18NSprite::Refresh() {
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer || _sprites.empty()) return;
    renderer->SetSprite(std::string_view(Pick(_sprites, &I18NSprites::image, _defaultSprite)));
}

bool I18NSoundSource::Prepare() {
    engine::SoundSource* source = Require<engine::SoundSource>(*this, "SoundSource");
    if (!source) return false;
    _audioSource = source;
    if (_defaultClip.empty()) _defaultClip = source->clip;
    return true;
}

void I18NSoundSource::Refresh() {
    engine::SoundSource* source = _audioSource.Get();
    if (!source || _clips.empty()) return;
    const std::string& path = Pick(_clips, &I18NSounds::clip, _defaultClip);
    // The same path again needs no load, and the source keeps the clip it has.
    if (path == source->clip) return;
    source->clip = path;
    engine::Resources* resources = engine::Resources::Current();
    source->SetClip(path.empty() || !resources ? nullptr : resources->Load<engine::AudioClip>(path));
}

}  // namespace KluvUtils::I18n

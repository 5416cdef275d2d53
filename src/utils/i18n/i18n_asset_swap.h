#pragma once
// Components that give their node's picture or sound the asset listed for the current language,
// or their default asset when the language has none listed. With no list at all they change
// nothing, so a node can carry one before anybody fills it in.
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "utils/i18n/i18n_follower.h"
#include "utils/i18n/i18n_records.h"

namespace KluvUtils::I18n {

/// The sprite of a UI image; the image's rect can follow the new sprite's shape.
class I18NImage : public I18NFollower {
public:
    static constexpr std::string_view kTypeName = "I18NImage";

    SIZE_MODE sizeMode = SIZE_MODE::NONE;
    /// Shown for a language without an entry; empty takes the image's sprite at the first enable.
    std::string _defaultImage;
    std::vector<I18NSprites> _images;

    static void Describe(engine::TypeInfo<I18NImage>& type) {
        type.Field("sizeMode", &I18NImage::sizeMode)
            .Field("_defaultImage", &I18NImage::_defaultImage)
            .Field("_images", &I18NImage::_images);
    }

protected:
    bool Prepare() override;
    void Refresh() override;

private:
    void FitSize(engine::UiImage& image, glm::vec2 sizeBefore) const;

    engine::Ref<engine::UiImage> _img;
};

/// The sprite of a sprite renderer.
class I18NSprite : public I18NFollower {
public:
    static constexpr std::string_view kTypeName = "I18NSprite";

    std::string _defaultSprite;
    std::vector<I18NSprites> _sprites;

    static void Describe(engine::TypeInfo<I18NSprite>& type) {
        type.Field("_defaultSprite", &I18NSprite::_defaultSprite).Field("_sprites", &I18NSprite::_sprites);
    }

protected:
    bool Prepare() override;
    void Refresh() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

/// The clip of a sound source. The clip is only given, never played: the source's owner plays it.
class I18NSoundSource : public I18NFollower {
public:
    static constexpr std::string_view kTypeName = "I18NSoundSource";

    std::string _defaultClip;
    std::vector<I18NSounds> _clips;

    static void Describe(engine::TypeInfo<I18NSoundSource>& type) {
        type.Field("_defaultClip", &I18NSoundSource::_defaultClip).Field("_clips", &I18NSoundSource::_clips);
    }

protected:
    bool Prepare() override;
    void Refresh() override;

private:
    engine::Ref<engine::SoundSource> _audioSource;
};

}  // namespace KluvUtils::I18n

#pragma once
// Per-language entries that the localised components carry in their settings, and the way a
// localised image fits its new sprite.
#include <string>

#include "engine/scene/named_enum_codec.h"
#include "engine/scene/type_info.h"
#include "utils/i18n/language_code.h"

namespace KluvUtils::I18n {

/// A text for one language. Kept for settings files that list them; no component reads it.
struct I18NStrings {
    LanguageCode language = LanguageCode::EN;
    std::string text;

    static void Describe(engine::TypeInfo<I18NStrings>& type) {
        type.Field("language", &I18NStrings::language).Field("text", &I18NStrings::text);
    }
};

/// A sprite (its resource name, "atlas/frame") for one language.
struct I18NSprites {
    LanguageCode language = LanguageCode::EN;
    std::string image;

    static void Describe(engine::TypeInfo<I18NSprites>& type) {
        type.Field("language", &I18NSprites::language).Field("image", &I18NSprites::image);
    }
};

/// A sound clip (its resource path, "audio/se/click") for one language.
struct I18NSounds {
    LanguageCode language = LanguageCode::EN;
    std::string clip;

    static void Describe(engine::TypeInfo<I18NSounds>& type) {
        type.Field("language", &I18NSounds::language).Field("clip", &I18NSounds::clip);
    }
};

/// How a localised image's rect follows its new sprite.
enum class SIZE_MODE { NONE, NATIVE_SIZE, KEEP_HEIGHT, KEEP_WIDTH };

}  // namespace KluvUtils::I18n

namespace engine {
TJ_NAMED_ENUM_CODEC(KluvUtils::I18n::SIZE_MODE, "NONE", "NATIVE_SIZE", "KEEP_HEIGHT", "KEEP_WIDTH");
}  // namespace engine

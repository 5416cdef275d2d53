#pragma once
// The localisation settings asset and the per-language font sets.
#include <string>
#include <vector>

#include "engine/scene/type_info.h"
#include "utils/i18n/language_code.h"

namespace KluvUtils::I18n {

/// The settings asset at "i18n/I18nConfig". The files are resource paths of text assets; a table
/// is registered under its file's name (the last part of the path, without extension).
struct I18nConfig {
    static constexpr const char* kPath = "i18n/I18nConfig";

    LanguageCode defaultLang = LanguageCode::EN;
    /// Keeps the configured or device language instead of the saved or parsed one.
    bool keepDebugLanguage = false;
    std::string langWordFile;
    std::string langSectionFile;
    std::vector<std::string> textFiles;
    /// Whether a saved choice is used at start.
    bool langSave = false;

    static void Describe(engine::TypeInfo<I18nConfig>& type) {
        type.Field("defaultLang", &I18nConfig::defaultLang)
            .Field("keepDebugLanguage", &I18nConfig::keepDebugLanguage)
            .Field("langWordFile", &I18nConfig::langWordFile)
            .Field("langSectionFile", &I18nConfig::langSectionFile)
            .Field("textFiles", &I18nConfig::textFiles)
            .Field("langSave", &I18nConfig::langSave);
    }
};

enum class I18NAlignment { Left, Center, Right };
enum class I18NFontStyle { Normal, Bold, Italic, BoldAndItalic };

/// How the labels of one language look: each property applies only when its custom flag is set.
struct I18NFonts {
    LanguageCode lang = LanguageCode::EN;
    /// A font family the text system knows; empty means the label's own default font.
    std::string font;
    bool customLineSpacing = false;
    float lineSpacing = 1.f;
    bool customFontSizeOffset = false;
    /// Size change in per cent of the label's default size (whole numbers, fraction dropped).
    int fontSizeOffsetPercent = 0;
    /// Also changes the largest size of a label that shrinks its text to fit.
    bool fontMaxSizeOffset = false;
    bool customAlignment = false;
    I18NAlignment alignment = I18NAlignment::Left;
    bool customFontStyle = false;
    I18NFontStyle fontStyle = I18NFontStyle::Normal;

    static void Describe(engine::TypeInfo<I18NFonts>& type) {
        type.Field("lang", &I18NFonts::lang)
            .Field("font", &I18NFonts::font)
            .Field("customLineSpacing", &I18NFonts::customLineSpacing)
            .Field("lineSpacing", &I18NFonts::lineSpacing)
            .Field("customFontSizeOffset", &I18NFonts::customFontSizeOffset)
            .Field("fontSizeOffsetPercent", &I18NFonts::fontSizeOffsetPercent)
            .Field("fontMaxSizeOffset", &I18NFonts::fontMaxSizeOffset)
            .Field("customAlignment", &I18NFonts::customAlignment)
            .Field("alignment", &I18NFonts::alignment)
            .Field("customFontStyle", &I18NFonts::customFontStyle)
            .Field("fontStyle", &I18NFonts::fontStyle);
    }
};

/// A size changed by a whole per cent of itself, the fraction dropped: 40 at -15 % gives 34.
inline int OffsetFontSize(int size, int percent) {
    return size + static_cast<int>(static_cast<long long>(size) * percent / 100);
}

}  // namespace KluvUtils::I18n

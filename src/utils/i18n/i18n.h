#pragma once
// The localisation manager: one key-to-text table per language, built from the word table, the
// section file and the list tables named by its settings asset when it wakes, and the current
// language, saved under "game_language", with English as the fallback of every lookup.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/system.h"
#include "utils/i18n/i18n_config.h"
#include "utils/i18n/i18n_event.h"
#include "utils/i18n/language_code.h"
#include "utils/singleton.h"

namespace KluvUtils::I18n {

/// Key-to-text map that looks up by string_view without copying the key.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using TextTable = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

class I18N : public KluvUtils::SingletonBehaviour<I18N> {
public:
    static constexpr const char* GAME_LANG = "game_language";
    /// The fallback language; nothing changes it.
    static constexpr LanguageCode _defaultLang = LanguageCode::EN;

    // Scene settings.
    bool _useCustomFonts = false;
    std::vector<I18NFonts> _langFonts;

    /// Raised with the new current language on every change.
    static I18nEvent<LanguageCode>& OnLanguageChanged();
    /// Raised with the current language's font set (null when it has none) on every change while
    /// custom fonts are on. The set belongs to the manager: apply it during the call, keep no pointer.
    static I18nEvent<const I18NFonts*>& OnFontChanged();
    /// The settings asset read at start-up, or null.
    static const I18nConfig* config();

    /// The language of the device (the system locale by default); tests install their own, an
    /// empty function restores the default.
    static void SetDeviceLanguageSource(std::function<engine::Locale()> source);
    /// The code a device language starts the game in (ten languages have their own; others EN).
    static LanguageCode DeviceLanguageCode(const engine::Locale& locale);

    /// Start-up: reads the settings and the files, then chooses the language. Run when it wakes.
    void Init();

    /// The text of the key in the current language, else in EN, else `defaultText` unchanged.
    /// "\n" written as two characters becomes a line break; {0}, {1}, ... take the parameters.
    std::string GetValue(std::string_view key, const std::vector<std::string>& parameters,
                         std::string_view defaultText) const;
    /// The forms without parameters: a missing key gives the default (empty when none).
    std::string GetValue(std::string_view key) const { return GetValue(key, {}, {}); }
    std::string GetValue(std::string_view key, std::string_view defaultText) const {
        return GetValue(key, {}, defaultText);
    }
    /// A list-table text: the key "table.key.property"; the default also for an empty text.
    std::string GetValue(std::string_view table, std::string_view key, std::string_view property,
                         std::string_view defaultText) const;
    std::string GetValue(std::string_view table, int id, std::string_view property,
                         std::string_view defaultText) const;
    /// Whether the current language's own table holds the key (no fallback).
    bool HasKey(std::string_view key) const;

    /// Makes the language current (EN when it has no table), saves it and tells the listeners.
    /// False only for a name that is not a language code, which changes nothing.
    bool setLanguage(LanguageCode code);
    bool setLanguage(std::string_view codeName);

    LanguageCode gameLang() const { return _gameLang; }
    bool useCustomFonts() const { return _useCustomFonts; }
    /// The current language's font set while custom fonts are on, else null.
    const I18NFonts* customFont() const {
        return _useCustomFonts && _currentCustomFont ? &*_currentCustomFont : nullptr;
    }
    /// Languages named by the word table's header, in header order.
    const std::vector<LanguageCode>& availableLangs() const { return _availableLangs; }
    bool HasInited() const { return hasInited; }
    /// The table of one language, or null when it has none.
    const TextTable* Table(LanguageCode code) const;

    static void Describe(engine::TypeInfo<I18N>& type);

protected:
    void Wake() override;

private:
    void LoadFiles();
    void ReadWordTable(std::string_view name, std::string_view text);
    void ReadSectionFile(std::string_view text);
    void ReadListTable(std::string_view name, std::string_view text);
    std::string ChooseStartLanguage();
    void ReportMissingKey(std::string_view key) const;
    static void StoreConfig(std::optional<I18nConfig> config);

    bool _keepDebugLanguage = false;
    bool _LangSave = false;
    std::map<LanguageCode, TextTable> _langs;
    LanguageCode _gameLang = LanguageCode::EN;
    int languageIndexNow = 0;
    std::string _langWordFile;
    std::string _langSectionFile;
    std::vector<LanguageCode> _availableLangs;
    std::optional<I18NFonts> _currentCustomFont;
    bool hasInited = false;
};

/// Fills {0}, {1}, ... from the parameters ("{0,-5}" pads to five characters, a format after ':'
/// is ignored, "{{" and "}}" stand for braces). A placeholder without a parameter, or a brace
/// that opens nothing, stays as written.
std::string FormatIndexed(std::string_view text, const std::vector<std::string>& parameters);

/// The file name of a resource path without folders and extension: "i18n/CSVQuest" is "CSVQuest".
std::string AssetName(std::string_view path);

}  // namespace KluvUtils::I18n

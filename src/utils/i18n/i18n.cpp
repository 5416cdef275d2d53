/*
 * Chooses and switches the game's language and finds the text for a key. Wake registers a reset
 * with the engine and runs Init, which loads the tables first, since the start language is checked
 * against them, then goes through setLanguage like a later change. setLanguage settles the current
 * language, saves it and raises the events; GetValue reads that language's table, then the English
 * one. The events, the settings and the device-language source sit in one static state outside the
 * component.
 */
#include "utils/i18n/i18n.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"

namespace KluvUtils::I18n {
namespace {

struct SharedState {
    I18nEvent<LanguageCode> languageChanged;
    I18nEvent<const I18NFonts*> fontChanged;
    std::optional<I18nConfig> config;
    std::function<engine::Locale()> deviceLanguage;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

// Null while no engine exists, so callers check it; the language is then neither read from the
// store nor written to it.
engine::PreferenceStore* Prefs() {
    return engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr;
}

/// The name a log line gives a device language.
std::string DeviceLanguageName(const engine::Locale& locale) {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"ar", "Arabic"}, {"de", "German"},     {"en", "English"},    {"es", "Spanish"},
        {"fr", "French"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"},    {"th", "Thai"}};
    if (locale.language == "zh")
        return I18N::DeviceLanguageCode(locale) == LanguageCode::TW ? "ChineseTraditional"
                                                                    : "ChineseSimplified";
    auto found = names.find(locale.language);
    return found != names.end() ? found->second : locale.Tag();
}

}  // namespace

I18nEvent<LanguageCode>& I18N::OnLanguageChanged() { return Shared().languageChanged; }
I18nEvent<const I18NFonts*>& I18N::OnFontChanged() { return Shared().fontChanged; }
// Points into the shared state, where storing new settings or the reset replaces them, so fetch it
// afresh and don't keep it.
const I18nConfig* I18N::config() { return Shared().config ? &*Shared().config : nullptr; }
void I18N::StoreConfig(std::optional<I18nConfig> config) { Shared().config = std::move(config); }

void I18N::SetDeviceLanguageSource(std::function<engine::Locale()> source) {
    Shared().deviceLanguage = std::move(source);
}

LanguageCode I18N::DeviceLanguageCode(const engine::Locale& locale) {
    // Both "id" and the older code "in" mean Indonesian. Languages not listed end in EN: "ko" is
    // logged as Korean but gives EN.
    static const std::map<std::string, LanguageCode, std::less<>> codes = {
        {"fr", LanguageCode::FR}, {"de", LanguageCode::DE}, {"id", LanguageCode::ID},
        {"in", LanguageCode::ID}, {"ja", LanguageCode::JP}, {"pt", LanguageCode::PT},
        {"ru", LanguageCode::RU}, {"es", LanguageCode::ES}, {"th", LanguageCode::TH}};
    if (locale.language == "zh") {
        // Traditional characters are the script of Taiwan, Hong Kong and Macau.
        const bool traditional = locale.region == "TW" || locale.region == "HK" || locale.region == "MO";
        return traditional ? LanguageCode::TW : LanguageCode::ZH;
    }
    auto found = codes.find(locale.language);
    return found != codes.end() ? found->second : LanguageCode::EN;
}

void I18N::Describe(engine::TypeInfo<I18N>& type) {
    type.Field("_useCustomFonts", &I18N::_useCustomFonts).Field("_langFonts", &I18N::_langFonts);
}

void I18N::Wake() {
    // The listeners and the settings are process-long: they end with the engine, like the manager.
    ResetWithEngine([] {
        Shared().languageChanged.Clear();
        Shared().fontChanged.Clear();
        Shared().config.reset();
    });
    Init();
}

void I18N::Init() {
    engine::Log::Info("自动初始化 I18N组件");
    LoadFiles();
    const std::string name = ChooseStartLanguage();
    LanguageCode candidate =
        _keepDebugLanguage ? _gameLang : ParseLanguageCode(name).value_or(LanguageCode::EN);
    if (_langs.contains(candidate)) {
        _gameLang = candidate;
    } else {
        _gameLang = LanguageCode::EN;
        engine::Log::Info("NOT SUPPORT LANG:{} USE:{} instead", LanguageName(candidate),
                          LanguageName(_gameLang));
    }
    if (!setLanguage(_gameLang)) setLanguage(LanguageCode::EN);
    // Set last, so on the first run listeners called by setLanguage above still see HasInited() as
    // false.
    hasInited = true;
}

// Returns a saved name as it stands, and Init parses it. The device branch also sets _gameLang;
// the saved branch leaves it alone.
std::string I18N::ChooseStartLanguage() {
    engine::PreferenceStore* prefs = Prefs();
    if (_LangSave && prefs && prefs->HasKey(GAME_LANG)) {
        std::string saved = prefs->GetString(GAME_LANG);
        engine::Log::Info("读取存档语言:{}", saved);
        return saved;
    }
    const engine::Locale device =
        Shared().deviceLanguage ? Shared().deviceLanguage() : engine::DeviceLanguage();
    _gameLang = DeviceLanguageCode(device);
    languageIndexNow = static_cast<int>(_gameLang);
    const std::string code(LanguageName(_gameLang));
    engine::Log::Info("本机语言是:{} >{}", DeviceLanguageName(device), code);
    return code;
}

bool I18N::setLanguage(std::string_view codeName) {
    const auto code = ParseLanguageCode(codeName);
    if (!code) {
        engine::Log::Error("Language {} is not a language code; the language stays {}", codeName,
                           LanguageName(_gameLang));
        return false;
    }
    return setLanguage(*code);
}

// Does not stop when the language is already current: it saves and raises again. With
// _keepDebugLanguage on, a language without a table is kept, and its lookups fall to EN.
bool I18N::setLanguage(LanguageCode code) {
    engine::Log::Info("自动设置当前语言:{}", LanguageName(code));
    if (_keepDebugLanguage) {
        _gameLang = code;
        engine::Log::Info("Using Game language,{}", LanguageName(code));
    } else if (_langs.contains(code)) {
        _gameLang = code;
    } else {
        _gameLang = LanguageCode::EN;
        engine::Log::Error("Language {} not recognized! Using default language.", LanguageName(code));
    }
    // Saves the language left after the fallback: with _keepDebugLanguage off and no FR table,
    // asking for FR stores the name of EN.
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetString(GAME_LANG, LanguageName(_gameLang));
    OnLanguageChanged().Raise(_gameLang);
    // Comes after the language event, so a listener of that event that calls customFont() still
    // gets the previous set, if there was one; the new set arrives with OnFontChanged.
    _currentCustomFont.reset();
    if (_useCustomFonts) {
        for (const I18NFonts& set : _langFonts) {
            if (set.lang == _gameLang) {
                _currentCustomFont = set;
                break;
            }
        }
        OnFontChanged().Raise(customFont());
    }
    return true;
}

const TextTable* I18N::Table(LanguageCode code) const {
    auto found = _langs.find(code);
    return found == _langs.end() ? nullptr : &found->second;
}

bool I18N::HasKey(std::string_view key) const {
    const TextTable* table = Table(_gameLang);
    return table && table->find(key) != table->end();
}

std::string I18N::GetValue(std::string_view key, const std::vector<std::string>& parameters,
                           std::string_view defaultText) const {
    const std::string* text = nullptr;
    if (const TextTable* current = Table(_gameLang)) {
        if (auto found = current->find(key); found != current->end()) text = &found->second;
    }
    // A key whose text is empty counts as found, so it does not fall to English.
    if (!text) {
        // An empty key gives empty text, not defaultText, and is not reported as missing.
        if (key.empty()) return {};
        if (const TextTable* english = Table(LanguageCode::EN)) {
            if (auto found = english->find(key); found != english->end()) text = &found->second;
        }
    }
    if (!text) {
        ReportMissingKey(key);
        return std::string(defaultText);
    }
    std::string shown;
    shown.reserve(text->size());
    for (size_t i = 0; i < text->size(); ++i) {
        // Turns a backslash and an n into one line break, so "x", backslash, "n", "y" goes from
        // four characters to three. A backslash at the very end has no next character and stays.
        if ((*text)[i] == '\\' && i + 1 < text->size() && (*text)[i + 1] == 'n') {
            shown += '\n';
            ++i;
        } else {
            shown += (*text)[i];
        }
    }
    // Parameters go in after the line breaks are made, so a backslash and n inside a parameter
    // stay as written. Without parameters FormatIndexed is skipped, and "{0}" or "{{" is shown as
    // it is.
    return parameters.empty() ? shown : FormatIndexed(shown, parameters);
}

std::string I18N::GetValue(std::string_view table, std::string_view key, std::string_view property,
                           std::string_view defaultText) const {
    std::string joined;
    joined.reserve(table.size() + key.size() + property.size() + 2);
    // Table "Quest", key "12" and property "Name" give "Quest.12.Name"; the 2 reserved above is
    // for the dots.
    joined.append(table).append(".").append(key).append(".").append(property);
    std::string text = GetValue(joined, {}, defaultText);
    // A missing key has already given the default; this covers a key that exists with empty text.
    return text.empty() ? std::string(defaultText) : text;
}

std::string I18N::GetValue(std::string_view table, int id, std::string_view property,
                           std::string_view defaultText) const {
    // The temporary string lives until the call ends, which is long enough because the result is a
    // string of its own.
    return GetValue(table, std::string_view(std::to_string(id)), property, defaultText);
}

void I18N::ReportMissingKey(std::string_view key) const {
    std::string line = std::string(key) + "is not find";
    // The first miss of a key is listed for the tools (which logs it); later ones are only logged.
    const auto& listed = engine::Problems::All();
    if (std::find(listed.begin(), listed.end(), line) == listed.end())
        engine::Problems::Report(std::move(line));
    else
        engine::Log::Warn("{}", line);
}

}  // namespace KluvUtils::I18n

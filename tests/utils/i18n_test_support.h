#pragma once
// A resource folder with localisation files, and the manager started over it.
#include <string>
#include <vector>

#include "kit_engine_fixture.h"
#include "utils/i18n/i18n.h"

namespace KluvUtils::I18n {

class I18nTest : public KitEngineTest {
protected:
    I18nTest() {
        I18N::SetDeviceLanguageSource([this] { return device; });
    }
    ~I18nTest() override {
        StopEngine();
        I18N::SetDeviceLanguageSource({});
    }

    /// Writes the settings asset naming the files given (empty: not named).
    void Config(const std::string& word, const std::string& section = "",
                const std::vector<std::string>& lists = {}, bool langSave = true, bool keepDebug = false,
                const std::string& defaultLang = "EN") {
        nlohmann::ordered_json json = {{"defaultLang", defaultLang}, {"keepDebugLanguage", keepDebug},
                                       {"langWordFile", word},       {"langSectionFile", section},
                                       {"textFiles", lists},         {"langSave", langSave}};
        Write("i18n/I18nConfig.json", json.dump());
    }

    /// Starts the engine and wakes the manager.
    I18N& Start() {
        StartEngine();
        return I18N::Instance();
    }
    std::string SavedLanguage() const { return prefs->GetString(I18N::GAME_LANG, "<none>"); }

    engine::Locale device{"en", "US"};
};

}  // namespace KluvUtils::I18n

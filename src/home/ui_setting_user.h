#pragma once
// The settings window of the home scene: the switches and volumes, the game's language, the user
// agreement and privacy policy pages, and the game's version.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/dropdown.h"
#include "engine/ui/text_label.h"
#include "home/ui_setting.h"
#include "utils/i18n/language_code.h"

class UIUserSetting : public UISettingWindow {
public:
    static constexpr std::string_view kTypeName = "UIUserSetting";

    struct LanguageOption {
        const char* text;
        KluvUtils::I18n::LanguageCode code;
    };
    /// The languages offered, in list order, each named in its own words.
    static constexpr std::array<LanguageOption, 6> kLanguages = {{
        {"English", KluvUtils::I18n::LanguageCode::EN},
        {"简体中文", KluvUtils::I18n::LanguageCode::ZH},
        {"Indonesia", KluvUtils::I18n::LanguageCode::ID},
        {"Português", KluvUtils::I18n::LanguageCode::PT},
        {"Malaysia", KluvUtils::I18n::LanguageCode::MA},
        {"Русский язык", KluvUtils::I18n::LanguageCode::RU},
    }};

    /// The game's version as the window shows it.
    static inline std::string appVersion = "0.1.0";

    engine::Ref<engine::TextLabel> txtVersion;
    engine::Ref<engine::Dropdown> dropdown;

    static void Describe(engine::TypeInfo<UIUserSetting>& type);

    void Init();
    void OnBtnClick(engine::Button* button);
    /// Bound to the language list's change: switches the game to the chosen language.
    void OnChanged();

    /// The list index of a language, or -1 for one the list does not offer.
    static int IndexOfLanguage(KluvUtils::I18n::LanguageCode code);

private:
    void Start() override;
    static void OpenPage(const std::string& address, std::string_view what);
};

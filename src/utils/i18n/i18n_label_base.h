#pragma once
// The common ground of the localised labels that also follow the language's font set: they keep
// the label's own look as defaults and put it back, or change it, as the language asks.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "utils/i18n/i18n_config.h"
#include "utils/i18n/language_code.h"

namespace KluvUtils::I18n {

class I18NLabelBase : public engine::Component {
public:
    // Settings.
    /// Looked up instead of the label's own text when not empty.
    std::string _customKey;
    /// The manager's font sets leave this label alone; its own sets still apply.
    bool _dontOverwrite = false;
    /// Filled into the text's {0}, {1}, ...
    std::vector<std::string> _params;
    /// This label's own font sets, by language.
    std::vector<I18NFonts> _fonts;

    /// Shows the key's text in the current language now.
    void updateTranslation();
    /// The key it looks up (set when it is first prepared).
    const std::string& Key() const { return _key; }
    bool Initialized() const { return _initialized; }

    void OnLanguageChanged(LanguageCode code);
    void OnFontChanged(const I18NFonts* set);

    static constexpr std::string_view kTypeName = "I18NLabelBase";
    static void Describe(engine::TypeInfo<I18NLabelBase>& type) {
        type.Field("_customKey", &I18NLabelBase::_customKey)
            .Field("_dontOverwrite", &I18NLabelBase::_dontOverwrite)
            .Field("_params", &I18NLabelBase::_params)
            .Field("_fonts", &I18NLabelBase::_fonts)
            .Method("updateTranslation", &I18NLabelBase::updateTranslation);
    }

protected:
    struct Rules {
        /// A custom key loses its surrounding blanks.
        bool trimCustomKey;
        /// The largest size of a label that shrinks its text follows the set too.
        bool followsMaxSize;
        /// The set's side is weighed against the default anchor; otherwise it is taken as given.
        bool alignFromDefault;
        /// Going away puts the label's own look back.
        bool restoresOnDestroy;
    };
    virtual Rules LabelRules() const = 0;
    /// Only the look follows the language, never the text.
    virtual bool OnlyChangesFont() const { return false; }

    void OnEnable() override;
    void OnDestroy() override;

    /// Puts back the look the label had when first prepared.
    void RestoreDefaults();
    void ApplyFont(const I18NFonts* set, bool force);
    engine::TextLabel* Label() const { return _text.Get(); }

private:
    void Prepare();
    void ApplyOwnFont();

    std::string _key;
    engine::Ref<engine::TextLabel> _text;
    bool _initialized = false;
    std::string _defaultFont;
    float _defaultLineSpacing = 1.f;
    int _defaultFontSize = 0;
    int _defaultMaxFontSize = 0;
    engine::Alignment _defaultAlignment = engine::Alignment::UpperLeft;
    I18NFontStyle _defaultFontStyle = I18NFontStyle::Normal;
};

}  // namespace KluvUtils::I18n

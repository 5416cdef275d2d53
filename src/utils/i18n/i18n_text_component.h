#pragma once
// Localised labels: the label's own text (or a custom key) is a key of the localisation manager,
// shown in the current language, and the label's look follows the language's font set.
#include "utils/i18n/i18n_label_base.h"

namespace KluvUtils::I18n {

/// On a UI text label. Going away gives the label its own look back.
class I18NText : public I18NLabelBase {
public:
    static constexpr std::string_view kTypeName = "I18NText";

    /// Leaves the text alone and only follows the font sets.
    bool _onlyChangeFont = false;

    static void Describe(engine::TypeInfo<I18NText>& type) {
        type.Base<I18NLabelBase>().Field("_onlyChangeFont", &I18NText::_onlyChangeFont);
    }

protected:
    Rules LabelRules() const override {
        return {.trimCustomKey = true,
                .followsMaxSize = true,
                .alignFromDefault = true,
                .restoresOnDestroy = true};
    }
    bool OnlyChangesFont() const override { return _onlyChangeFont; }
};

/// A label placed in the world rather than on a screen. Unlike I18NText a custom key is taken as
/// typed, a font set's side is applied as it stands, the largest size of a shrinking label is
/// left alone, and the look is not put back when it goes.
class I18NWorldText : public I18NLabelBase {
public:
    static constexpr std::string_view kTypeName = "I18NWorldText";

    static void Describe(engine::TypeInfo<I18NWorldText>& type) { type.Base<I18NLabelBase>(); }

protected:
    Rules LabelRules() const override {
        return {.trimCustomKey = false,
                .followsMaxSize = false,
                .alignFromDefault = false,
                .restoresOnDestroy = false};
    }
};

}  // namespace KluvUtils::I18n

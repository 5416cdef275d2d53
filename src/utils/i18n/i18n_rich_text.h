#pragma once
// A rich-text label whose text is a key of the localisation manager. It shows the text one frame
// after it is enabled, so whatever fills the label's layout that frame has done so first.
#include <string>

#include "engine/ui/text_label.h"
#include "utils/i18n/i18n_follower.h"

namespace KluvUtils::I18n {

class I18NRichText : public I18NFollower {
public:
    static constexpr std::string_view kTypeName = "I18NRichText";

    /// Looked up instead of the label's own text when not empty (trimmed of blanks).
    std::string _customKey;
    /// Set on enable; the next frame clears it and shows the text.
    bool dirtyFlag = false;

    /// Shows the key's text now; a missing key empties the label.
    void updateTranslation();
    const std::string& Key() const { return _key; }

    static void Describe(engine::TypeInfo<I18NRichText>& type) {
        type.Field("_customKey", &I18NRichText::_customKey)
            .Method("updateTranslation", &I18NRichText::updateTranslation);
    }

protected:
    bool Prepare() override;
    void Refresh() override { updateTranslation(); }
    void OnEnabledPrepared() override { dirtyFlag = true; }
    void Update() override;

private:
    std::string _key;
    engine::Ref<engine::TextLabel> _text;
};

}  // namespace KluvUtils::I18n

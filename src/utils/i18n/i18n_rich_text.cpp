/*
 * Takes a key from the label on the same node and writes the key's translation back into that
 * label, at once or on the next Update while dirtyFlag is set.
 */
#include "utils/i18n/i18n_rich_text.h"

#include "engine/platform/log.h"
#include "utils/i18n/i18n.h"
#include "utils/i18n/i18n_label_support.h"

namespace KluvUtils::I18n {

bool I18NRichText::Prepare() {
    engine::TextLabel* label = GetNode()->GetComponent<engine::TextLabel>();
    if (!label) {
        engine::Log::Warn("{}: Text component was not found!", DescribeComponent(*this));
        return false;
    }
    _text = label;
    // Read before any translation is written, since SetText replaces the text that served as key.
    _key = LabelKey(_customKey, label->Text(), true);
    return true;
}

void I18NRichText::Update() {
    if (!dirtyFlag) return;
    dirtyFlag = false;
    updateTranslation();
}

void I18NRichText::updateTranslation() {
    engine::TextLabel* label = _text.Get();
    if (!label || _key.empty()) return;
    label->SetText(I18N::Instance().GetValue(_key));
}

}  // namespace KluvUtils::I18n

/*
 * Keeps a text label in step with the current language, both its words and its look. The first
 * enable that finds a label records its original look, applies fonts, subscribes to the manager's
 * two events and works out the key; from then on a language change renews text and own font, and a
 * font change applies the manager's set. Looks all pass through ApplyFont, which works from the
 * recorded defaults, so those must be taken before any font is applied.
 */
#include "utils/i18n/i18n_label_base.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "utils/i18n/i18n.h"
#include "utils/i18n/i18n_label_support.h"

namespace KluvUtils::I18n {
namespace {

// Rounds to the nearest whole size, 23.6 to 24. NaN, infinity and sizes not above zero give 0, and
// the cap keeps the conversion to int within range.
int WholeSize(float size) {
    if (!std::isfinite(size) || size <= 0) return 0;
    return static_cast<int>(std::lround(std::min(size, 1e6f)));
}

I18NFontStyle StyleOf(const engine::TextLabel& label) {
    if (label.Bold() && label.Italic()) return I18NFontStyle::BoldAndItalic;
    if (label.Bold()) return I18NFontStyle::Bold;
    return label.Italic() ? I18NFontStyle::Italic : I18NFontStyle::Normal;
}

void SetStyle(engine::TextLabel& label, I18NFontStyle style) {
    label.SetBold(style == I18NFontStyle::Bold || style == I18NFontStyle::BoldAndItalic);
    label.SetItalic(style == I18NFontStyle::Italic || style == I18NFontStyle::BoldAndItalic);
}

/// A size moved by a whole per cent of itself (the fraction dropped), kept between 0 and a size
/// no label has, however wild the per cent in the data.
float OffsetSize(int size, int percent) {
    // Worked out in long long so that a wild per cent can't overflow. Division drops the fraction
    // towards zero: 15 at 10 % gives 16 and at -10 % gives 14, while -150 % is held at 0.
    const long long moved = size + static_cast<long long>(size) * percent / 100;
    return static_cast<float>(std::clamp(moved, 0LL, 100'000LL));
}

}  // namespace

void I18NLabelBase::OnEnable() {
    if (!_initialized) Prepare();
    if (_initialized) updateTranslation();
}

void I18NLabelBase::OnDestroy() {
    // Without a successful Prepare there is no subscription to remove and there are no recorded
    // defaults to put back.
    if (!_initialized) return;
    I18N::OnLanguageChanged().Unsubscribe(this, &I18NLabelBase::OnLanguageChanged);
    I18N::OnFontChanged().Unsubscribe(this, &I18NLabelBase::OnFontChanged);
    if (LabelRules().restoresOnDestroy) RestoreDefaults();
}

void I18NLabelBase::Prepare() {
    engine::TextLabel* label = GetNode()->GetComponent<engine::TextLabel>();
    if (!label) {
        engine::Log::Warn("{}: Text component was not found!", DescribeComponent(*this));
        return;
    }
    _text = label;
    _defaultFont = label->Font();
    _defaultLineSpacing = label->LineSpacing();
    _defaultFontSize = WholeSize(label->FontSize());
    _defaultMaxFontSize = WholeSize(label->BestFitMax());
    _defaultAlignment = label->Alignment();
    _defaultFontStyle = StyleOf(*label);
    _key = label->Text();

    ApplyOwnFont();
    I18N& manager = I18N::Instance();
    // Comes after the label's own font, so the manager's set goes on top of it unless
    // _dontOverwrite holds it off.
    if (manager.useCustomFonts()) ApplyFont(manager.customFont(), false);
    I18N::OnLanguageChanged().Subscribe(this, &I18NLabelBase::OnLanguageChanged);
    I18N::OnFontChanged().Subscribe(this, &I18NLabelBase::OnFontChanged);

    if (!OnlyChangesFont()) _key = LabelKey(_customKey, label->Text(), LabelRules().trimCustomKey);
    // Set last: a missing label returns earlier, and the next enable then tries again.
    _initialized = true;
}

void I18NLabelBase::updateTranslation() {
    engine::TextLabel* label = Label();
    // An empty key leaves the label's present text alone.
    if (OnlyChangesFont() || !label || _key.empty()) return;
    label->SetText(I18N::Instance().GetValue(_key, _params, {}));
}

void I18NLabelBase::OnLanguageChanged(LanguageCode) {
    updateTranslation();
    ApplyOwnFont();
}

void I18NLabelBase::OnFontChanged(const I18NFonts* set) { ApplyFont(set, false); }

// An empty list leaves the look untouched, but a list without the current language passes null and
// so brings the defaults back. The label's own fonts are forced, since _dontOverwrite is meant to
// stop only the manager's sets.
void I18NLabelBase::ApplyOwnFont() {
    if (_fonts.empty()) return;
    const LanguageCode current = I18N::Instance().gameLang();
    auto found =
        std::find_if(_fonts.begin(), _fonts.end(), [&](const I18NFonts& f) { return f.lang == current; });
    ApplyFont(found == _fonts.end() ? nullptr : &*found, true);
}

void I18NLabelBase::RestoreDefaults() {
    engine::TextLabel* label = Label();
    if (!label) return;
    label->SetFont(_defaultFont);
    label->SetLineSpacing(_defaultLineSpacing);
    label->SetFontSize(static_cast<float>(_defaultFontSize));
    label->SetAlignment(_defaultAlignment);
    SetStyle(*label, _defaultFontStyle);
    if (LabelRules().followsMaxSize) label->SetBestFitMax(static_cast<float>(_defaultMaxFontSize));
}

void I18NLabelBase::ApplyFont(const I18NFonts* set, bool force) {
    engine::TextLabel* label = Label();
    if (!label || (_dontOverwrite && !force)) return;
    if (!set) return RestoreDefaults();
    const Rules rules = LabelRules();
    label->SetFont(set->font.empty() ? _defaultFont : set->font);
    // A spacing that is no number would lose the text; it leaves the label as it is.
    if (set->customLineSpacing && std::isfinite(set->lineSpacing)) label->SetLineSpacing(set->lineSpacing);
    if (set->customFontSizeOffset) {
        // Reckoned from the recorded size, not the present one, so applying a set twice doesn't
        // add up: 30 at 20 % is 36 each time.
        label->SetFontSize(OffsetSize(_defaultFontSize, set->fontSizeOffsetPercent));
        if (set->fontMaxSizeOffset && rules.followsMaxSize)
            label->SetBestFitMax(OffsetSize(_defaultMaxFontSize, set->fontSizeOffsetPercent));
    }
    // Both ways start from the recorded alignment, so an earlier set's alignment has no part in
    // the result.
    if (set->customAlignment)
        label->SetAlignment(rules.alignFromDefault ? AlignTowards(_defaultAlignment, set->alignment)
                                                   : AlignInRow(_defaultAlignment, set->alignment));
    if (set->customFontStyle) SetStyle(*label, set->fontStyle);
}

}  // namespace KluvUtils::I18n

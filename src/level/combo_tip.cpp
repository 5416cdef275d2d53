/*
 * Maps a group size to one of the last four praise texts and shows it on the overlay. Show stores
 * the chosen index before RefreshFrame, which builds the text key from it; then the animation is
 * started and the node switched on. Hide only switches the node off, so the last index and text
 * stay until the next Show.
 */
#include "level/combo_tip.h"

#include "engine/fx/animator.h"
#include "engine/platform/log.h"
#include "utils/i18n/i18n.h"

void ComboTip::Describe(engine::TypeInfo<ComboTip>& type) {
    type.Field("trsTip", &ComboTip::trsTip)
        .Field("atlas", &ComboTip::atlas)
        .Field("comboText", &ComboTip::comboText)
        .Field("atlasNameTemplate", &ComboTip::atlasNameTemplate)
        .Field("maxNum", &ComboTip::maxNum)
        .Field("mIndex", &ComboTip::mIndex)
        .Method("Hide", &ComboTip::Hide);
}

// With maxNum 4, sizes 7 and 8 give 0, 9 and 10 give 1, 11 and 12 give 2, and 13 or more give 3.
int ComboTip::PraiseIndexFor(int comboIndex) const {
    if (comboIndex < kFirstPraised) return -1;
    if (comboIndex >= 13) return maxNum - 1;
    if (comboIndex >= 11) return maxNum - 2;
    if (comboIndex >= 9) return maxNum - 3;
    return maxNum - 4;
}

void ComboTip::Show(int comboIndex) {
    const int index = PraiseIndexFor(comboIndex);
    if (index < 0) {
        // A scene with fewer than four praise texts would ask for a key that does not exist.
        if (comboIndex >= kFirstPraised) engine::Log::Warn("combo praise has only {} texts", maxNum);
        return;
    }
    mIndex = index;
    RefreshFrame();
    if (auto* animator = GetNode()->GetComponent<engine::Animator>(); animator && animator->Controller())
        animator->Play("comboAmn");
    GetNode()->SetActive(true);
}

void ComboTip::RefreshFrame() {
    if (auto* text = comboText.Get())
        text->SetText(KluvUtils::I18n::I18N::I().GetValue("combo_" + std::to_string(mIndex)));
}

void ComboTip::Hide() { GetNode()->SetActive(false); }

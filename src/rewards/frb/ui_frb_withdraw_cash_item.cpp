/*
 * Switches an option cell between its normal and grey look, and turns colour text into a colour
 * vector. GrayState changes the text colour and the toggle's interactability together, so the look
 * and the behaviour agree.
 */
#include "rewards/frb/ui_frb_withdraw_cash_item.h"

#include <cctype>
#include <string>

void UIFRBWithdrawCashItem::Describe(engine::TypeInfo<UIFRBWithdrawCashItem>& type) {
    type.Field("txtValue", &UIFRBWithdrawCashItem::txtValue)
        .Field("txtLeftTip", &UIFRBWithdrawCashItem::txtLeftTip)
        .Field("goRemainTimesRoot", &UIFRBWithdrawCashItem::goRemainTimesRoot)
        .Field("toggle", &UIFRBWithdrawCashItem::toggle)
        .Method("GrayState", &UIFRBWithdrawCashItem::GrayState)
        .Method("OnToggleClick", &UIFRBWithdrawCashItem::OnToggleClick);
}

void UIFRBWithdrawCashItem::Wake() {
    if (!toggle) toggle = GetNode()->GetComponent<engine::Toggle>();
}

namespace {

// Knows lower-case letters only; htmlToColor lowers the text first. -1 marks any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

glm::vec4 UIFRBWithdrawCashItem::htmlToColor(std::string_view html) {
    std::string text(html);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.size() != 7 || text[0] != '#') return kBadColour;
    float parts[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        // A pair that is not hexadecimal is as unusable as a text of the wrong shape.
        if (high < 0 || low < 0) return kBadColour;
        // Two digits make 0 to 255, scaled to 0 to 1: "#FF8000" gives 1, 128/255 (about 0.502) and
        // 0, with alpha fixed at 1.
        parts[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return {parts[0], parts[1], parts[2], 1.f};
}

void UIFRBWithdrawCashItem::GrayState(bool isGray) {
    if (engine::TextLabel* label = txtValue.Get()) label->SetColor(isGray ? kGrayText : kNormalText);
    // Looked up again so that the call also works before Wake has run.
    if (!toggle) toggle = GetNode()->GetComponent<engine::Toggle>();
    if (engine::Toggle* own = toggle.Get()) own->SetInteractable(!isGray);
}

void UIFRBWithdrawCashItem::OnToggleClick(bool) {}

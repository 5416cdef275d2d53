/*
 * Two click listeners, added in Start, flip a remembered flag and pass it through a setter to the
 * grey components and the button's caption. The flags start false and only the setters write them,
 * so the page goes by its own record and does not read the state back from the components.
 */
#include "game/gallery/grey_out_page.h"

#include "engine/ui/text_label.h"

namespace game {
namespace {
void SetButtonText(engine::Button* button, const char* text) {
    engine::Node* label = button ? button->GetNode()->Find("label") : nullptr;
    if (auto* shown = label ? label->GetComponent<engine::TextLabel>() : nullptr) shown->SetText(text);
}
}  // namespace

void GreyOutPage::Describe(engine::TypeInfo<GreyOutPage>& type) {
    type.Field("rowImages", &GreyOutPage::rowImages)
        .Field("rowTexts", &GreyOutPage::rowTexts)
        .Field("single", &GreyOutPage::single)
        .Field("toggleRow", &GreyOutPage::toggleRow)
        .Field("toggleSingle", &GreyOutPage::toggleSingle);
}

void GreyOutPage::Start() {
    if (engine::Button* button = toggleRow.Get())
        button->onClick.AddListener([this] { SetRowGrey(!rowGrey_); });
    if (engine::Button* button = toggleSingle.Get())
        button->onClick.AddListener([this] { SetSingleGrey(!singleGrey_); });
}

void GreyOutPage::SetRowGrey(bool grey) {
    rowGrey_ = grey;
    if (KluvUI::UIImageGray* images = rowImages.Get()) images->SetIsGray(grey);
    if (KluvUI::TextGray* texts = rowTexts.Get()) texts->SetIsGray(grey);
    // The caption names what the next press will do, so a grey row gets "Colour row".
    SetButtonText(toggleRow.Get(), grey ? "Colour row" : "Grey out row");
}

void GreyOutPage::SetSingleGrey(bool grey) {
    singleGrey_ = grey;
    if (KluvUI::UIImageGraySingle* image = single.Get()) image->SetIsGray(grey);
    SetButtonText(toggleSingle.Get(), grey ? "Colour gift" : "Grey out gift");
}

}  // namespace game

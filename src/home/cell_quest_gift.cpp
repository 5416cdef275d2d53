/*
 * Turns a chest's state into its look. Init stores the state and drives the two marks and the grey
 * effect from one table row, while a tap on the button goes through OnClickGift up the node tree.
 * The grey effect keeps its two factors as fields and pushes both to the images below it whenever
 * either one changes.
 */
#include "home/cell_quest_gift.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

void UIGreyEffect::Describe(engine::TypeInfo<UIGreyEffect>& type) {
    type.Field("tint", &UIGreyEffect::tint)
        .Field("effectFactor", &UIGreyEffect::effectFactor)
        .Field("colorFactor", &UIGreyEffect::colorFactor);
}

void UIGreyEffect::SetEffectFactor(float factor) {
    effectFactor = factor;
    Apply();
}
void UIGreyEffect::SetColorFactor(float factor) {
    colorFactor = factor;
    Apply();
}

// Works from the stored fields and not from the images' present colours, so repeated calls do not
// darken further. A tint red of 0.45 at colorFactor 0.3 gives 0.7 + 0.135 = 0.835.
void UIGreyEffect::Apply() {
    const glm::vec3 shade = glm::mix(glm::vec3(1), glm::vec3(tint), colorFactor);
    for (engine::UiImage* image : GetNode()->GetComponentsInChildren<engine::UiImage>(true)) {
        image->SetMaterialKeyword("GREY_ON", effectFactor > 0);
        image->SetMaterialFloat("_Grey", effectFactor);
        const glm::vec4 colour = image->Color();
        // The image's own red, green and blue are replaced, while its alpha survives, so fades are
        // kept.
        image->SetColor(glm::vec4(shade, colour.a));
    }
}

void CellQuestGift::Describe(engine::TypeInfo<CellQuestGift>& type) {
    type.Field("lightImage", &CellQuestGift::lightImage)
        .Field("hasGetRoot", &CellQuestGift::hasGetRoot)
        .Field("livenessText", &CellQuestGift::livenessText)
        .Field("effect", &CellQuestGift::effect)
        .Field("index", &CellQuestGift::index)
        .Method("OnClickGift", &CellQuestGift::OnClickGift);
}

void CellQuestGift::Wake() {
    if (auto* button = GetNode()->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { OnClickGift(); });
}

void CellQuestGift::Init(int chestIndex, const std::string& label, int state) {
    if (livenessText) livenessText->SetText(label);
    index = chestIndex;
    struct Look {
        bool taken, light;
        float grey, shade;
    };
    // Indexed by state, so the rows must stay in the order kLocked, kReady, kTaken.
    static constexpr Look kLooks[] = {
        {false, false, 1.f, 0.3f}, {false, true, 0.f, 0.f}, {true, false, 0.f, 1.f}};
    // Must come before the table lookup, which has three rows.
    if (state < kLocked || state > kTaken) return;
    state_ = state;
    const Look& look = kLooks[state];
    if (hasGetRoot) hasGetRoot->SetActive(look.taken);
    if (lightImage) lightImage->SetActive(look.light);
    if (UIGreyEffect* grey = effect.Get()) {
        grey->SetEffectFactor(look.grey);
        grey->SetColorFactor(look.shade);
    }
}

void CellQuestGift::OnClickGift() { GetNode()->SendMessageUpwards("OnClickCellQuestGift", index); }

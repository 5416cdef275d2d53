/*
 * Wake gathers the labels and records their colours; SetIsGray then paints them all kGray or gives
 * the recorded colours back.
 */
#include "ui_kit/gray/text_gray.h"

#include "engine/scene/node.h"
#include "ui_kit/gray/gray_gather.h"

namespace KluvUI {

void TextGray::Describe(engine::TypeInfo<TextGray>& type) {
    type.Field("exitGrayArr", &TextGray::exitGrayArr)
        .Method("isGray", &TextGray::SetIsGray)
        .Method("SetIsGray", &TextGray::SetIsGray);
}

void TextGray::Wake() {
    for (engine::TextLabel* text : GatherForGray(GetNode(), exitGrayArr)) {
        txtGrayArr.emplace_back(text);
        txtColorRecord[text->InstanceId()] = text->Color();
    }
    SetIsGray(false);
}

// Grey replaces the whole colour, alpha included, so a half-transparent label turns opaque until
// it is restored. A colour set after wake gives way to the recorded one.
void TextGray::SetIsGray(bool gray) {
    for (const engine::Ref<engine::TextLabel>& entry : txtGrayArr) {
        engine::TextLabel* text = entry.Get();
        if (!text) continue;
        if (gray) {
            text->SetColor(kGray);
        } else if (auto it = txtColorRecord.find(text->InstanceId()); it != txtColorRecord.end()) {
            text->SetColor(it->second);
        }
    }
}

}  // namespace KluvUI

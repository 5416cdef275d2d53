/*
 * Both labels are rebuilt every frame from the state of the photo component; the page stores no
 * state of its own and only writes the two texts.
 */
#include "game/gallery/photo_shot_page.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/type_info.h"

namespace game {

void PhotoShotPage::Describe(engine::TypeInfo<PhotoShotPage>& type) {
    type.Field("shot", &PhotoShotPage::shot)
        .Field("variantText", &PhotoShotPage::variantText)
        .Field("folderText", &PhotoShotPage::folderText);
}

void PhotoShotPage::Update() {
    PhotoShot* photos = shot.Get();
    if (!photos) return;
    if (engine::TextLabel* label = variantText.Get()) {
        KluvUI::UISwitchChild* switcher = photos->mSwitchChild.Get();
        // Null when the switcher is unset or has no current child, and the label then says "No
        // variants".
        engine::Node* child = switcher ? switcher->GetCurrentChild() : nullptr;
        label->SetText(child ? fmt::format("{} ({} of {})", child->Name(), switcher->Index() + 1,
                                           switcher->GetMaxIndex())
                             : std::string("No variants"));
    }
    if (engine::TextLabel* label = folderText.Get()) {
        // A running export is tested first, so the path of an earlier shoot does not hide
        // "Shooting...".
        if (photos->Exporting())
            label->SetText("Shooting...");
        else if (!photos->LastExportPath.empty())
            label->SetText(fmt::format("Saved to {}", photos->LastExportPath));
        else
            label->SetText("Press Shoot to save every variant as PNG");
    }
}

}  // namespace game

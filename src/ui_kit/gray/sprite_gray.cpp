/*
 * Turns the grey keyword of sprite renderers on and off. SpriteGray gathers its renderers once on
 * wake and switches them together, while SpriteGraySingle looks up the one on its own node when
 * first asked.
 */
#include "ui_kit/gray/sprite_gray.h"

#include "engine/scene/node.h"
#include "ui_kit/gray/gray_gather.h"

namespace KluvUI {

void SetSpriteGray(engine::SpriteRenderer& renderer, bool gray) { renderer.SetKeyword(kGreyKeyword, gray); }

void SpriteGray::Describe(engine::TypeInfo<SpriteGray>& type) {
    type.Field("exitGrayArr", &SpriteGray::exitGrayArr).Method("SetGrayState", &SpriteGray::SetGrayState);
}

// The set is fixed here: renderers added or switched on later are not part of it.
void SpriteGray::Wake() {
    for (engine::SpriteRenderer* renderer : GatherForGray(GetNode(), exitGrayArr))
        containerGrayArr.emplace_back(renderer);
}

void SpriteGray::SetGrayState(bool isGray) {
    // mIsGray starts false, so a first call with false touches no renderer.
    if (isGray == mIsGray) return;
    mIsGray = isGray;
    if (!spRender) spRender = GetNode()->GetComponent<engine::SpriteRenderer>();
    for (const engine::Ref<engine::SpriteRenderer>& entry : containerGrayArr)
        if (engine::SpriteRenderer* renderer = entry.Get()) SetSpriteGray(*renderer, isGray);
}

void SpriteGraySingle::Describe(engine::TypeInfo<SpriteGraySingle>& type) {
    type.Method("SetGrayState", &SpriteGraySingle::SetGrayState);
}

void SpriteGraySingle::SetGrayState(bool isGray) {
    if (!spRender) spRender = GetNode()->GetComponent<engine::SpriteRenderer>();
    // Without a remembered state, each call sets the keyword again.
    if (engine::SpriteRenderer* renderer = spRender.Get()) SetSpriteGray(*renderer, isGray);
}

}  // namespace KluvUI

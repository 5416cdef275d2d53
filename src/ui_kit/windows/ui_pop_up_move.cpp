/*
 * Describes the slide settings, each under its member's own name, after naming UIPopUpAmnBase as
 * the base type.
 */
#include "ui_kit/windows/ui_pop_up_move.h"

void UIPopUpMove::Describe(engine::TypeInfo<UIPopUpMove>& type) {
    type.Base<UIPopUpAmnBase>()
        .Field("fromBorder", &UIPopUpMove::fromBorder)
        .Field("mDir", &UIPopUpMove::mDir)
        .Field("posOffset", &UIPopUpMove::posOffset)
        .Field("easing", &UIPopUpMove::easing)
        .Field("lifeTime", &UIPopUpMove::lifeTime);
}

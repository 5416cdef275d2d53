#include "rewards/ui_rb_fly_item.h"

#include <cmath>

#include "rewards/os_rp_ctr.h"

namespace {

// The reward layer's canvas decides the icon size, so a bag is as big wherever its emitter was
// placed; without that canvas the one above the emitter does.
float RewardCanvasScale(const engine::Node* emitter) {
    OSRpCtr* ctr = OSRpCtr::I();
    if (engine::Canvas* canvas = ctr ? ctr->canvasGame.Get() : nullptr) {
        const float factor = canvas->ScaleFactor();
        if (std::isfinite(factor)) return factor;
    }
    return KluvUI::CanvasScaleOf(emitter);
}

}  // namespace

void UIRBFlyItem::Describe(engine::TypeInfo<UIRBFlyItem>& type) { type.Base<KluvUI::FlyEmitter>(); }

float UIRBFlyItem::CopyScale() const { return RewardCanvasScale(GetNode()); }

void UIRBFlyItem::Discard(engine::Node*) { engine::Destroy(GetNode()); }

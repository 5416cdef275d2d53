#include "rewards/ui_rb_fly_item.h"

#include <cmath>

#include "rewards/os_rp_ctr.h"
#include "utils/pool_recycle.h"
#include "utils/pool_support.h"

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

void UIRBFlyItem::CopyEnded(engine::Node* copy, glm::vec3 scale, int left) {
    KluvUtils::PoolTicket ticket(copy);
    if (onActEnd) onActEnd(copy);
    if (left == 0 && onAllActEnd && ticket) onAllActEnd(copy);
    if (!ticket) return;  // a callback already took care of it
    KluvUtils::EndTweensOf(copy);
    copy->SetLocalScale(scale);
    Put(copy);
}

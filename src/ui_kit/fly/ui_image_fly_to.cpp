#include "ui_kit/fly/ui_image_fly_to.h"

#include "utils/pool_support.h"

namespace KluvUI {

void UIImageFlyTo::Describe(engine::TypeInfo<UIImageFlyTo>& type) { DescribeFlight(type); }

void UIImageFlyTo::Wake() { bhvEasyPool = GetNode()->GetComponent<KluvBehaviour::BhvEasyPool>(); }

engine::Node* UIImageFlyTo::TakeCopy() {
    KluvBehaviour::BhvEasyPool* pool = bhvEasyPool.Get();
    return pool ? pool->Get() : nullptr;
}

void UIImageFlyTo::ShapeShot(FlyShot& shot) const {
    if (moveType == MoveType::JumpToByPath) shot.move = MoveType::JumpTo;
    shot.shrink = false;  // copies vanish at the landing point at full size
}

// The emitter's own count, not the emission's: a second emission starts it afresh.
void UIImageFlyTo::CopyEnded(engine::Node* copy, glm::vec3 scale, int) {
    KluvUtils::EndTweensOf(copy);
    copy->SetLocalScale(scale);
    if (KluvBehaviour::BhvEasyPool* pool = bhvEasyPool.Get()) pool->Put(copy);
    if (--_flyNum == 0 && onAllActEnd) onAllActEnd();
}

}  // namespace KluvUI

/*
 * Shows ice by the parity of its hits left and adds the ice effects to the base break.
 * RefreshSprite gets its picture from ObstaclePictureFor. HandleBroken runs the base break first,
 * then, for the two ice kinds, counts quest progress and starts the shards.
 */
#include "level/obstacles/breakable_obstacle_item.h"

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/node_record_ctrl.h"
#include "engine/render/sprite_renderer.h"
#include "home/weekly_quest_manager.h"
#include "level/game_ctrl.h"
#include "level/obstacles/barrier_item_ctrl.h"

const std::string& ObstaclePictureFor(const BreakableObstacleBase& obstacle) {
    return obstacle.brokenTimes() % 2 != 0 ? obstacle.spBroken : obstacle.spNormal;
}

void BreakableObstacleItem::RefreshSprite() {
    const std::string& picture = ObstaclePictureFor(*this);
    if (auto* renderer = GetNode()->GetComponent<engine::SpriteRenderer>(); renderer && !picture.empty())
        renderer->SetSprite(picture);
    App::AudioManager().Play(BarrierItemCtrl::kIceBreakSound, 1.f);
}

void BreakableObstacleItem::HandleBroken() {
    BreakableObstacleBase::HandleBroken();
    if (type != E_BarrierType::Ice_Circle_Fragile && type != E_BarrierType::Unshelled) return;
    App::AudioManager().Play(BarrierItemCtrl::kIceBreakSound, 1.f);
    WeeklyQuestManager::I().AddQuestProgress(WeeklyQuestManager::kBreakIce, 1);
    // The base break has hidden this node but not moved or resized it, so the shards still get the
    // place and scale the ice had last.
    engine::Node* node = GetNode();
    GameCtrl::I().PlayParticleByBhv(E_EasyPollType::Particle_BarrierIceBroken,
                                    NodeRecordCtrl::I().themeRoot.Get(), node->Position(),
                                    node->LocalScale().x);
}

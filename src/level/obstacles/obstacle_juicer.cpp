/*
 * Gives the juicer its look and its break. Init adds the juice tint to the base set-up,
 * RefreshSprite sets the ring, and HandleBroken runs the base break before it looks for a cup to
 * pour into. The tint and the cup both come from the level's orders, which juicerTypeId is matched
 * against.
 */
#include "level/obstacles/obstacle_juicer.h"

#include "app/e_easy_poll_type.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "level/game_ctrl.h"

void ObstacleJuicer::Describe(engine::TypeInfo<ObstacleJuicer>& type) {
    type.Base<BreakableObstacleBase>()
        .Field("spriteBrokenArr", &ObstacleJuicer::spriteBrokenArr)
        .Field("spriteItem", &ObstacleJuicer::spriteItem)
        .Field("spriteSuffer", &ObstacleJuicer::spriteSuffer)
        .Field("spriteCircle", &ObstacleJuicer::spriteCircle)
        .Field("juicerTypeId", &ObstacleJuicer::juicerTypeId);
}

void ObstacleJuicer::Init() {
    BreakableObstacleBase::Init();
    RefreshWaterColor();
}

void ObstacleJuicer::RefreshWaterColor() {
    engine::Log::Info("RefreshWaterColor");
    const S_TaskInfo order = GameCtrl::I().GetTaskInfoByTypeId(juicerTypeId);
    if (engine::SpriteRenderer* body = spriteItem.Get()) body->SetColour(order.colorWater());
    if (engine::SpriteRenderer* surface = spriteSuffer.Get()) surface->SetColour(order.colorSurface());
}

void ObstacleJuicer::RefreshSprite() {
    engine::SpriteRenderer* ring = spriteCircle.Get();
    // A count outside the picture list leaves the ring as it is, so a short list is allowed.
    if (!ring || mBrokenTimes < 0 || static_cast<size_t>(mBrokenTimes) >= spriteBrokenArr.size()) return;
    const std::string& picture = spriteBrokenArr[static_cast<size_t>(mBrokenTimes)];
    if (!picture.empty()) ring->SetSprite(picture);
}

void ObstacleJuicer::HandleBroken() {
    BreakableObstacleBase::HandleBroken();
    const glm::vec3 at = GetNode()->Position();
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    GameCtrl& game = GameCtrl::I();
    game.PlayParticleByBhv(E_EasyPollType::Particle_BoxOpen, nodes.themeRoot.Get(), at, 1.f);
    if (game.isTaskComplete) return;
    engine::Node* cups = nodes.cupRoot.Get();
    for (size_t index = 0; index < game.taskInfo.size(); ++index) {
        const S_TaskInfo& order = game.taskInfo[index];
        // Integer division compares families: 203 and 215 both give 2 and match, while 301 gives 3
        // and does not.
        if (order.typeId / 100 != juicerTypeId / 100) continue;
        // Orders and cups are paired by index, so the order of cupRoot's children must follow
        // taskInfo.
        if (!cups || index >= cups->ChildCount()) return;
        engine::Node* cup = cups->GetChild(index);
        const glm::vec4 water = order.colorWater();
        for (int i = 0; i < kJuiceFlights; ++i) game.FruitJuice(water, at, cup, static_cast<int>(index));
        // The first matching order takes all the flights; later orders of the same family get
        // none.
        return;
    }
}

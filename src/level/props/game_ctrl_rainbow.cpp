// The rainbow flights that a rainbow bean sends: a glowing item rises a little from the bean and
// curves down onto its target, which is locked for the whole flight so that taps and bombs leave it
// alone. On landing a fruit is collected into the orders and a prop goes off.
#include <glm/geometric.hpp>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"
#include "level/fruit_item.h"
#include "level/game_ctrl.h"
#include "level/prop_ctrl.h"
#include "level/prop_item.h"
#include "level/sfx_flying_item.h"
#include "utils/my_random.h"
#include "utils/pool_support.h"

namespace {

void ReturnRainbow(engine::Node* node) {
    if (auto* item = node->GetComponent<SfxFlyingItem>()) item->Dispose();
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::Particle_FlyingRainbow, node);
}

/// Flies a rainbow item from `posInit` to `target` and runs `land` on arrival, unless the level
/// has changed since. Without a flying item the landing happens at once, so that the target is
/// never left locked.
void FlyRainbow(glm::vec3 posInit, glm::vec3 target, std::function<void()> land) {
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* fx = pools ? pools->GetTarget(E_EasyPollType::Particle_FlyingRainbow) : nullptr;
    if (!fx) {
        engine::Problems::Report(std::string("the pool \"") + E_EasyPollType::Particle_FlyingRainbow +
                                 "\" gives nothing");
        land();
        return;
    }
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    engine::Node* parent = nodes.effectTopRoot.Get() ? nodes.effectTopRoot.Get() : nodes.themeRoot.Get();
    fx->SetParent(parent);
    fx->SetPosition(posInit);
    fx->SetLocalScale(glm::vec3(1.f));
    fx->SetActive(true);
    if (auto* item = fx->GetComponent<SfxFlyingItem>()) item->Init(E_PropType::Rainbow, true);

    // The flight rises up to 3 units above its start, then curves down onto the target.
    const glm::vec3 p0 = posInit;
    const glm::vec3 p2(posInit.x + KluvUtils::MyRandom::Range(-2.f, 2.f), posInit.y + 3, posInit.z);
    engine::RandomSource& random = engine::Engine::Current().Random();
    const float r1 = random.Range(-2.f, 2.f);
    const float r2 = random.Range(-2.f, 2.f);
    const glm::vec3 p1((p0.x + p2.x) / 2 + r1, (p0.y + p2.y) / 2 + r2, (p0.z + p2.z) / 2);
    const glm::vec3 p3 = target;
    const float duration =
        KluvUtils::MyRandom::Range(0.7f, 1.f) + 0.01f * GameCtrl::CalculateTotalLength({p0, p1, p2, p3});

    const KluvUtils::PoolTicket ticket(fx);
    const uint64_t level = GameCtrl::I().LevelSerial();
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::Full3D;
    options.resolution = 10;
    engine::tween::Path(fx, {p1, p2, p3}, duration, options)
        .SetEase(engine::Ease::InCubic)
        .SetId(engine::TweenId(fx))
        .OnComplete([ticket, level, land = std::move(land)] {
            engine::Node* node = ticket.Get();
            if (!node || level != GameCtrl::I().LevelSerial()) return;
            engine::tween::Scale(node, 0.f, 0.5f).SetId(engine::TweenId(node)).OnComplete([ticket] {
                if (engine::Node* done = ticket.Get()) ReturnRainbow(done);
            });
            land();
        });
}

}  // namespace

void GameCtrl::CreateRainbowKillFruit(engine::Node* fruit, glm::vec3 posInit,
                                      std::function<void()> callback) {
    FruitItem* item = fruit ? fruit->GetComponent<FruitItem>() : nullptr;
    if (!item) return;
    item->isLocked = true;
    // The fruit may be taken meanwhile by something that ignores the lock; its pool take then
    // changes and the landing finds nothing.
    const KluvUtils::PoolTicket target(fruit);
    FlyRainbow(posInit, fruit->Position(), [target, callback = std::move(callback)] {
        if (engine::Node* node = target.Get()) {
            if (auto* landed = node->GetComponent<FruitItem>()) landed->isLocked = false;
            GameCtrl::I().PutGroupInOrder(FruitList{engine::Ref<engine::Node>(node)}, 1);
        }
        if (callback) callback();
    });
}

void GameCtrl::CreateRainbowActiveItem(engine::Node* item, glm::vec3 posInit,
                                       std::function<void()> callback) {
    PropItem* prop = item ? item->GetComponent<PropItem>() : nullptr;
    if (!prop) return;
    prop->isLocked = true;
    const KluvUtils::PoolTicket target(item);
    FlyRainbow(posInit, item->Position(), [target, callback = std::move(callback)] {
        engine::Node* node = target.Get();
        PropItem* landed = node ? node->GetComponent<PropItem>() : nullptr;
        if (landed) {
            landed->isLocked = false;
            // A prop that went off or left the board while the flight was under way stays as it is.
            if (!landed->isDie() && PropCtrl::I().IsOnBoard(node)) {
                App::AudioManager().Play("rainbow", 1.f, 0.1f);
                landed->SetIsDie(true);
                landed->TriggerBegin(nullptr);
            }
        }
        if (callback) callback();
    });
}

#include "level/props/prop_magic_item.h"

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/effect_ctrl.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/physics/physics_components.h"
#include "engine/scene/engine.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "utils/pool_support.h"

namespace {

engine::RandomSource& Random() { return engine::Engine::Current().Random(); }

/// The fruit is still the same take and still counted on the board: neither collected nor given
/// back while its trail flew. It is dead (the bottle marked it), so only the full registry knows it.
bool StillOnBoard(const KluvUtils::PoolTicket& ticket) {
    engine::Node* node = ticket.Get();
    FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
    if (!fruit || !node->ActiveInHierarchy()) return false;
    const FruitList* all = FruitItemCtrl::I().fruitArr.Find(fruit->typeId);
    return all && std::any_of(all->begin(), all->end(),
                              [node](const engine::Ref<engine::Node>& r) { return r.Get() == node; });
}

/// Turns the fruit into `into` in place; re-initialising it also brings it back to life.
void Convert(const KluvUtils::PoolTicket& ticket, int into) {
    if (!StillOnBoard(ticket)) return;
    engine::Node* node = ticket.Get();
    FruitItem* item = node->GetComponent<FruitItem>();
    FruitItemCtrl& pile = FruitItemCtrl::I();
    pile.RemoveFromRecord(item->typeId, node);
    item->Init(S_FruitInfo(into / 100, into % 100, item->fruitInfo().rate));
    pile.AddToRecord(into, node);
}

/// The marked fruit whose trail has not left yet. Should the bottle's routine end early (the
/// level is cleared under it), they are converted at once rather than left dead in the pile,
/// where they could never be collected and would hold the level open.
struct Unlaunched {
    std::vector<KluvUtils::PoolTicket> fruit;
    size_t next = 0;
    int into = 0;
    ~Unlaunched() {
        for (; next < fruit.size(); ++next) Convert(fruit[next], into);
    }
};

glm::vec3 StartPoint(glm::vec3 fallback) {
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    engine::Node* button = nodes.goPropRainbow.Get();
    engine::SceneCamera* camera = nodes.mainCam.Get();
    if (!button || !camera) return fallback;
    return camera->ScreenToWorld(engine::ScreenCenter(button), 0.f);
}

}  // namespace

void PropMagicItem::Describe(engine::TypeInfo<PropMagicItem>& type) {
    type.Base<PropItem>()
        .Field("spriteAtlas", &PropMagicItem::spriteAtlas)
        .Field("spItem", &PropMagicItem::spItem)
        .Field("typeId", &PropMagicItem::typeId)
        .Method("RefreshSprite", &PropMagicItem::RefreshSprite);
}

void PropMagicItem::RefreshSprite(int inTypeId) {
    typeId = inTypeId;
    if (engine::SpriteRenderer* item = spItem.Get())
        item->SetSprite(spriteAtlas + "/magic_" + std::to_string(inTypeId / 100));
}

void PropMagicItem::TriggerBegin_Effects() {
    engine::Node* node = GetNode();
    StopShoving();
    EffectCtrl::I().PlayAndAutoRecycle(NodeRecordCtrl::I().fruitContainer.Get(),
                                       E_EasyPollType::Particle_BoxOpen, node->Position());
    StartRoutine(HandleProp_rainbow());
}

engine::Routine PropMagicItem::HandleProp_rainbow() {
    const int n = Random().Range(kLeastConverted, kMostConvertedEnd);
    const FruitList targets =
        HasValidType() ? FruitItemCtrl::I().GetRandomFruitItemsLifeSpecified(n, typeId) : FruitList{};
    // Every target is marked at once, so that nothing taps or collects it while the trails fly.
    // Each flight then carries its own fruit, so none is skipped and none is reached twice.
    Unlaunched pending;
    pending.into = typeId;
    for (const auto& ref : targets) {
        engine::Node* node = ref.Get();
        FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
        if (!fruit) continue;
        fruit->SetIsDie(true);
        pending.fruit.emplace_back(node);
    }
    const glm::vec3 from = StartPoint(GetNode()->Position());
    const int into = typeId;
    const uint64_t level = GameCtrl::I().LevelSerial();
    for (; pending.next < pending.fruit.size(); ++pending.next) {
        if (pending.next > 0) co_await engine::Seconds(kFlightGap);
        const KluvUtils::PoolTicket fruit = pending.fruit[pending.next];
        engine::Node* target = fruit.Get();
        engine::Node* trail =
            target && EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::Particle_Trail) : nullptr;
        if (!trail) {
            // No trail to fly: the fruit turns where it lies.
            Convert(fruit, into);
            continue;
        }
        trail->SetParent(NodeRecordCtrl::I().themeRoot.Get());
        trail->SetPosition(from);
        trail->SetActive(true);
        const glm::vec3 to = target->Position();
        const glm::vec3 mid((from.x + to.x) / 2 + Random().Range(-kBend, kBend),
                            (from.y + to.y) / 2 + Random().Range(-kBend, kBend), (from.z + to.z) / 2);
        const std::vector<glm::vec3> path{from, mid, to};
        const float duration = engine::tween::PathLength(path) / kTrailSpeed;
        const KluvUtils::PoolTicket trailTicket(trail);
        engine::tween::Path(trail, {mid, to}, duration)
            .SetId(engine::TweenId(trail))
            .OnComplete([fruit, trailTicket, into, level] {
                if (level == GameCtrl::I().LevelSerial()) {
                    Convert(fruit, into);
                    App::AudioManager().Play(kLandSound, 0.1f);
                }
                if (engine::Node* node = trailTicket.Get(); node && EasyPoolMgr::I)
                    EasyPoolMgr::I->PutTarget(E_EasyPollType::Particle_Trail, node);
            });
    }
    co_await engine::Seconds(kEndAfter);
    TriggerEnd();
}

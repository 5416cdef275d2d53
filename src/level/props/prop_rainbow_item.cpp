/*
 * Clears one random kind of fruit with trails that fly from the button. Run picks the group, marks
 * all of it dead, then launches one pooled trail after another; each landing bursts its fruit and
 * returns the trail to its pool. Fruit and trails are held by pool tickets, because landings
 * happen later, outside the loop. Once the last launch and a fixed delay are over, TriggerEnd
 * closes the act and has the level check whether to generate fruit.
 */
#include "level/props/prop_rainbow_item.h"

#include <glm/geometric.hpp>

#include "app/app.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/effect_ctrl.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "utils/pool_support.h"

namespace {

/// Bursts the fruit where it lies and gives it back to the pile, unless the pile already took it.
void Burst(const KluvUtils::PoolTicket& ticket) {
    // A ticket that gives no node, or a node without a FruitItem, makes the burst do nothing, so
    // callers need no check of their own.
    engine::Node* node = ticket.Get();
    FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
    if (!fruit) return;
    // Colour and position are read before PutTarget, since after that call the node belongs to the
    // pile again.
    const glm::vec4 c = fruit->curC;
    EffectCtrl::I().PlayWithColorAndAutoRecycle(NodeRecordCtrl::I().fruitContainer.Get(),
                                                E_EasyPollType::FruitItemBomb, node->Position(), 0.45f, c.r,
                                                c.g, c.b, c.a);
    FruitItemCtrl::I().PutTarget(node);
}

/// The fruit of an act that have no trail yet. Should the act end early (its button goes away),
/// they burst at once rather than stay marked on the board for ever.
struct Unlaunched {
    std::vector<KluvUtils::PoolTicket> fruit;
    size_t next = 0;
    ~Unlaunched() {
        for (; next < fruit.size(); ++next) Burst(fruit[next]);
    }
};

}  // namespace

void PropRainbowItem::Describe(engine::TypeInfo<PropRainbowItem>& type) {
    type.Base<PropItem>().Field("particleTrigger", &PropRainbowItem::particleTrigger);
}

void PropRainbowItem::Wake() { RegisterPropButton(NodeRecordCtrl::I().goPropRainbow, GetNode()); }
void PropRainbowItem::OnDestroy() { UnregisterPropButton(NodeRecordCtrl::I().goPropRainbow, GetNode()); }

void PropRainbowItem::TriggerBegin_Effects() {
    Trigger_ButtonState(true);
    Trigger_InGame();
}

void PropRainbowItem::TriggerEnd() {
    PropItem::TriggerEnd();
    Trigger_ButtonState(false);
    // Comes last, once the base end has run and the glow is out.
    GameCtrl::I().CheckGenerateFruitItem();
}

void PropRainbowItem::Trigger_InGame() { StartRoutine(Run()); }

std::vector<engine::Node*> PropRainbowItem::PickGroup() {
    std::vector<engine::Node*> group;
    for (const auto& ref : FruitItemCtrl::I().GetTargetGroupByRandomType()) {
        engine::Node* node = ref.Get();
        FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
        // Fruit that cannot be picked is left out, so the group may be empty. Run then launches
        // and scores nothing, but still reaches TriggerEnd.
        if (fruit && fruit->canPickFruitItem()) group.push_back(node);
    }
    return group;
}

glm::vec3 PropRainbowItem::StartPoint() const {
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    // The registered button sets the start; this item's own node stands in when none is
    // registered.
    engine::Node* button = nodes.goPropRainbow.Get() ? nodes.goPropRainbow.Get() : GetNode();
    engine::SceneCamera* camera = nodes.mainCam.Get();
    // With no camera to convert the screen point, the button's position is used as it is.
    if (!camera) return button->Position();
    return camera->ScreenToWorld(engine::ScreenCenter(button), 0.f);
}

engine::Routine PropRainbowItem::Run() {
    // The pile's own list shrinks as fruit go back, and others may take fruit from it too, so the
    // act works on a copy made now.
    const std::vector<engine::Node*> group = PickGroup();
    Unlaunched pending;
    for (engine::Node* node : group) {
        // The whole group is marked before the first co_await, because other code runs during the
        // waits. The component needs no null check: PickGroup kept only nodes that have one.
        node->GetComponent<FruitItem>()->SetIsDie(true);
        pending.fruit.emplace_back(node);
    }
    const glm::vec3 p0 = StartPoint();
    engine::RandomSource& random = engine::Engine::Current().Random();
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();

    for (; pending.next < pending.fruit.size(); ++pending.next) {
        // A copy, because the landing callback captures it and can run after this routine and its
        // list are gone.
        const KluvUtils::PoolTicket fruit = pending.fruit[pending.next];
        engine::Node* target = fruit.Get();
        engine::Node* trail =
            target && EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::Particle_Trail) : nullptr;
        // Reached when the fruit's ticket is empty, there is no pool manager or the pool gives
        // nothing. Burst copes with each case: it bursts a fruit that is still there and skips one
        // that is not.
        if (!trail) {
            Burst(fruit);
        } else {
            trail->SetParent(nodes.themeRoot.Get());
            trail->SetPosition(p0);
            trail->SetActive(true);
            const glm::vec3 p2 = target->Position();
            const float r1 = random.Range(-2.f, 2.f);
            const float r2 = random.Range(-2.f, 2.f);
            const glm::vec3 p1((p0.x + p2.x) / 2 + r1, (p0.y + p2.y) / 2 + r2, (p0.z + p2.z) / 2);
            // Time is the length of the two straight legs over the speed. From (0, 0) to (6, 8)
            // with no bend that is 5 + 5 = 10 units, so 0.5 seconds at speed 20.
            const float duration = (glm::distance(p0, p1) + glm::distance(p1, p2)) / kTrailSpeed;
            const KluvUtils::PoolTicket trailTicket(trail);
            engine::tween::Path(trail, {p1, p2}, duration)
                .SetId(engine::TweenId(trail))
                .OnComplete([fruit, trailTicket] {
                    Burst(fruit);
                    if (engine::Node* node = trailTicket.Get(); node && EasyPoolMgr::I)
                        EasyPoolMgr::I->PutTarget(E_EasyPollType::Particle_Trail, node);
                });
        }
        // The gap staggers the launches: 20 fruit take about 0.2 seconds to send off.
        co_await engine::Seconds(0.01);
    }
    // Scored once for the number picked, whether a fruit got a trail or burst on the spot; the
    // last trails may still be flying.
    if (!group.empty()) App::GameData().ScoreDirty(int(group.size()));
    co_await engine::Seconds(kEndDelay);
    TriggerEnd();
}

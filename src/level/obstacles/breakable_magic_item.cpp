/*
 * Runs the opening of a lunch box: HandleBroken either breaks it at once or starts a routine that
 * sends trails to chosen fruit, shrinks the box and only then does the base break. Each trail
 * converts its fruit on landing, by moving it from one type's record in the pile to another's. The
 * routine, the box, the trails and the fruit can each end before the others, so every step after a
 * wait checks again what it is about to touch.
 */
#include "level/obstacles/breakable_magic_item.h"

#include <algorithm>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "home/weekly_quest_manager.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/sfx_flying_food.h"
#include "level/theme.h"
#include "utils/pool_support.h"

namespace {

engine::RandomSource& Random() { return engine::Engine::Current().Random(); }

/// Still a living fruit of the board: neither collected nor given back since the flight left.
bool IsLivingFruit(const KluvUtils::PoolTicket& ticket) {
    // The record is searched under the type the fruit has now, so one that another flight has
    // already converted is still found and can be converted again.
    engine::Node* node = ticket.Get();
    FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
    if (!fruit || fruit->isDie() || !node->ActiveInHierarchy()) return false;
    const FruitList* living = FruitItemCtrl::I().fruitLifeArr.Find(fruit->typeId);
    return living && std::any_of(living->begin(), living->end(),
                                 [node](const engine::Ref<engine::Node>& r) { return r.Get() == node; });
}

}  // namespace

void BreakableMagicItem::Describe(engine::TypeInfo<BreakableMagicItem>& type) {
    type.Base<BreakableObstacleBase>()
        .Field("spriteAtlas", &BreakableMagicItem::spriteAtlas)
        .Field("spItem", &BreakableMagicItem::spItem)
        .Field("topRoot", &BreakableMagicItem::topRoot)
        .Field("typeId", &BreakableMagicItem::typeId);
}

// A typeId of 302 with the default atlas gives the sprite "fruit/302".
void BreakableMagicItem::RefreshSprite() {
    engine::SpriteRenderer* item = spItem.Get();
    if (!item) return;
    // A box without a fruit of its own shows an empty tray rather than a missing picture.
    item->SetSprite(HasValidType() ? spriteAtlas + "/" + std::to_string(typeId) : std::string());
}

// Quest progress and the opening effect come first, so they happen on both paths. On the longer
// path the base break is left to the routine.
void BreakableMagicItem::HandleBroken() {
    WeeklyQuestManager::I().AddQuestProgress(WeeklyQuestManager::kBreakLunchBox, 1);
    engine::Node* node = GetNode();
    GameCtrl::I().PlayParticleByBhv(E_EasyPollType::Particle_BoxOpen,
                                    NodeRecordCtrl::I().barrierContainer.Get(), node->Position(), 1.f);
    Theme* host = Theme::current.Get();
    // With every order full the fruit are worth nothing more; without a layout nothing could
    // host the opening.
    if (GameCtrl::I().isTaskComplete || !host) {
        BaseBreak();
        return;
    }
    // Runs on the layout and not on the box, so the routine does not hang on the box's own life;
    // that is why it checks `self` after each wait.
    host->StartRoutine(HandleProp_rainbow());
}

engine::Routine BreakableMagicItem::HandleProp_rainbow() {
    const engine::Ref<BreakableMagicItem> self(this);
    if (engine::Node* lid = topRoot.Get()) lid->SetActive(false);
    // The upper bound is left out, so n is 4, 5 or 6. The loop goes by the size of the list
    // returned, not by n.
    const int n = Random().Range(kLeastConverted, kMostConvertedEnd);
    // A box without a fruit of its own has nothing to turn others into.
    const FruitList targets =
        HasValidType() ? FruitItemCtrl::I().GetRandomFruitItemsLifeSpecified(n, typeId) : FruitList{};
    // Copied once, so all trails leave from the same spot even if the box moves between them.
    const glm::vec3 from = GetNode()->Position();
    App::AudioManager().Play(BarrierItemCtrl::kBoxOpenSound, 1.f);
    for (size_t i = 0; i < targets.size(); ++i) {
        // The first trail leaves at once. With six targets the gaps add 0.05 s, then come 0.75 s
        // of waiting and 0.45 s of shrinking, about 1.25 s in all.
        if (i > 0) co_await engine::Seconds(kFlightGap);
        if (!self.Get()) co_return;
        if (engine::Node* fruit = targets[i].Get()) self.Get()->SendFlight(fruit, from);
    }
    // Counted from the last launch, not from a landing: a long flight may still be under way when
    // the box goes.
    co_await engine::Seconds(kShrinkAfter);
    if (!self.Get()) co_return;
    engine::tween::Scale(self.Get()->GetNode(), 0.f, kShrinkTime)
        .SetId(engine::TweenId(self.Get()->GetNode()));
    co_await engine::Seconds(kShrinkTime);
    // Fetched again because the box may have gone during the shrink, in which case there is
    // nothing left to break.
    BreakableMagicItem* box = self.Get();
    if (!box) co_return;
    box->BaseBreak();
    engine::Destroy(box->GetNode());
}

// The conversion happens in the trail's completion callback, so when the pool gives no trail this
// fruit simply stays as it is.
void BreakableMagicItem::SendFlight(engine::Node* fruit, glm::vec3 from) {
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* trail = pools ? pools->GetTarget(E_EasyPollType::FlyingFoodTrail) : nullptr;
    if (!trail) return;
    trail->SetParent(NodeRecordCtrl::I().themeRoot.Get());
    trail->SetPosition(from);
    trail->SetLocalScale(glm::vec3(1.f));
    trail->SetActive(true);
    if (auto* food = trail->GetComponent<SfxFlyingFood>()) food->Init(typeId);

    // The end point is fixed at launch. A fruit that rolls on is still the one converted, since
    // the callback goes by the ticket and not by the place.
    const glm::vec3 to = fruit->Position();
    // The middle point lies somewhere between the two ends across and 0.5 to 1.5 above the target,
    // so the trails take different arcs.
    const glm::vec3 mid(Random().Range(std::min(from.x, to.x), std::max(from.x, to.x)),
                        to.y + Random().Range(0.5f, 1.5f), 0.f);
    const std::vector<glm::vec3> path{from, mid, to};
    // Ten units a second: a path of length 5 takes 0.5 s.
    const float duration = GameCtrl::CalculateTotalLength(path) / 10.f;
    const KluvUtils::PoolTicket drop(trail);
    // Each flight keeps the fruit it was sent to, whatever the other flights meet.
    const KluvUtils::PoolTicket target(fruit);
    // Copied, like the level serial, because the callback may run after the box is destroyed and
    // so must not touch its members.
    const int into = typeId;
    const uint64_t level = GameCtrl::I().LevelSerial();
    // The path lists only the middle and the end, as the trail already stands at the start.
    engine::tween::Path(trail, {mid, to}, duration)
        .SetEase(engine::Ease::InCubic)
        .SetId(engine::TweenId(trail))
        .OnComplete([drop, target, into, level] {
            // The serial stops a flight begun in an earlier level from altering a fruit of the
            // present one.
            if (level == GameCtrl::I().LevelSerial() && IsLivingFruit(target)) {
                engine::Node* node = target.Get();
                FruitItem* item = node->GetComponent<FruitItem>();
                GameCtrl::I().PlayParticleByBhv(E_EasyPollType::Particle_BoxOpen,
                                                NodeRecordCtrl::I().barrierContainer.Get(), node->Position(),
                                                1.f);
                FruitItemCtrl& pile = FruitItemCtrl::I();
                // Must come before Init, which gives the fruit its new type: the old typeId is
                // needed to find the record to leave. Only then is the fruit filed under the new
                // one.
                pile.RemoveFromRecord(item->typeId, node);
                // The id is split into its two parts, so 302 becomes 3 and 2; the fruit keeps its
                // former rate.
                item->Init(S_FruitInfo(into / 100, into % 100, item->fruitInfo().rate));
                pile.AddToRecord(into, node);
            }
            // Outside the conversion check, so the trail goes back to its pool even when its fruit
            // is gone, unless the ticket shows that it has already been returned.
            if (engine::Node* node = drop.Get(); node && EasyPoolMgr::I)
                EasyPoolMgr::I->PutTarget(E_EasyPollType::FlyingFoodTrail, node);
        });
}

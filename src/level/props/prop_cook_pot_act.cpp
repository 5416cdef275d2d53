/*
 * Cooks fruit from the pile into juice for one order. Run plays the show and awaits
 * RandomPickFruits, which takes fruit off the board and sends a portion of each to the pot;
 * GenerateTaskFruits later shoots the same number at the neediest order. `totalCount` links the
 * two halves: the first counts into it and the second reads it. At the end stray portions go back
 * to their pool, then the pot to its own, and only then is the stored callback called.
 */
#include "level/props/prop_cook_pot_act.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/effect_ctrl.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/fx/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/sfx_flying_food.h"
#include "utils/my_random.h"
#include "utils/pool_support.h"

namespace {

void PlayState(engine::Node* node, std::string_view state) {
    if (auto* animator = node->GetComponent<engine::Animator>()) animator->Play(state, 0, 0);
}

void ReturnPortion(engine::Node* node) {
    if (auto* food = node->GetComponent<SfxFlyingFood>()) food->Dispose();
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::FlyingFoodTrail, node);
}

engine::PathOptions CurveOptions() {
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::Full3D;
    options.resolution = 10;
    return options;
}

}  // namespace

void PropCookPotAct::Describe(engine::TypeInfo<PropCookPotAct>& type) {
    type.Field("completeParticles", &PropCookPotAct::completeParticles)
        .Field("smokeParticles", &PropCookPotAct::smokeParticles)
        .Field("fireParticles", &PropCookPotAct::fireParticles)
        .Field("potRoot", &PropCookPotAct::potRoot)
        .Field("totalCount", &PropCookPotAct::totalCount)
        .Field("radius", &PropCookPotAct::radius);
}

void PropCookPotAct::Act(std::function<void()> inCallback) {
    mCallback = std::move(inCallback);
    ApplyEffect();
}

void PropCookPotAct::ApplyEffect() {
    // A show cut short (its node stored early) may have left flights under it.
    ReturnStrays();
    StartRoutine(Run());
}

// Returns the index of the unfinished order with the most units still to fill. The comparison is
// strict, so the first of equals wins: remaining needs of 3, 5 and 5 give index 1. With no open
// need the result is 0, the same as for the first order, so callers cannot tell the two apart.
int PropCookPotAct::NeediestOrder() {
    const std::vector<S_TaskInfo>& orders = GameCtrl::I().taskInfo;
    int best = 0;
    int bestNeed = 0;
    for (size_t i = 0; i < orders.size(); ++i) {
        if (orders[i].isComplete) continue;
        const int need = orders[i].needNum - orders[i].ownNum;
        if (need > bestNeed) best = static_cast<int>(i), bestNeed = need;
    }
    return best;
}

engine::Routine PropCookPotAct::Run() {
    engine::Node* node = GetNode();
    const auto sound = [](const char* name) { App::AudioManager().Play(name, 1); };
    PlayState(node, "show");
    sound("pot_drop");
    co_await engine::Seconds(0.7);

    // Awaited, so the cooking starts only after the last fruit has been taken and its closing wait
    // is over, with `totalCount` final.
    co_await RandomPickFruits();

    PlayState(node, "collect");
    sound("pot0");
    co_await engine::Seconds(0.3);
    if (auto* fire = fireParticles.Get()) fire->Play();
    sound("pot_fire");
    co_await engine::Seconds(0.5);
    if (auto* smoke = smokeParticles.Get()) smoke->Play();
    sound("cook_pot");
    co_await engine::Seconds(0.75);

    PlayState(node, "explode");
    co_await engine::Seconds(0.3);
    sound("light_explode");
    sound("shoot_grenade");
    // Started without waiting: the portions leave while the pot goes on to its complete and hide
    // stages.
    StartRoutine(GenerateTaskFruits());
    co_await engine::Seconds(0.5);
    if (auto* complete = completeParticles.Get()) complete->Play();
    co_await engine::Seconds(0.5);
    PlayState(node, "hide");
    if (auto* fire = fireParticles.Get()) fire->Stop();
    if (auto* smoke = smokeParticles.Get()) smoke->Stop();
    co_await engine::Seconds(1);

    sound("flower_grow");
    ReturnStrays();
    // The callback is moved to a local and the member cleared while the pot is still this show's.
    // After PutTarget the node may be given out again with a new callback.
    std::function<void()> callback = std::move(mCallback);
    mCallback = nullptr;
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::PropCookPotActItem, node);
    if (callback) callback();
}

engine::Routine PropCookPotAct::RandomPickFruits() {
    const int wanted = KluvUtils::MyRandom::Range(kMinPick, kMaxPickExclusive);
    const FruitList picks = FruitItemCtrl::I().GetRandomFruitItemsLifeSpecified(wanted, -1);
    const glm::vec2 potPos(GetNode()->Position());
    FruitItemCtrl& pile = FruitItemCtrl::I();
    // Counts the fruit really taken, which may be fewer than `wanted`; a value set through the
    // field's description is overwritten here.
    totalCount = 0;
    for (const auto& ref : picks) {
        // A fruit a tap has begun to collect during the last wait is that tap's.
        engine::Node* fruit = ref.Get();
        FruitItem* item = fruit ? fruit->GetComponent<FruitItem>() : nullptr;
        if (!item || item->isDie()) continue;
        // Marked before anything else happens, so whoever checks isDie from now on leaves this
        // fruit alone.
        item->SetIsDie(true);
        // Flight and effect both read the fruit's position, and the flight its type as well, so
        // they come before PutTarget gives the fruit back.
        FlyToPot(fruit, potPos, totalCount);
        EffectCtrl::I().PlayWithColorAndAutoRecycle(NodeRecordCtrl::I().themeRoot.Get(),
                                                    GameCtrl::kCollectEffect, fruit->Position(), 0.6f, 1, 1,
                                                    1, 1);
        pile.PutTarget(fruit);
        App::AudioManager().DelayPlay(0.35f, "Flyitem", 1);
        ++totalCount;
        // The pause lets taps through between two fruits, which is why each one is checked anew at
        // the top of the loop.
        co_await engine::Seconds(0.05);
    }
    co_await engine::Seconds(0.7);
}

// Needs a fruit that carries a FruitItem, as its type is read unchecked; RandomPickFruits has
// tested this. `index` counts the fruit taken so far and only chooses the sound.
void PropCookPotAct::FlyToPot(engine::Node* fruit, glm::vec2 potPos, int index) {
    engine::Node* mouth = potRoot.Get();
    engine::Node* portion =
        EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::FlyingFoodTrail) : nullptr;
    if (!mouth || !portion) {
        if (portion) ReturnPortion(portion);
        // The check for new fruit normally follows the portion's shrinking. With no flight to wait
        // for it is made at once, so the pile is still refilled for the fruit taken.
        GameCtrl::I().CheckGenerateFruitItem();
        return;
    }
    const glm::vec3 p0 = fruit->Position();
    portion->SetParent(mouth);
    portion->SetPosition(p0);
    portion->SetLocalScale(glm::vec3(1.1f));
    portion->SetActive(true);
    if (auto* food = portion->GetComponent<SfxFlyingFood>())
        food->Init(fruit->GetComponent<FruitItem>()->typeId);

    // Up to 3 units above the pot, then straight down into it.
    const glm::vec3 top = mouth->Position();
    const glm::vec3 p2(top.x + KluvUtils::MyRandom::Range(-0.5f, 0.5f), top.y + 3, top.z);
    engine::RandomSource& random = engine::Engine::Current().Random();
    const float r1 = random.Range(-2.f, 2.f);
    const float r2 = random.Range(-2.f, 2.f);
    // The midpoint between the fruit and the point above the pot, shifted by up to 2 units in x
    // and y. From (4, -2) to (0, 3) it is (2, 0.5) before the shift.
    const glm::vec3 p1((p0.x + p2.x) / 2 + r1, (p0.y + p2.y) / 2 + r2, (p0.z + p2.z) / 2);
    const glm::vec3 p3(potPos.x, potPos.y, 0);
    // Distance adds little: a path of 20 units lengthens the random 0.7 to 1 second by 0.2.
    const float duration =
        KluvUtils::MyRandom::Range(0.7f, 1.f) + 0.01f * GameCtrl::CalculateTotalLength({p0, p1, p2, p3});

    const KluvUtils::PoolTicket ticket(portion);
    const uint64_t level = GameCtrl::I().LevelSerial();
    // Runs through four sounds in turn; the fruit with index 5 plays "pick1".
    const std::string sound = "pick" + std::to_string(index % 4);
    engine::tween::Path(portion, {p1, p2, p3}, duration, CurveOptions())
        .SetEase(engine::Ease::InCubic)
        .SetId(engine::TweenId(portion))
        .OnComplete([ticket, level, sound] {
            engine::Node* node = ticket.Get();
            // An empty ticket means the portion is no longer this flight's, and a changed serial
            // that its level is over; either way the landing is dropped.
            if (!node || level != GameCtrl::I().LevelSerial()) return;
            App::AudioManager().Play(sound, 1);
            engine::tween::Scale(node, 0.f, 0.5f).SetId(engine::TweenId(node)).OnComplete([ticket, level] {
                engine::Node* done = ticket.Get();
                if (!done) return;
                ReturnPortion(done);
                // The level can still change during the half-second shrink. The portion goes back
                // to its pool regardless, but only its own level is asked for new fruit.
                if (level == GameCtrl::I().LevelSerial()) GameCtrl::I().CheckGenerateFruitItem();
            });
        });
}

engine::Routine PropCookPotAct::GenerateTaskFruits() {
    // Chosen once for the whole volley, so every portion goes to the same order even if it fills
    // up on the way.
    const int target = NeediestOrder();
    engine::Node* cupRoot = NodeRecordCtrl::I().cupRoot.Get();
    // Relies on the cups hanging under `cupRoot` in the same order as the entries of `taskInfo`.
    engine::Node* cup = cupRoot ? cupRoot->GetChild(static_cast<size_t>(target)) : nullptr;
    const glm::vec3 from = potRoot.Get() ? potRoot.Get()->Position() : GetNode()->Position();
    for (int i = 0; i < totalCount; ++i) {
        FlyToTask(from, cup, target);
        // One portion leaves per frame, so they follow each other as a stream; eight of them need
        // eight frames.
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(1);
}

void PropCookPotAct::FlyToTask(glm::vec3 posInit, engine::Node* trsTargetCup, int taskIndex) {
    // The level's own juice flight: it counts one unit for the order when it lands, updates the cup,
    // may start the end phase, and ends with its level. It outlives the pot, which may be back in
    // its pool before the last portion lands.
    GameCtrl::I().SendJuice(posInit, trsTargetCup, taskIndex, 4.f, "pick1");
}

void PropCookPotAct::ReturnStrays() {
    engine::Node* mouth = potRoot.Get();
    if (!mouth) return;
    // Gathered before any is returned, so that a portion leaving `mouth` cannot make the loop skip
    // its neighbour. Children without SfxFlyingFood belong to the pot and stay.
    std::vector<engine::Node*> strays;
    for (size_t i = 0; i < mouth->ChildCount(); ++i)
        if (engine::Node* child = mouth->GetChild(i); child->GetComponent<SfxFlyingFood>())
            strays.push_back(child);
    for (engine::Node* child : strays) ReturnPortion(child);
}

/*
 * Runs the candy jar's show and sends rainbow beans from the jar to nearby fruit. Act stores the
 * callback and ApplyEffect starts Run, which steps through animation, sound and particles and
 * awaits PickRandomFoodFlyRainbow. Each picked fruit gets one FlyToScene flight, whose landing
 * places the prop on the board. The flights hang under `spawnRoot`, so they must be back in their
 * own pool before the jar returns to its pool.
 */
#include "level/props/prop_candy_jar_act.h"

#include <vector>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "engine/async/waits.h"
#include "engine/fx/animator.h"
#include "engine/scene/engine.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/prop_ctrl.h"
#include "level/sfx_flying_item.h"
#include "utils/my_random.h"
#include "utils/pool_support.h"

namespace {

void PlayState(engine::Node* node, std::string_view state) {
    if (auto* animator = node->GetComponent<engine::Animator>()) animator->Play(state, 0, 0);
}

void ReturnBeanFlight(engine::Node* node) {
    if (auto* item = node->GetComponent<SfxFlyingItem>()) item->Dispose();
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::Particle_FlyingRainbowItem, node);
}

}  // namespace

void PropCandyJarAct::Describe(engine::TypeInfo<PropCandyJarAct>& type) {
    type.Field("showParticles", &PropCandyJarAct::showParticles)
        .Field("explodeParticles", &PropCandyJarAct::explodeParticles)
        .Field("spawnRoot", &PropCandyJarAct::spawnRoot)
        .Field("totalCount", &PropCandyJarAct::totalCount)
        .Field("radius", &PropCandyJarAct::radius);
}

void PropCandyJarAct::Act(std::function<void()> inCallback) {
    mCallback = std::move(inCallback);
    ApplyEffect();
}

void PropCandyJarAct::ApplyEffect() {
    // A show cut short (its node stored early) may have left flights under it.
    ReturnStrays();
    StartRoutine(Run());
}

engine::Routine PropCandyJarAct::Run() {
    engine::Node* node = GetNode();
    PlayState(node, "show");
    App::AudioManager().Play("rainbow", 1);
    co_await engine::Seconds(0.35);
    if (auto* glow = showParticles.Get()) glow->Play();
    App::AudioManager().Play("jump", 1);
    co_await engine::Seconds(1);
    PlayState(node, "explode");
    co_await engine::Seconds(0.7);
    if (auto* burst = explodeParticles.Get()) burst->Play();
    App::AudioManager().Play("shoot_grenade", 1);
    App::AudioManager().DelayPlay(0.2f, "shoot2", 1);
    co_await PickRandomFoodFlyRainbow();
    if (auto* burst = explodeParticles.Get()) burst->Stop();
    if (auto* glow = showParticles.Get()) glow->Stop();
    co_await engine::Seconds(0.5);
    PlayState(node, "hide");
    co_await engine::Seconds(0.5);

    // Two seconds have passed since the launch. A path of 30 units takes at most 1.3 seconds and
    // its shrinking 0.5 more, so such a flight has already gone back by itself.
    ReturnStrays();
    // Taken out of the member first, because the pool may hand the jar out again before the
    // callback runs. A moved-from function has no specified content, hence the explicit reset.
    std::function<void()> callback = std::move(mCallback);
    mCallback = nullptr;
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::PropCandyJarActItem, node);
    if (callback) callback();
}

engine::Routine PropCandyJarAct::PickRandomFoodFlyRainbow() {
    const FruitList candidates = FruitItemCtrl::I().GetAllFruitWithinCircle(GetNode()->Position(), radius);
    // Nothing in the loop waits, so all beans leave in the same frame; the second that follows is
    // only part of the show.
    for (const auto& ref : KluvUtils::MyRandom::ListMult(candidates, kBeanCount))
        if (engine::Node* fruit = ref.Get()) FlyToScene(fruit);
    co_await engine::Seconds(1);
}

void PropCandyJarAct::FlyToScene(engine::Node* fruit) {
    // The bean lands where the fruit is now, even if the fruit moves on.
    const glm::vec3 t = fruit->Position();
    engine::Node* from = spawnRoot.Get() ? spawnRoot.Get() : GetNode();
    engine::Node* flight =
        EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::Particle_FlyingRainbowItem) : nullptr;
    if (!flight) {
        engine::Problems::Report(std::string("the pool \"") + E_EasyPollType::Particle_FlyingRainbowItem +
                                 "\" gives nothing");
        // Without a flight node the bean is placed on the spot, so the player loses the picture
        // but not the prop.
        PropCtrl::I().GeneratePropByType(E_PropType::RainbowBean, t);
        return;
    }
    const glm::vec3 s0 = from->Position();
    flight->SetParent(from);
    // Placed and scaled while still inactive, so the flight does not show where its last use left
    // it.
    flight->SetPosition(s0);
    flight->SetLocalScale(glm::vec3(1.1f));
    flight->SetActive(true);
    if (auto* item = flight->GetComponent<SfxFlyingItem>()) item->Init(E_PropType::RainbowBean, true);

    // The bean rises 8 units above the jar and falls onto the fruit.
    const glm::vec3 p1(s0.x + KluvUtils::MyRandom::Range(-2.f, 2.f), s0.y + 8, s0.z);
    engine::RandomSource& random = engine::Engine::Current().Random();
    // Drawn in separate statements because the evaluation order of constructor arguments is
    // unspecified; inside the call, either draw could end up in x.
    const float r1 = random.Range(-2.f, 2.f);
    const float r2 = random.Range(-2.f, 2.f);
    // Halfway between the peak and the target, shifted by up to 2 units in x and y. From a peak at
    // (0, 7) to a fruit at (4, -3) that is (2, 2) before the shift.
    const glm::vec3 p2((p1.x + t.x) / 2 + r1, (p1.y + t.y) / 2 + r2, (p1.z + t.z) / 2);
    const float duration =
        KluvUtils::MyRandom::Range(0.7f, 1.f) + 0.01f * GameCtrl::CalculateTotalLength({s0, p1, p2, t});

    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::Full3D;
    options.resolution = 10;
    // The node is pooled and may be serving another flight when a callback runs, so the callbacks
    // ask the ticket instead of keeping the pointer.
    const KluvUtils::PoolTicket ticket(flight);
    const uint64_t level = GameCtrl::I().LevelSerial();
    // The start point is missing from the waypoints because the node already stands at `s0`; the
    // length above does include it.
    engine::tween::Path(flight, {p1, p2, t}, duration, options)
        .SetEase(engine::Ease::InCubic)
        .SetId(engine::TweenId(flight))
        .OnComplete([ticket, level, t] {
            engine::Node* node = ticket.Get();
            // A flight from an earlier level must not put a bean on the present board.
            if (!node || level != GameCtrl::I().LevelSerial()) return;
            PropCtrl::I().GeneratePropByType(E_PropType::RainbowBean, t);
            engine::tween::Scale(node, 0.f, 0.5f).SetId(engine::TweenId(node)).OnComplete([ticket] {
                if (engine::Node* done = ticket.Get()) ReturnBeanFlight(done);
            });
        });
}

void PropCandyJarAct::ReturnStrays() {
    engine::Node* root = spawnRoot.Get();
    if (!root) return;
    // Collected first, since returning a flight may take it out from under `root` and shift the
    // indices being walked.
    std::vector<engine::Node*> strays;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (engine::Node* child = root->GetChild(i); child->GetComponent<SfxFlyingItem>())
            strays.push_back(child);
    for (engine::Node* child : strays) ReturnBeanFlight(child);
}

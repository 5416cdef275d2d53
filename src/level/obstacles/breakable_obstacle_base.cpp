/*
 * Counts down the hits left on an obstacle and turns each hit into a picture, a size and, at zero,
 * a break. Hited filters a hit, lowers mBrokenTimes, refreshes the look and ends in HandleDie,
 * which the obstacle's group also calls directly to break it at once. HandleDie then hands over to
 * the virtual HandleBroken, where derived kinds add their own effects. Init must run before a
 * broken obstacle is used again, since it clears mIsDying and shows the node that HandleBroken
 * hid.
 */
#include "level/obstacles/breakable_obstacle_base.h"

#include <algorithm>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "engine/async/waits.h"
#include "engine/render/sprite_renderer.h"
#include "level/game_ctrl.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/prop_play.h"

namespace {
/// The hit effect of a last hit only flashes.
constexpr float kLastHitEffect = 0.1f;
constexpr float kBreakSoundInterval = 0.5f;
}  // namespace

void BreakableObstacleBase::Describe(engine::TypeInfo<BreakableObstacleBase>& type) {
    type.Base<ObstacleItem>()
        .Field("type", &BreakableObstacleBase::type)
        .Field("eliminationMethod", &BreakableObstacleBase::eliminationMethod)
        .Field("spNormal", &BreakableObstacleBase::spNormal)
        .Field("spBroken", &BreakableObstacleBase::spBroken)
        .Field("maxTimes", &BreakableObstacleBase::maxTimes)
        .Field("maxScale", &BreakableObstacleBase::maxScale)
        .Field("minScale", &BreakableObstacleBase::minScale)
        .Field("maxRadius", &BreakableObstacleBase::maxRadius)
        .Field("psHited", &BreakableObstacleBase::psHited)
        .Field("mBrokenTimes", &BreakableObstacleBase::mBrokenTimes);
}

// Reading x alone is enough because RefreshScale sets one scale on all axes; a maxRadius of 2.2 at
// scale 0.5 gives 1.1.
float BreakableObstacleBase::radius() const { return maxRadius * GetNode()->LocalScale().x; }

void BreakableObstacleBase::Wake() {
    if (engine::ParticleSystem* effect = psHited.Get()) effect->GetNode()->SetActive(false);
    CalculatePSTime();
}

void BreakableObstacleBase::CalculatePSTime() {
    mParticleMaxTime = 0;
    engine::ParticleSystem* effect = psHited.Get();
    if (!effect) return;
    // The search has to include inactive nodes, because Wake has just switched the effect off.
    for (engine::ParticleSystem* emitter :
         effect->GetNode()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (!emitter->Enabled()) continue;
        const engine::MinMaxFloat& life = emitter->startLifetime;
        // An emitter in a mode other than the two below stays at 0 and does not lengthen the wait
        // in PSHited.
        float seconds = 0;
        if (life.mode == engine::MinMaxFloat::Mode::Constant) seconds = life.min;
        if (life.mode == engine::MinMaxFloat::Mode::RandomBetween) seconds = life.max;
        mParticleMaxTime = std::max(mParticleMaxTime, seconds);
    }
}

void BreakableObstacleBase::Init() {
    mIsDying = false;
    // The count is capped here but not refilled, so the layout or the caller must have set the
    // hits beforehand.
    if (mBrokenTimes > maxTimes) mBrokenTimes = maxTimes;
    GetNode()->SetActive(true);
    if (auto* renderer = GetNode()->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
    RefreshSprite();
    RefreshScale();
}

void BreakableObstacleBase::RefreshScale() {
    // With maxTimes at 0 the share is 0, which avoids a division by zero. For scales 0.6 to 1 and
    // 2 of 4 hits left, the result is 0.6 + 0.4 * 0.5 = 0.8.
    const float share = maxTimes > 0 ? static_cast<float>(mBrokenTimes) / static_cast<float>(maxTimes) : 0.f;
    GetNode()->SetLocalScale(glm::vec3(minScale + (maxScale - minScale) * share));
}

bool BreakableObstacleBase::IsCanElimination(E_EliminationMethod inEliminationMethod) const {
    return eliminationMethod != E_EliminationMethod::Bomb || inEliminationMethod == E_EliminationMethod::Bomb;
}

void BreakableObstacleBase::Hited(E_EliminationMethod inEliminationMethod) {
    // The end phase breaks whatever is left in one go; its bombs must not chip at it first.
    if (PropPlay::isBombState || GameCtrl::I().isBombState) return;
    if (!IsCanElimination(inEliminationMethod)) return;
    if (mBrokenTimes <= 0) return;
    --mBrokenTimes;
    RefreshSprite();
    // The size follows every second hit: going from 4 hits to 3 keeps it, going from 3 to 2
    // shrinks the node.
    if (mBrokenTimes % 2 == 0) RefreshScale();
    if (mBrokenTimes > 0 && psHited.Get()) StartRoutine(PSHited());
    if (mBrokenTimes <= 0) HandleDie();
}

engine::Routine BreakableObstacleBase::PSHited() {
    engine::Ref<engine::ParticleSystem> effect = psHited;
    if (!effect.Get()) co_return;
    effect.Get()->GetNode()->SetActive(true);
    effect.Get()->Play();
    co_await engine::Seconds(mBrokenTimes > 0 ? mParticleMaxTime : kLastHitEffect);
    // The effect may have been destroyed during the wait, so the reference is asked again.
    if (engine::ParticleSystem* still = effect.Get()) {
        still->Stop();
        still->GetNode()->SetActive(false);
    }
}

void BreakableObstacleBase::HandleDie() {
    if (mIsDying) return;
    // Set before HandleBroken, so that a repeated call returns above and barrierNum drops once per
    // obstacle.
    mIsDying = true;
    mBrokenTimes = 0;
    --BarrierItemCtrl::I().barrierNum;
    HandleBroken();
}

void BreakableObstacleBase::HitedSound() {
    const char* sound = nullptr;
    switch (type) {
        case E_BarrierType::Ice_Circle_Fragile:
        case E_BarrierType::Unshelled:
            sound = BarrierItemCtrl::kIceBreakSound;
            break;
        case E_BarrierType::Magic:
        case E_BarrierType::Juicer:
            sound = E_AudioType::JuicerBroken;
            break;
        default:
            break;
    }
    if (sound) App::AudioManager().Play(sound, 1.f, kBreakSoundInterval);
}

void BreakableObstacleBase::HandleBroken() {
    HitedSound();
    GetNode()->SetActive(false);
    GameCtrl::I().CheckBarrierGroupOver(GetNode());
}

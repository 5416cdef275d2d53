/*
 * Three separate components. The flying drop is given its icon by `Init` and is wiped by `Dispose`
 * when it returns to the pool. The cup keeps its animation at speed 0 until `SetProgress` starts
 * it, then `Update` watches the playback and stops it at the wanted fraction. The juice emitter
 * releases single particles on a timer and can be turned to face its target.
 */
#include "level/sfx_flying_food.h"

#include <glm/vec4.hpp>

#include <string>

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"

void SfxFlyingFood::Describe(engine::TypeInfo<SfxFlyingFood>& type) {
    type.Field("icon", &SfxFlyingFood::icon)
        .Field("lightEffect", &SfxFlyingFood::lightEffect)
        .Field("trailRenderer", &SfxFlyingFood::trailRenderer)
        .Field("startParticles", &SfxFlyingFood::startParticles)
        .Field("spriteAtlas", &SfxFlyingFood::spriteAtlas);
}

void SfxFlyingFood::Init(int fruitIndex) {
    // Type id 101 with the default atlas gives "fruit/101".
    if (auto* picture = icon.Get()) picture->SetSprite(spriteAtlas + "/" + std::to_string(fruitIndex));
}

void SfxFlyingFood::Dispose() {
    if (auto* trail = trailRenderer.Get()) trail->Clear();
    if (auto* particles = startParticles.Get()) particles->Clear();
}

// ---- CupItem

void CupItem::Describe(engine::TypeInfo<CupItem>& type) {
    type.Field("trsWater", &CupItem::trsWater)
        .Field("trsSurface", &CupItem::trsSurface)
        .Field("mAor", &CupItem::mAor)
        .Field("isDirty", &CupItem::isDirty)
        .Field("mProgress", &CupItem::mProgress)
        .Method("Reset", &CupItem::Reset);
}

void CupItem::Wake() {
    // An animator assigned in the scene data wins over the one on the node.
    if (!mAor) mAor = GetNode()->GetComponent<engine::Animator>();
}

void CupItem::Start() {
    if (auto* anim = mAor.Get()) anim->speed = 0;
}

// Also rewinds the animation to the start of the first layer's first state, so the cup looks empty
// again. `mProgress` and the playback speed are left alone.
void CupItem::RefreshColor(glm::vec4 water, glm::vec4 surface) {
    if (auto* anim = mAor.Get(); anim && anim->Controller() && !anim->Controller()->Layers().empty()) {
        const engine::AnimatorLayer& layer = anim->Controller()->Layers().front();
        if (!layer.states.empty()) anim->Play(layer.states.front().name, 0, 0);
    }
    if (auto* sprite = trsWater.Get()) sprite->SetColour(water);
    if (auto* sprite = trsSurface.Get()) sprite->SetColour(surface);
}

// The water only rises: a value below the point already played just stops the animation at the
// next `Update`. Call `RefreshColor` first to start from the bottom.
void CupItem::SetProgress(float value) {
    mProgress = value;
    isDirty = true;
    if (auto* anim = mAor.Get()) anim->speed = 0.3f;
}

void CupItem::Update() {
    if (!isDirty) return;
    engine::Animator* anim = mAor.Get();
    if (!anim) return;
    // For a progress of 0.5 the animation runs until half of the state has played; the check is
    // made once per update, so it may stop slightly past the mark.
    if (anim->GetCurrentStateInfo().normalizedTime >= mProgress) {
        isDirty = false;
        anim->speed = 0;
    }
}

// ---- FruitJuice

void FruitJuice::Describe(engine::TypeInfo<FruitJuice>& type) {
    type.Field("target", &FruitJuice::target)
        .Field("force", &FruitJuice::force)
        .Field("particleSystem", &FruitJuice::particleSystem)
        .Method("ResetRotation", &FruitJuice::ResetRotation);
}

void FruitJuice::Start() {
    if (!particleSystem) particleSystem = GetNode()->GetComponent<engine::ParticleSystem>();
}

engine::Routine FruitJuice::DelayShoot() {
    for (int i = 0; i < 10; ++i) {
        // The wait comes first, so the ten particles leave at about seconds 1 to 10. The emitter
        // is looked up again after each wait because it may be gone by then.
        co_await engine::Seconds(1);
        if (auto* system = particleSystem.Get()) system->Emit(1);
    }
}

void FruitJuice::ResetRotation() {
    engine::Node* aim = target.Get();
    if (!aim) return;
    GetNode()->LookAt(aim->Position());
}

/*
 * Dresses a pooled flying item for its next flight: the prop kind picks the icon, and the rainbow
 * flag picks the burst colour and the trail material. `Dispose` clears what the last flight drew
 * when the item goes back to the pool.
 */
#include "level/sfx_flying_item.h"

void SfxFlyingItem::Describe(engine::TypeInfo<SfxFlyingItem>& type) {
    type.Field("icon", &SfxFlyingItem::icon)
        .Field("lightEffect", &SfxFlyingItem::lightEffect)
        .Field("trailRenderer", &SfxFlyingItem::trailRenderer)
        .Field("startParticles", &SfxFlyingItem::startParticles)
        .Field("bubbleCircle", &SfxFlyingItem::bubbleCircle)
        .Field("sprites", &SfxFlyingItem::sprites)
        .Field("trailTypes", &SfxFlyingItem::trailTypes)
        .Field("minMaxGradients", &SfxFlyingItem::minMaxGradients);
}

// These numbers are positions in `sprites`, so the list in the template must keep the same order.
int SfxFlyingItem::SpriteIndexOf(E_PropType type) {
    switch (type) {
        case E_PropType::Bomb_line:
            return 1;
        case E_PropType::Bomb_list:
            return 2;
        case E_PropType::Bomb_cross:
            return 3;
        case E_PropType::RainbowBean:
            return 4;
        default:
            return 0;
    }
}

void SfxFlyingItem::Init(E_PropType e_PropType, bool rainbowEffect) {
    if (auto* picture = icon.Get(); picture && !sprites.empty()) {
        size_t slot = size_t(SpriteIndexOf(e_PropType));
        // A short list shows its first icon rather than reading past its end.
        picture->SetSprite(sprites[slot < sprites.size() ? slot : 0]);
    }
    // Both lists need both entries, even for a plain flight; otherwise the burst and trail keep
    // their present look.
    if (trailTypes.size() < 2 || minMaxGradients.size() < 2) return;
    // Set on every flight, plain ones included, so a reused item does not keep the rainbow look of
    // its last one.
    size_t look = rainbowEffect ? 1 : 0;
    if (auto* particles = startParticles.Get()) particles->startColour = minMaxGradients[look];
    if (auto* trail = trailRenderer.Get()) trail->renderer.material = trailTypes[look];
}

void SfxFlyingItem::Dispose() {
    if (auto* trail = trailRenderer.Get()) trail->Clear();
    if (auto* particles = startParticles.Get()) particles->Clear();
}

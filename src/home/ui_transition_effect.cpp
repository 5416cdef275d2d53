/*
 * Keeps the render system's screen transition in step with the one cover held in s_shown. Enabling
 * a cover takes that place over, and Apply does nothing for the others.
 */
#include "home/ui_transition_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "utils/singleton.h"

void UITransitionEffect::Describe(engine::TypeInfo<UITransitionEffect>& type) {
    type.Field("colour", &UITransitionEffect::colour)
        .Field("centre", &UITransitionEffect::centre)
        .Field("softness", &UITransitionEffect::softness)
        .Field("effectFactor", &UITransitionEffect::effectFactor);
}

void UITransitionEffect::SetEffectFactor(float factor) {
    // A NaN would pass through clamp unchanged, so non-finite values become 0, which leaves the
    // scene visible.
    effectFactor = std::isfinite(factor) ? std::clamp(factor, 0.f, 1.f) : 0.f;
    if (IsActiveAndEnabled()) Apply();
}

void UITransitionEffect::OnEnable() {
    // Describe exposes effectFactor as a plain field, so its value may not have been clamped yet.
    SetEffectFactor(effectFactor);
    s_shown = this;
    KluvUtils::ResetWithEngine([] { s_shown.Reset(); });
    Apply();
}

void UITransitionEffect::OnDisable() {
    // The next scene's cover may have taken the screen already; only the shown one clears it.
    if (s_shown.Get() != this) return;
    s_shown.Reset();
    if (engine::RenderSystem* render = engine::RenderSystem::Current())
        render->SetScreenTransition(std::nullopt);
}

void UITransitionEffect::LateUpdate() {
    // Sent again each frame, so direct changes to the colour, centre or softness show without a
    // setter.
    if (s_shown.Get() == this) Apply();
}

void UITransitionEffect::Apply() {
    if (s_shown.Get() != this) return;
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render) return;
    if (effectFactor <= 0.f) return render->SetScreenTransition(std::nullopt);
    engine::ScreenTransition transition;
    transition.progress = effectFactor;
    transition.centre = centre;
    transition.colour = colour;
    transition.softness = softness;
    render->SetScreenTransition(transition);
}

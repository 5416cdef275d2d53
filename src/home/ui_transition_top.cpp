/*
 * Moves the factor of the cover on its node with a single tween: 1 is covered, 0 is lifted. Start
 * finds the cover and sets its first factor; after that, showing, hiding and the scene-transition
 * event all end in TweenTo, which replaces the tween that is running. The event is listened to
 * between OnEnable and OnDisable.
 */
#include "home/ui_transition_top.h"

#include "engine/tween/tweens.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UITransitionTop::Describe(engine::TypeInfo<UITransitionTop>& type) {
    type.Field("effect", &UITransitionTop::effect)
        .Field("initProgress", &UITransitionTop::initProgress)
        .Field("autoHide", &UITransitionTop::autoHide)
        .Method("ShowTransition", &UITransitionTop::ShowTransition)
        .Method("HideTransition", &UITransitionTop::HideTransition);
}

void UITransitionTop::Start() {
    effect = GetNode()->GetComponent<UITransitionEffect>();
    // Must come before a hide, because the tween reads its start from the cover: with initProgress
    // 1 the hide runs from 1 to 0.
    if (effect) effect->SetEffectFactor(initProgress);
    if (autoHide) HideTransition();
}

void UITransitionTop::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnSceneTransition, this, &UITransitionTop::OnSceneTransition);
}

void UITransitionTop::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnSceneTransition, this, &UITransitionTop::OnSceneTransition);
}

void UITransitionTop::OnDestroy() { tween_.Kill(); }

void UITransitionTop::OnSceneTransition() { ShowTransition(); }

void UITransitionTop::ShowTransition() { TweenTo(1.f, kShowSeconds); }

void UITransitionTop::HideTransition() { TweenTo(0.f, kHideSeconds); }

void UITransitionTop::TweenTo(float factor, float seconds) {
    UITransitionEffect* cover = effect.Get();
    // Without a cover nothing changes, and tween_ is left as it was.
    if (!cover) return;
    // A show that interrupts a hide (or the other way round) starts from where the cover is.
    tween_.Kill();
    // The lambdas run on later frames, so they hold a Ref and test it at each call: the cover may
    // be destroyed while the tween is under way.
    engine::Ref<UITransitionEffect> target = cover;
    tween_ = engine::tween::To<float>([target] { return target ? target->EffectFactor() : 0.f; },
                                      [target](float value) {
                                          if (UITransitionEffect* alive = target.Get())
                                              alive->SetEffectFactor(value);
                                      },
                                      factor, seconds)
                 .SetEase(engine::Ease::InOutSine)
                 .SetTarget(cover);
}

/*
 * Builds one of five short tweens and plays it under a busy flag. RunTween passes through
 * RunPress, which sets isTween, has BuildPressTween make the tween and tags it with the target
 * node. Completion clears the flag, and OnDisable uses the node to find and kill a tween still
 * under way. UIButtonTween puts the same path behind a click and disables its button for
 * blockTime.
 */
#include "ui_kit/tweens/press_tween.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace KluvUI {

using engine::Node;
using engine::Tween;
namespace tween = engine::tween;

Tween BuildPressTween(Node* target, PressTweenKind kind, float d, float p, float punch,
                      const glm::vec3& rest) {
    if (!target) return {};
    auto* graphic = target->GetComponent<engine::Graphic>();
    switch (kind) {
        case PressTweenKind::PunchScale:
            // A tween killed midway leaves the node at an odd scale, so the punch first goes back
            // to rest.
            target->SetLocalScale(rest);
            return tween::PunchScale(target, glm::vec3(punch * p), d, 10, 1);
        case PressTweenKind::PunchRotate:
            return tween::PunchRotation(target, {0, 0, 30 * p}, d, 10, 1);
        case PressTweenKind::FadeInOut: {
            engine::Sequence sequence = tween::NewSequence();
            // The clamp keeps the alpha within 0 and 1 for any power: 0.3 dips to 0.7, while 1 and
            // above dip to 0.
            sequence.Append(tween::Fade(graphic, std::clamp(1 - p, 0.f, 1.f), d / 2));
            sequence.Append(tween::Fade(graphic, 1, d / 2));
            return sequence;
        }
        case PressTweenKind::FadeWave: {
            // With p 1 and d 0.3 the alpha reaches 1 at 0.15 s and 0 at 0.3 s, while the scale
            // grows from 0 to 2 over the whole time.
            target->SetLocalScale(glm::vec3(0.f));
            engine::Sequence sequence = tween::NewSequence();
            sequence.Append(tween::Fade(graphic, 1, d / 2));
            sequence.Append(tween::Fade(graphic, 0, d / 2));
            sequence.Insert(0, tween::Scale(target, glm::vec3(1 + p), d));
            return sequence;
        }
        case PressTweenKind::JellyBounce: {
            engine::Sequence sequence = tween::NewSequence();
            // These scales are absolute, not shares of rest: p 1 gives 1.1 by 0.9, then 0.9 by
            // 1.05, then 1.
            sequence.Append(tween::Scale(target, {1 + 0.1f * p, 1 - 0.1f * p, 1}, 0.33f * d));
            sequence.Append(tween::Scale(target, {1 - 0.1f * p, 1 + 0.05f * p, 1}, 0.33f * d));
            sequence.Append(tween::Scale(target, {1, 1, 1}, 0.33f * d));
            return sequence;
        }
    }
    // A kind outside the enum ends here, and RunPress takes the empty tween as nothing to play.
    return {};
}

namespace {

/// Plays the press tween of a component that keeps an `isTween` flag, clearing it at the end.
template <class Owner, class Kind>
void RunPress(Owner* owner, Node* target, Kind type, float punch) {
    if (owner->isTween) return;
    owner->isTween = true;
    engine::Ref<Owner> self(owner);
    // The cast needs each owner's TweenType to keep the same numbers as PressTweenKind.
    Tween tween = BuildPressTween(target, static_cast<PressTweenKind>(type), owner->duration, owner->power,
                                  punch, owner->_scale);
    if (!tween) {
        owner->isTween = false;  // nothing to play on: the next press may try again
        return;
    }
    tween.SetId(target).OnComplete([self] {
        if (self) self->isTween = false;
    });
}

}  // namespace

void PresetTween::Describe(engine::TypeInfo<PresetTween>& type) {
    type.Field("duration", &PresetTween::duration)
        .Field("power", &PresetTween::power)
        .Field("type", &PresetTween::type)
        .Method("RunTween", &PresetTween::RunTween);
}

void PresetTween::Start() { _scale = GetNode()->LocalScale(); }

void PresetTween::RunTween() { RunPress(this, GetNode(), type, 0.1f); }

void PresetTween::OnDisable() {
    tween::Kill(GetNode());
    // Does not rely on the killed tween's OnComplete; a flag left set would make RunPress ignore
    // every later press.
    isTween = false;
}

void UIButtonTween::Describe(engine::TypeInfo<UIButtonTween>& type) {
    type.Base<PresetTween>()
        .Field("blockTime", &UIButtonTween::blockTime)
        .Method("RunButton", &UIButtonTween::RunButton);
}

void UIButtonTween::Start() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<UIButtonTween> self(this);
    button->onClick.AddListener([self] {
        if (self) self->RunButton();
    });
    if (button->targetGraphic)
        if (auto* graphic = button->targetGraphic->GetComponent<engine::Graphic>())
            graphic->SetRaycastTarget(true);
}

void UIButtonTween::RunButton() {
    engine::Task<> press = BlockedPress();  // runs on by itself once this handle is dropped
}

engine::Task<> UIButtonTween::BlockedPress() {
    engine::Button* pressed = button.Get();
    if (!pressed) co_return;
    const auto transition = pressed->transition;
    // Set to None before the button is disabled and put back after it is enabled, so neither
    // change shows through the transition.
    pressed->transition = engine::Selectable::Transition::None;
    pressed->SetInteractable(false);
    RunTween();
    // The wait does not follow the tween: with blockTime 0.3 and duration 0.5, a click at 0.4 s
    // blocks the button again but plays nothing.
    co_await engine::Seconds(blockTime);
    // The button may have gone during the wait, so the reference is tested again instead of using
    // the earlier pointer.
    if (!button) co_return;
    button->SetInteractable(true);
    button->transition = transition;
}

}  // namespace KluvUI

void UIButtonItem::Describe(engine::TypeInfo<UIButtonItem>& type) {
    type.Field("trsTarget", &UIButtonItem::trsTarget)
        .Field("duration", &UIButtonItem::duration)
        .Field("power", &UIButtonItem::power)
        .Field("type", &UIButtonItem::type)
        .Method("RunTween", &UIButtonItem::RunTween);
}

void UIButtonItem::Start() { _scale = GetNode()->LocalScale(); }

void UIButtonItem::RunTween() { KluvUI::RunPress(this, trsTarget.Get(), type, 0.3f); }

void UIButtonItem::OnDisable() {
    // RunPress tagged the tween with trsTarget, not with this component's own node.
    if (trsTarget) engine::tween::Kill(trsTarget.Get());
    isTween = false;
}

/*
 * Derives one state from interactability and pointer flags, and lays it over a target graphic as a
 * tint, a sprite or a scale. Pointer events and the per-frame check in Update both lead to
 * ApplyState, which picks the look and starts a fade that Update then carries on. The graphic's
 * own colour, sprite and scale are learned on first use and kept as the base, so states replace
 * one another instead of piling up. Disabling the control puts that base back and forgets it. The
 * two sprite functions at the end reach a picture by its UI image or by reflection.
 */
#include "engine/ui/selectable.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/tween/targets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

double RealDelta() { return Engine::Current().GetTime().unscaledDeltaTime; }

/// Colours may come back rounded to 8 bits a channel; closer than that counts as the same.
bool SameColor(glm::vec4 a, glm::vec4 b) {
    // Rounding to 8 bits shifts a channel by at most half of 1/255, about 0.002, which stays under
    // the limit.
    glm::vec4 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b, d.a}) < 0.003f;
}

}  // namespace

void Selectable::Describe(TypeInfo<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("fadeDuration", &Selectable::fadeDuration)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Field("highlightedScale", &Selectable::highlightedScale)
        .Field("pressedScale", &Selectable::pressedScale)
        .Field("disabledScale", &Selectable::disabledScale)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // A press under way is dropped and the selection given up, so neither outlives the change. The
    // new look is left to the next Update, which notices that the state differs.
    if (!interactable) {
        pointerDown_ = false;
        if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelected() == GetNode())
            events->SetSelected(nullptr);
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

Selectable::State Selectable::CurrentState() const {
    // Disabled outranks the pointer flags. Pressed needs the pointer inside as well, so dragging
    // off a held control shows Normal, and coming back shows Pressed again.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

Node* Selectable::Graphic() const {
    // Asking WasSet and not just Get means that a target which was set but no longer resolves
    // gives null, instead of the state landing on this node.
    if (targetGraphic.WasSet()) return targetGraphic.Get();
    return GetNode();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(GetNode());
    // The flag is set before the look is chosen, and both come before OnPressed, so a derived
    // control's handler already sees the pressed state.
    ApplyState(false);
    OnPressed(event);
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Cleared without asking IsInteractable, so a control disabled in mid-press does not stay
    // down.
    pointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside_ = false;
    ApplyState(false);
}

void Selectable::OnSelect(PointerEvent&) { selected_ = true; }
void Selectable::OnDeselect(PointerEvent&) { selected_ = false; }

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = selected_ = false;
    RestoreGraphic();
    // An empty shown state equals no real one, so the next ApplyState counts as a change.
    shown_.reset();
}

void Selectable::Update() {
    // Interactability can change from outside (a canvas group, a parent), so look every frame.
    if (shown_ != CurrentState()) ApplyState(false);
    if (!fading_) return;
    fadeElapsed_ += static_cast<float>(RealDelta());
    // A duration of zero or less jumps to the end and avoids dividing by zero.
    float t = fadeDuration > 0 ? std::clamp(fadeElapsed_ / fadeDuration, 0.f, 1.f) : 1.f;
    if (transition == Transition::ColorTint) ApplyTint(glm::mix(tintFrom_, tintTo_, t));
    if (transition == Transition::Scale) ApplyScale(glm::mix(scaleFrom_, scaleTo_, t));
    // Cleared only after the mix at t = 1 was applied, so the fade ends exactly on its target.
    fading_ = t < 1.f;
}

void Selectable::ApplyState(bool instant) {
    State state = CurrentState();
    bool changed = shown_ != state;
    shown_ = state;
    Node* graphic = Graphic();
    if (!graphic) return;
    // The base values belong to one graphic. Keeping them after targetGraphic changes would paint
    // the old node's colour, sprite or scale onto the new one.
    if (baseFor_.Get() != graphic) {
        // A new target: forget what was learned about the old one.
        baseFor_.Reset(graphic);
        baseColor_.reset();
        lastColor_.reset();
        baseSprite_.reset();
        baseScale_.reset();
    }
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            glm::vec4 tint = state == State::Disabled      ? disabledColor
                             : state == State::Pressed     ? pressedColor
                             : state == State::Highlighted ? highlightedColor
                                                           : normalColor;
            // Pointer events can arrive without changing the state; returning here lets a running
            // fade go on instead of restarting its clock.
            if (!changed && !instant && tint == tintTo_) return;
            // Starts from the tint now on screen, so an interrupted fade does not jump: halfway
            // from 1 to 0.78 it turns back from 0.89.
            tintFrom_ = tintNow_;
            tintTo_ = tint;
            fadeElapsed_ = 0;
            fading_ = !instant && fadeDuration > 0 && tintFrom_ != tintTo_;
            ApplyTint(fading_ ? tintFrom_ : tintTo_);
            break;
        }
        case Transition::SpriteSwap: {
            // Read before the first swap, while the graphic still shows its own sprite; later
            // calls must not take a state's sprite for the base.
            if (!baseSprite_) baseSprite_ = SpriteNameOf(graphic);
            // No component here has a sprite to swap. An empty name is different: it is a valid
            // base.
            if (!baseSprite_) return;
            const std::string& sprite = state == State::Disabled      ? disabledSprite
                                        : state == State::Pressed     ? pressedSprite
                                        : state == State::Highlighted ? highlightedSprite
                                                                      : *baseSprite_;
            // A state without a sprite of its own shows the base one, which also undoes the
            // previous state's swap.
            SetSpriteName(graphic, sprite.empty() ? *baseSprite_ : sprite);
            break;
        }
        case Transition::Scale: {
            float scale = state == State::Disabled      ? disabledScale
                          : state == State::Pressed     ? pressedScale
                          : state == State::Highlighted ? highlightedScale
                                                        : 1.f;
            // As with the tint, the motion starts from the factor now shown, so a release during
            // the press animation turns back smoothly.
            scaleFrom_ = scaleNow_;
            scaleTo_ = scale;
            fadeElapsed_ = 0;
            fading_ = !instant && fadeDuration > 0 && scaleFrom_ != scaleTo_;
            ApplyScale(fading_ ? scaleFrom_ : scaleTo_);
            break;
        }
    }
}

void Selectable::ApplyTint(glm::vec4 tint) {
    tintNow_ = tint;
    Node* graphic = baseFor_.Get();
    ColorTarget* target = graphic ? graphic->GetComponent<ColorTarget>() : nullptr;
    if (!target) return;
    glm::vec4 current = target->TweenColor();
    // Whoever changed the colour since we last set it chose a new base colour.
    if (!baseColor_ || !lastColor_ || !SameColor(current, *lastColor_)) baseColor_ = current;
    // Multiplies the base, not the colour on screen, so repeated calls do not darken it. A base
    // channel of 0.5 under tint 0.78 shows 0.39; if the next read differs from 0.39 by 0.003 or
    // more, that reading becomes the new base.
    glm::vec4 shown = *baseColor_ * tint;
    target->SetTweenColor(shown);
    lastColor_ = shown;
}

void Selectable::ApplyScale(float scale) {
    scaleNow_ = scale;
    Node* graphic = baseFor_.Get();
    if (!graphic) return;
    // Read once and kept until the graphic is restored or replaced, so a scale set elsewhere in
    // the meantime is overwritten. With base 2, the factor 0.92 gives 1.84.
    if (!baseScale_) baseScale_ = graphic->LocalScale();
    graphic->SetLocalScale(*baseScale_ * scale);
}

void Selectable::RestoreGraphic() {
    fading_ = false;
    Node* graphic = baseFor_.Get();
    if (!graphic) return;
    // The colour goes back only if it is still the one last set here; a colour chosen by other
    // code since then is left alone. Sprite and scale are put back without that check.
    if (baseColor_ && lastColor_)
        if (ColorTarget* target = graphic->GetComponent<ColorTarget>();
            target && SameColor(target->TweenColor(), *lastColor_))
            target->SetTweenColor(*baseColor_);
    if (baseSprite_) SetSpriteName(graphic, *baseSprite_);
    if (baseScale_) graphic->SetLocalScale(*baseScale_);
    // The graphic is bare again, so the running tint and scale return to neutral and the bases are
    // learned afresh next time.
    tintNow_ = tintTo_ = glm::vec4(1.f);
    scaleNow_ = scaleTo_ = 1.f;
    baseColor_.reset();
    lastColor_.reset();
    baseSprite_.reset();
    baseScale_.reset();
}

std::optional<std::string> SpriteNameOf(const Node* node) {
    if (!node) return std::nullopt;
    if (const UiImage* image = node->GetComponent<UiImage>()) return image->SpriteName();
    for (Component* component : node->Components()) {
        const TypeInfoBase* type = component->Type();
        const FieldInfo* field = type ? type->FindField("sprite") : nullptr;
        if (!field) continue;
        nlohmann::ordered_json json;
        SaveContext ctx;
        // The field is read through its own JSON writer, so its C++ type need not be known. Text
        // is the name and null counts as an empty name; anything else moves on to the next
        // component.
        field->write(json, component->Self(), ctx);
        if (json.is_string()) return json.get<std::string>();
        if (json.is_null()) return std::string();
    }
    return std::nullopt;
}

bool SetSpriteName(Node* node, const std::string& sprite) {
    if (!node) return false;
    // Through the image itself, so that it draws the new picture.
    if (UiImage* image = node->GetComponent<UiImage>()) {
        image->SetSprite(std::string_view(sprite));
        return true;
    }
    // The first component offering either way decides; later ones are not tried, even if writing
    // the field fails.
    for (Component* component : node->Components()) {
        const TypeInfoBase* type = component->Type();
        if (!type) continue;
        if (const MethodInfo* method = type->FindMethod("SetSprite"); method && method->takesArgument) {
            // The argument travels as a std::any holding a std::string.
            method->call(component->Self(), std::any(sprite));
            return true;
        }
        if (const FieldInfo* field = type->FindField("sprite")) {
            LoadContext ctx;
            field->read(nlohmann::ordered_json(sprite), component->Self(), ctx);
            return ctx.ErrorCount() == 0;
        }
    }
    return false;
}

}  // namespace engine

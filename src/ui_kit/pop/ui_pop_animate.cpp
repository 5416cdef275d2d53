/*
 * Plays the entrance and exit of a pop-up window. An entrance fades in the backdrop and the canvas
 * group while the content moves by the chosen kind; an exit fades the group and moves the content
 * away. The content's tween sets the timing: its completion schedules the automatic exit or
 * finishes the closing. Start calls and completions can arrive later, so callbacks hold a Ref and
 * check it before touching the component.
 */
#include "ui_kit/pop/ui_pop_animate.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace KluvUI {
namespace {

// Durations and amounts from data that are not finite numbers play as nothing rather than
// poisoning the transform.
float Finite(float value) { return std::isfinite(value) ? value : 0.f; }
// Negative durations count as 0 too.
float Duration(float value) { return std::isfinite(value) && value > 0 ? value : 0.f; }

// An amount of 0.5 is no turn at all, and the default 0.3 gives (0.3 - 0.5) * 360 = -72 degrees.
// Kinds other than X and Y turn about Z, so callers check IsTurn first.
glm::vec3 TurnOf(AnimateState kind, float amount) {
    const float degrees = (amount - 0.5f) * 360.f;
    switch (kind) {
        case AnimateState::ROTATE_X:
            return {degrees, 0, 0};
        case AnimateState::ROTATE_Y:
            return {0, degrees, 0};
        default:
            return {0, 0, degrees};
    }
}

bool IsTurn(AnimateState kind) {
    return kind == AnimateState::ROTATE_X || kind == AnimateState::ROTATE_Y || kind == AnimateState::ROTATE_Z;
}
bool IsMove(AnimateState kind) {
    return kind == AnimateState::MOVE_UP || kind == AnimateState::MOVE_DOWN ||
           kind == AnimateState::MOVE_RIGHT || kind == AnimateState::MOVE_LEFT;
}

// The content's place on one axis: its anchored position when it is UI, else its local position.
float AxisOf(engine::Node* node, int axis) {
    if (auto* rect = node->Rect()) return rect->AnchoredPosition()[axis];
    return node->LocalPosition()[axis];
}
// Only the given axis changes; the other coordinates are read back and kept.
void SetAxis(engine::Node* node, int axis, float value) {
    if (auto* rect = node->Rect()) {
        glm::vec2 pos = rect->AnchoredPosition();
        pos[axis] = value;
        return rect->SetAnchoredPosition(pos);
    }
    glm::vec3 pos = node->LocalPosition();
    pos[axis] = value;
    node->SetLocalPosition(pos);
}
// Must choose between anchored and local position just as AxisOf and SetAxis do, or the start and
// end would be in different coordinates.
engine::Tween MoveAxis(engine::Node* node, int axis, float end, float duration) {
    if (node->Rect())
        return axis == 0 ? engine::tween::AnchorPosX(node, end, duration)
                         : engine::tween::AnchorPosY(node, end, duration);
    return axis == 0 ? engine::tween::LocalMoveX(node, end, duration)
                     : engine::tween::LocalMoveY(node, end, duration);
}

// The axis of a move kind, and the sign of its motion along it.
int MoveAxisOf(AnimateState kind) {
    return kind == AnimateState::MOVE_UP || kind == AnimateState::MOVE_DOWN ? 1 : 0;
}
// Up and right count as positive.
float MoveSign(AnimateState kind) {
    return kind == AnimateState::MOVE_UP || kind == AnimateState::MOVE_RIGHT ? 1.f : -1.f;
}
float ScreenExtent(int axis) { return engine::Canvas::ScreenSize()[axis]; }

}  // namespace

void UIPopAnimate::Describe(engine::TypeInfo<UIPopAnimate>& type) {
    type.Field("darkImage", &UIPopAnimate::darkImage)
        .Field("content", &UIPopAnimate::content)
        .Field("popSettings", &UIPopAnimate::popSettings)
        .Field("isAutoStartAnimate", &UIPopAnimate::isAutoStartAnimate)
        .Field("isAutoEndAnimate", &UIPopAnimate::isAutoEndAnimate)
        .Field("delayStartTime", &UIPopAnimate::delayStartTime)
        .Field("delayEndTime", &UIPopAnimate::delayEndTime)
        .Field("isFadeOutDestroy", &UIPopAnimate::isFadeOutDestroy)
        .Field("isFadeOutDisable", &UIPopAnimate::isFadeOutDisable)
        .Field("canvasGroup", &UIPopAnimate::canvasGroup)
        .Method("OnPlayAnimationIn", &UIPopAnimate::OnPlayAnimationIn)
        .Method("OnPlayAnimationOut", &UIPopAnimate::OnPlayAnimationOut)
        .Method("PopStart", &UIPopAnimate::PopStart);
}

void UIPopAnimate::Wake() {
    if (!popSettings) popSettings.settings = std::make_shared<PopAnimateSettings>();
    if (!canvasGroup) {
        engine::CanvasGroup* group = GetNode()->GetComponent<engine::CanvasGroup>();
        // The fades and the input lock need a group, so one is added when the node has none.
        canvasGroup = group ? group : GetNode()->AddComponent<engine::CanvasGroup>();
    }
    if (!isAutoStartAnimate) return;
    // The negated test also sends a NaN delay straight to the entrance.
    if (!(delayStartTime > 0)) return OnPlayAnimationIn();
    // Invisible while it waits for its entrance.
    canvasGroup->SetAlpha(0);
    // The name must match the one registered in Describe.
    Invoke("OnPlayAnimationIn", delayStartTime);
}

// Reaches the tweens that carry this node as their id: the group fade and the content motion.
void UIPopAnimate::OnDestroy() { engine::tween::Kill(GetNode()); }

void UIPopAnimate::PopEnd(std::function<void()> callback) {
    // Stored first, because without content the exit finishes inside the next call and needs the
    // callback already.
    callbackAction = std::move(callback);
    OnPlayAnimationOut();
}

void UIPopAnimate::FadeInBackdrop(float duration) {
    engine::UiImage* dark = darkImage.Get();
    if (!dark) return;
    // During a running fade the image holds only a partial alpha, so the remembered one is kept: a
    // backdrop of 0.7 interrupted at 0.3 still returns to 0.7. The check must come before Kill,
    // which ends that fade.
    if (!darkFade_.IsActive()) darkAlpha_ = dark->Color().a;
    darkFade_.Kill();
    glm::vec4 colour = dark->Color();
    colour.a = 0;
    dark->SetColor(colour);
    darkFade_ = engine::tween::Fade(dark, darkAlpha_, duration);
}

void UIPopAnimate::OnPlayAnimationIn() {
    // Playback can be called by name at any time, so the defaults are ensured here as well as in
    // Wake.
    if (!popSettings) popSettings.settings = std::make_shared<PopAnimateSettings>();
    const PopAnimateSettings& settings = *popSettings.settings;
    const float duration = Duration(settings.speedPopIn);
    FadeInBackdrop(duration);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A window that closed refused input from the start of its exit; it takes it again now.
        group->SetInteractable(true);
        group->SetAlpha(0);
        engine::tween::Fade(group, 1.f, duration).SetId(GetNode());
    }
    engine::Tween motion = ContentEnter(settings, duration);
    // Without content there is no tween to wait for, so no automatic exit is scheduled.
    if (!motion || !isAutoEndAnimate) return;
    engine::Ref<UIPopAnimate> self(this);
    motion.OnComplete([self] {
        if (UIPopAnimate* pop = self.Get()) pop->Invoke("OnPlayAnimationOut", pop->delayEndTime);
    });
}

engine::Tween UIPopAnimate::ContentEnter(const PopAnimateSettings& settings, float duration) {
    engine::Node* panel = content.Get();
    if (!panel) return {};
    const AnimateState kind = settings.animatePopIn;
    const float amount = Finite(settings.easeValuePopIn);
    engine::Tween motion;
    if (kind == AnimateState::SCALE || kind == AnimateState::SPREAD) {
        // With amount 0.3, SCALE grows from 0.7 and SPREAD shrinks from 2.5; both end at 1.
        const float start = kind == AnimateState::SCALE ? 1.f - amount : 1.f + 5.f * amount;
        panel->SetLocalScale(glm::vec3(start));
        motion = engine::tween::Scale(panel, 1.f, duration);
    } else if (IsTurn(kind)) {
        panel->SetLocalEulerAngles(TurnOf(kind, amount));
        motion = engine::tween::LocalRotate(panel, glm::vec3(0), duration, engine::RotateMode::FastBeyond360);
    } else if (IsMove(kind)) {
        const int axis = MoveAxisOf(kind);
        // Entering toward the motion's direction starts one amount of screen behind it.
        SetAxis(panel, axis, AxisOf(panel, axis) - MoveSign(kind) * amount * ScreenExtent(axis));
        // The move ends at 0 on its axis, so the content is expected to rest there. MOVE_UP with
        // 0.3 on a screen 1000 high starts at -300.
        motion = MoveAxis(panel, axis, 0.f, duration);
    } else {
        // NONE and FADE do not move the content, but a tween from 1 to 1 still gives the caller a
        // completion after the full duration.
        panel->SetLocalScale(glm::vec3(1));
        motion = engine::tween::Scale(panel, 1.f, duration);
    }
    return motion.SetEase(settings.easePopIn).SetId(GetNode());
}

void UIPopAnimate::OnPlayAnimationOut() {
    if (!popSettings) popSettings.settings = std::make_shared<PopAnimateSettings>();
    const PopAnimateSettings& settings = *popSettings.settings;
    const float duration = Duration(settings.speedPopOut);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A closing window takes no more taps.
        group->SetInteractable(false);
        engine::tween::Fade(group, 0.f, duration).SetId(GetNode());
    }
    engine::Tween motion = ContentExit(settings, duration);
    engine::Ref<UIPopAnimate> self(this);
    auto finish = [self] {
        if (UIPopAnimate* pop = self.Get()) pop->FinishExit();
    };
    // The exit has to finish even with no content to animate, or the window would stay and its
    // callback would never run.
    if (motion)
        motion.OnComplete(finish);
    else
        finish();
}

// Starts from the content's present pose and resets nothing, unlike the entrance, so an exit
// continues from wherever the content is.
engine::Tween UIPopAnimate::ContentExit(const PopAnimateSettings& settings, float duration) {
    engine::Node* panel = content.Get();
    if (!panel) return {};
    const AnimateState kind = settings.animatePopOut;
    const float amount = Finite(settings.easeValuePopOut);
    engine::Tween motion;
    bool eased = true;
    if (kind == AnimateState::SCALE) {
        motion = engine::tween::Scale(panel, 1.f - amount, duration);
        // SCALE, like the kinds without motion, ignores easePopOut and keeps the tween's own
        // default easing.
        eased = false;
    } else if (kind == AnimateState::SPREAD) {
        motion = engine::tween::Scale(panel, 1.f + 5.f * amount, duration);
    } else if (IsTurn(kind)) {
        motion = engine::tween::LocalRotate(panel, TurnOf(kind, amount), duration,
                                            engine::RotateMode::FastBeyond360);
    } else if (IsMove(kind)) {
        const int axis = MoveAxisOf(kind);
        // Leaves in the direction the kind names: MOVE_UP with 0.3 on a screen 1000 high goes 300
        // further up from the current place.
        motion = MoveAxis(panel, axis, AxisOf(panel, axis) + MoveSign(kind) * amount * ScreenExtent(axis),
                          duration);
    } else {
        motion = engine::tween::Scale(panel, 1.f, duration);
        eased = false;
    }
    if (eased) motion.SetEase(settings.easePopOut);
    return motion.SetId(GetNode());
}

void UIPopAnimate::FinishExit() {
    // Disabling takes precedence when both flags are set.
    if (isFadeOutDisable) {
        GetNode()->SetActive(false);
        if (callbackAction) {
            // The copy keeps the function alive if the callback itself calls PopEnd and replaces
            // callbackAction. The stored one remains for the next exit.
            auto callback = callbackAction;
            callback();
        }
    } else if (isFadeOutDestroy) {
        engine::Destroy(GetNode(), 0.1f);
        if (callbackAction) {
            // Moved out and cleared, since a window being destroyed needs it only once; a second
            // exit before the removal will not call it again.
            auto callback = std::move(callbackAction);
            callbackAction = nullptr;
            callback();
        }
    }
}

}  // namespace KluvUI

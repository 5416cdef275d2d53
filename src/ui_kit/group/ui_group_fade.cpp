/*
 * Runs the fade from three elapsed times instead of a phase variable: each frame Update picks the
 * first phase whose time has not passed its length and advances only that one. StartFade, Restart
 * and FadeOut steer it by setting those times, and isFading_ decides whether Update does anything.
 */
#include "ui_kit/group/ui_group_fade.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace KluvUI {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// Needs x within 0 to 1; it is flat at both ends, so 0.25 gives about 0.16 and 0.5 gives 0.5.
float Smooth(float x) { return 3 * x * x - 2 * x * x * x; }

}  // namespace

void UIGroupFade::Describe(engine::TypeInfo<UIGroupFade>& type) {
    type.Field("fadeIn", &UIGroupFade::fadeIn)
        .Field("fadeWait", &UIGroupFade::fadeWait)
        .Field("fadeOut", &UIGroupFade::fadeOut)
        .Field("_fadeIn", &UIGroupFade::_fadeIn)
        .Field("_fadeWait", &UIGroupFade::_fadeWait)
        .Field("_fadeOut", &UIGroupFade::_fadeOut)
        .Field("autoStart", &UIGroupFade::autoStart)
        .Field("onFadeOut", &UIGroupFade::onFadeOut)
        .Method("Restart", &UIGroupFade::Restart)
        .Method("FadeOut", &UIGroupFade::FadeOut);
}

void UIGroupFade::Wake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    StartFade(fadeIn, fadeWait, fadeOut, autoStart);
}

void UIGroupFade::StartFade(float fadeInSeconds, float waitSeconds, float fadeOutSeconds, bool autoStartNow) {
    fadeIn = fadeInSeconds;
    fadeWait = waitSeconds;
    fadeOut = fadeOutSeconds;
    _fadeIn = _fadeWait = _fadeOut = 0.f;
    WriteAlpha(fadeIn == 0.f ? 1.f : 0.f);
    isFading_ = autoStartNow;
}

void UIGroupFade::Restart() {
    // _fadeIn is not touched, so a fade-in cut short carries on from where it stood before the
    // hold.
    _fadeWait = 0.f;
    _fadeOut = 0.f;
    isFading_ = true;
}

void UIGroupFade::FadeOut() {
    isFading_ = true;
    // The hold's test accepts equality, so one more frame of hold runs before the fade-out. An
    // unfinished fade-in still completes first.
    _fadeWait = fadeWait;
    _fadeOut = 0.f;
}

void UIGroupFade::WriteAlpha(float alpha) {
    // Without a group the timing still runs and the event is still raised.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void UIGroupFade::Update() {
    if (!isFading_) return;
    const float t = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    // Each test comes before the time is added, so a phase still runs in the frame it overruns.
    // A length that is not a number fails its test and its phase is skipped.
    if (_fadeIn <= fadeIn && fadeIn != 0.f) {
        _fadeIn += t;
        WriteAlpha(Smooth(Clamp01(_fadeIn / fadeIn)));
    } else if (_fadeWait <= fadeWait && fadeWait != 0.f) {
        _fadeWait += t;
        WriteAlpha(1.f);
    } else if (_fadeOut <= fadeOut && fadeOut != 0.f) {
        _fadeOut += t;
        WriteAlpha(1.f - Smooth(Clamp01(_fadeOut / fadeOut)));
    } else {
        // The flag falls before the event, so a handler can start the fade again. Alpha is written
        // after it, so a value set by the handler is replaced by 0.
        isFading_ = false;
        onFadeOut.Invoke();
        WriteAlpha(0.f);
    }
}

}  // namespace KluvUI

#pragma once
// Fades a canvas group in, holds it, fades it out and raises an event at the end: a self-contained
// toast-style fade. Each phase eases smoothly; a phase of length 0 is skipped.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/canvas_group.h"

namespace KluvUI {

class UIGroupFade : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGroupFade";

    float fadeIn = 0.f;
    float fadeWait = 2.f;
    float fadeOut = 0.5f;
    /// Seconds spent in each phase so far.
    float _fadeIn = 0.f;
    float _fadeWait = 0.f;
    float _fadeOut = 0.f;
    /// The group on the node, found when the component wakes.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool autoStart = false;
    engine::Event<> onFadeOut;

    static void Describe(engine::TypeInfo<UIGroupFade>& type);

    bool IsFading() const { return isFading_; }
    void SetIsFading(bool fading) { isFading_ = fading; }

    /// New lengths, phases from the start; the group shows at once when there is no fade-in.
    void StartFade(float fadeInSeconds, float waitSeconds, float fadeOutSeconds, bool autoStartNow);
    void StartFade() { isFading_ = true; }
    /// Replays the hold and the fade-out; a fade-in that has run is not repeated.
    void Restart();
    /// Ends the hold so that the fade-out begins.
    void FadeOut();

    void Wake() override;
    void Update() override;

private:
    void WriteAlpha(float alpha);
    bool isFading_ = false;
};

}  // namespace KluvUI

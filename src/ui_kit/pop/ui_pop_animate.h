#pragma once
// The enter and exit of a pop-up window: the window fades in through its canvas group, a dark
// backdrop fades in behind it, and the content panel moves, scales or turns from a start state to
// rest; the exit plays the reverse kind of motion, then hides or destroys the window and calls back.
//
//   {"name": "UINotice", "UIPopAnimate": {"content": "panel", "darkImage": "dark",
//    "popSettings": "config/pop/notice"}, "children": [{"name": "dark", ...}, {"name": "panel", ...}]}
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_kit/pop/pop_animate_settings.h"

namespace KluvUI {

class UIPopAnimate : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPopAnimate";
    using ANIMATE_STATE = AnimateState;

    /// Faded in on enter; optional. On exit it fades with the canvas group it lies under.
    engine::Ref<engine::UiImage> darkImage;
    /// The panel that moves; the move kinds work on its rect when it has one.
    engine::Ref<engine::Node> content;
    /// Built-in defaults are made on wake when none is assigned.
    PopSettingsRef popSettings;
    bool isAutoStartAnimate = true;
    /// Exit by itself `delayEndTime` seconds after each enter completes.
    bool isAutoEndAnimate = true;
    float delayStartTime = 0;
    float delayEndTime = 0.5f;
    /// At the end of the exit destroy the window 0.1 s later.
    bool isFadeOutDestroy = true;
    /// At the end of the exit deactivate the window; wins over `isFadeOutDestroy`.
    bool isFadeOutDisable = false;
    /// The window root's group; found or added on wake.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Stored by PopEnd(callback); run when the exit ends with a deactivation or destruction.
    std::function<void()> callbackAction;

    static void Describe(engine::TypeInfo<UIPopAnimate>& type);

    /// Plays the enter now. The caller activates the window first.
    void PopStart() { OnPlayAnimationIn(); }
    /// Plays the exit now; a callback stored earlier stays stored.
    void PopEnd() { OnPlayAnimationOut(); }
    /// Stores the callback, then plays the exit.
    void PopEnd(std::function<void()> callback);

    void OnPlayAnimationIn();
    void OnPlayAnimationOut();

    void Wake() override;
    void OnDestroy() override;

private:
    void FadeInBackdrop(float duration);
    engine::Tween ContentEnter(const PopAnimateSettings& settings, float duration);
    engine::Tween ContentExit(const PopAnimateSettings& settings, float duration);
    void FinishExit();

    // The backdrop's own alpha, kept while its fade runs so that an enter played again mid-fade
    // fades back to the full alpha and not to the partial one it shows at that moment.
    engine::Tween darkFade_;
    float darkAlpha_ = 1.f;
};

}  // namespace KluvUI

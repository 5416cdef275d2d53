#pragma once
// Short tweens that acknowledge a press: a punch of scale or rotation, an alpha dip, a pop-in wave
// or a jelly squash, played once per press and never overlapping.
//
//   {"name": "playBtn", "Button": {}, "UIButtonTween": {"type": 4, "duration": 0.3, "blockTime": 0.3}}
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace KluvUI {

/// The press tween kinds, shared by every press-feedback component.
enum class PressTweenKind { PunchScale = 0, PunchRotate = 1, FadeInOut = 2, FadeWave = 3, JellyBounce = 4 };

/// Builds the press tween of `kind` on `target` (not yet given an id). `punch` is the scale punch
/// per unit of power; `rest` the scale a scale punch starts from.
engine::Tween BuildPressTween(engine::Node* target, PressTweenKind kind, float duration, float power,
                              float punch, const glm::vec3& rest);

/// Plays a press tween on its own node.
class PresetTween : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PresetTween";
    enum class TweenType { PunchScale = 0, PunchRotate = 1, FadeInOut = 2, FadeWave = 3, JellyBounce = 4 };

    float duration = 0.3f;
    float power = 1;
    /// A press tween is playing; further presses wait for it to end.
    bool isTween = false;
    TweenType type = TweenType::PunchScale;
    /// The rest scale.
    glm::vec3 _scale{1.f};

    static void Describe(engine::TypeInfo<PresetTween>& type);

    /// Plays the press tween once; ignored while one plays.
    void RunTween();

    void Start() override;
    /// Ends the tween where it stands and lets the next press play.
    void OnDisable() override;
};

/// A press tween on a button that also blocks the button while it plays.
class UIButtonTween : public PresetTween {
public:
    static constexpr std::string_view kTypeName = "UIButtonTween";

    engine::Ref<engine::Button> button;
    /// Seconds the button ignores clicks after each click.
    float blockTime = 0.3f;

    static void Describe(engine::TypeInfo<UIButtonTween>& type);

    /// Starts the blocked press; bound to the button's click.
    void RunButton();

    /// Binds the click; unlike the plain tween it keeps the rest scale (1, 1, 1).
    void Start() override;

private:
    engine::Task<> BlockedPress();
};

}  // namespace KluvUI

/// The level's copy of the press tween, played on a chosen node when a prop on the board is tapped.
class UIButtonItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIButtonItem";
    enum class TweenType { PunchScale = 0, PunchRotate = 1, FadeInOut = 2, FadeWave = 3, JellyBounce = 4 };

    /// The node the tween moves.
    engine::Ref<engine::Node> trsTarget;
    float duration = 0.3f;
    float power = 1;
    bool isTween = false;
    TweenType type = TweenType::PunchScale;
    /// The rest scale, read from this component's own node when it starts.
    glm::vec3 _scale{1.f};

    static void Describe(engine::TypeInfo<UIButtonItem>& type);

    void RunTween();

    void Start() override;
    void OnDisable() override;
};

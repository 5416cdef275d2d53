#pragma once
// The scene cover: it lifts off a scene that has just opened, and closes over the screen when the
// home scene leaves for a level ("OnSceneTransition").
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "home/ui_transition_effect.h"

class UITransitionTop : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITransitionTop";
    static constexpr float kHideSeconds = 1.f;
    static constexpr float kShowSeconds = 0.5f;

    /// The cover on the same node, taken at start.
    engine::Ref<UITransitionEffect> effect;
    /// The cover's factor at start: 1 starts the scene covered.
    float initProgress = 1.f;
    /// Lift the cover as soon as the component starts.
    bool autoHide = false;

    /// Closes the cover over 0.5 s, from wherever it is.
    void ShowTransition();
    /// Lifts it over 1 s, from wherever it is.
    void HideTransition();
    void OnSceneTransition();

    static void Describe(engine::TypeInfo<UITransitionTop>& type);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TweenTo(float factor, float seconds);

    engine::Tween tween_;
};

#pragma once
// The top bar of a scene: its settings, treasure-box and referral buttons, the scene state that
// decides which settings window opens, and the short click cooldown the side panels share.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "home/top_state.h"

class TopRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TopRoot";
    static constexpr float DelayClickBtnCD = 0.25f;

    TopState topState = TopState::other;
    float NextClickBtnTime = 0;

    static void Describe(engine::TypeInfo<TopRoot>& type);

    /// The bar of the current scene, or null.
    static TopRoot* Instance() { return s_instance.Get(); }

    bool isGameState() const { return topState == TopState::game; }
    bool CanClickBtn() const { return NextClickBtnTime <= 0; }
    void SetNextClickBtnTime() { NextClickBtnTime = DelayClickBtnCD; }

    void RefreshTopRoot(TopState state);
    void OnBtnClick(engine::Button* button);
    void QuitApk();

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static inline engine::Ref<TopRoot> s_instance;
};

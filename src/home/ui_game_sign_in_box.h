#pragma once
// The chest of the seventh sign-in day: it shakes, opens and shows the day's rewards, which the
// sign-in window has already paid; closing it tells the prop buttons and the coin counter.
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "home/sign_in_item.h"
#include "home/sign_in_manager.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "ui_kit/switch/ui_switch_child.h"

class UIGameSignInBox : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGameSignInBox";
    static constexpr float kShakeSeconds = 1.f;
    static constexpr float kButtonDelay = 1.2f;

    engine::Ref<KluvUI::UIPopAnimate> pop;
    engine::Ref<KluvUI::UISwitchChild> uISwitchChild;
    engine::Ref<engine::Node> box;
    std::vector<engine::Ref<SignInRewardItem>> SignInRewardItems;
    engine::Ref<engine::CanvasGroup> trsBtnRoot;

    static void Describe(engine::TypeInfo<UIGameSignInBox>& type);

    void Init(const std::vector<SignInItemData>& rewards, bool doubled);
    void OnBtnClick(engine::Button* button);
    void Close();

private:
    void Wake() override;
    void Start() override;
    void ShowRewards();
    engine::Routine DelayShowBtn(float seconds);

    std::vector<SignInItemData> rewards_;
    bool doubled_ = false;
    bool closing_ = false;
};

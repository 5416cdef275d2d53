#pragma once
// The seven-day sign-in window: the day cells with their rewards and states, and the claim of the
// open day, as listed or doubled. The window owns the reward table and pays the rewards before it
// records the claim; the seventh day's rewards are then shown in the chest pop-up.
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

class UIGameSignIn : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGameSignIn";
    static constexpr float kButtonDelay = 1.2f;
    /// The button area's looks.
    static constexpr int kClaimLook = 0;
    static constexpr int kSignedLook = 1;

    using DayRewards = std::vector<SignInItemData>;

    engine::Ref<KluvUI::UIPopAnimate> pop;
    std::vector<engine::Ref<SignInItem>> signInItems;
    engine::Ref<KluvUI::UISwitchChild> btnNode;
    engine::Ref<engine::Node> trsClose;
    engine::Ref<engine::CanvasGroup> trsBtnRoot;
    const std::vector<DayRewards> AllSignInData = BuildSignInData();

    static void Describe(engine::TypeInfo<UIGameSignIn>& type);
    /// The live window of the scene, or null.
    static UIGameSignIn* I() { return s_instance.Get(); }

    void Init();
    void InitDayRoot();
    void ItemTween();
    void OnBtnClick(engine::Button* button);
    /// Pays the open day's rewards (doubled on request) and records the claim. Refused, paying
    /// and recording nothing, when today is already claimed or the day lies outside the table.
    bool ClickSignInBtn(bool doubled);
    void Close();
    /// Developer shortcut: the next day begins at once.
    void TestNextDay();

    static int GetSignInIconIndex(E_SignAwardType kind);
    /// Pays one reward into the player record; kinds 1 to 5 are doubled on request.
    static void PayReward(const SignInItemData& reward, bool doubled);
    /// The amount a reward shows or pays.
    static int AmountOf(const SignInItemData& reward, bool doubled);
    static std::vector<DayRewards> BuildSignInData();

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    void TweenItem(SignInItem* cell, int index);
    engine::Routine DelayShowBtn(float seconds);

    // Set once the window begins to close, so a press in its exit claims nothing more.
    bool closing_ = false;
    static inline engine::Ref<UIGameSignIn> s_instance;
};

#pragma once
// The progress award of the daily tasks: once five awards of a set are claimed a tip shows for two
// seconds, then a pop-up offers a random coin award and the set is replaced by a fresh one.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui_kit/pop/ui_pop_animate.h"

/// A pending coin award.
struct GameAwardInfo {
    int64_t goldCoin = 0;
    void Clear() { goldCoin = 0; }
};

class UITaskProgressTip : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITaskProgressTip";
    static constexpr float kTipSeconds = 2.f;

    engine::Ref<KluvUI::UIPopAnimate> pop;
    std::function<void()> m_func;
    GameAwardInfo aDAwardInfo;

    static void Describe(engine::TypeInfo<UITaskProgressTip>& type);

    void Open(std::function<void()> action);
    void ShowUIUITaskAward();
    /// Draws the fresh set and plays the exit, once an opening.
    void Close();

    /// The award for a set: from a third of the level's coin maximum up to (not including) it.
    static int64_t DrawAward();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLanguage() {}
    engine::Routine WaitThenAward();
    bool open_ = false;
};

class UITaskProgressAward : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITaskProgressAward";
    static constexpr float kCloseDelay = 2.f;

    engine::Ref<KluvUI::UIPopAnimate> pop;
    std::function<void()> m_func;
    engine::Ref<engine::TextLabel> addADMoney_num;
    engine::Ref<engine::Node> closeBtn;
    GameAwardInfo taskProgressGameAwardInfo;

    static void Describe(engine::TypeInfo<UITaskProgressAward>& type);

    void Open(const GameAwardInfo& award, std::function<void()> action);
    void RefreshGetNumText();
    void OnBtnClick(engine::Button* button);
    /// Pays the award and flies the coins, once a showing.
    void Close();

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLanguage() {}
    engine::Routine DelayShowClose();
    bool closing_ = false;
};

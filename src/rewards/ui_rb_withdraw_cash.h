#pragma once
// The cash-out window: it fetches the withdrawal info each time it opens and whenever the region
// changes, shows itself with its pop-in once the first answer of an opening has arrived, and hands
// what came to its body. Only the latest request of the present opening draws: an answer that
// arrives after the window was closed, or after a newer request, is dropped.
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

class UIWithdrawCashRootWithItems;

class UIRBWithdrawCash : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIRBWithdrawCash";
    /// The preference set the first time the window opens.
    static constexpr const char* kTipPreference = "realWithdrawTip";

    engine::Ref<UIWithdrawCashRootWithItems> uIWithdrawCashRootWithItems;
    /// Scaled down, with the panel inside it, on screens shorter than the panel.
    engine::Ref<engine::Node> trsFit;
    /// The height the panel needs, margins included.
    float fitHeight = 1920;
    /// Close action; runs when the window starts closing.
    std::function<void()> m_func;
    /// Runs after every refresh that drew.
    std::function<void()> action1;
    /// The next refresh that draws plays the pop-in.
    bool isStartPopAnimate = false;

    static void Describe(engine::TypeInfo<UIRBWithdrawCash>& type);

    /// Opens the screen and starts a refresh; either action may be empty.
    void Open(std::function<void()> func, std::function<void()> action);
    /// Plays the pop-out and runs the close action. A second call while closing does nothing.
    void Close();
    /// Fetches the withdrawal info and fills the body; started without being awaited.
    engine::Task<void> RefreshData();
    /// Listener of "ChangeCountryRefresh".
    void ChangeCountryRefresh();
    void OnBtnClick(engine::Button* button);

    /// "#RRGGBB" (any case) as an opaque colour; anything else is a mid grey.
    static glm::vec4 htmlToColor(std::string_view hex);

    /// Counts openings; a request started in one opening draws only while it is the latest one
    /// of that opening.
    int Opening() const { return opening_; }
    bool IsClosing() const { return closing_; }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int opening_ = 0;
    int request_ = 0;
    int inFlight_ = 0;
    bool closing_ = false;
};

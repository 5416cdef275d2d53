#pragma once
// Labels and sliders whose value eases toward a new target a little every frame instead of
// jumping: coins won, a cash amount, a score.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/text_label.h"
#include "utils/string_tool.h"

namespace KluvUI {

/// The easing every rolling component shares. Returns true on the frame the value reaches the
/// target (it is then exactly the target).
struct RollStep {
    /// Closes `lerp` of the gap per 1/60 s of `dt`.
    static bool Advance(float& value, float target, float lerp, float dt);
};

/// The roll both components share: a value that eases toward its target once started, after an
/// optional delay, and raises the end event when it arrives. What shows the value is the
/// component's own.
class RollValue : public engine::Component {
public:
    float value = 0;
    float _targetValue = 0;
    float lerpValue = 0.1f;
    bool playAtStart = true;
    float runWaitTimer = 0;
    bool isScrolling = false;
    bool isDelayWait = false;
    engine::Event<> scrollStartEvent;  // kept for scene data; a roll never raises it
    engine::Event<> scrollEndEvent;

    float targetValue() const { return _targetValue; }
    /// Stores the target and starts a roll; a roll under way bends toward the new target. A value
    /// that is not finite is ignored.
    void SetTargetValue(float target);
    void ScrollTo(float target) { SetTargetValue(target); }
    /// Jumps to the target, cancels a pending start and shows the value.
    void Stop();
    /// Begins a waiting roll; called by name after the start delay.
    void ActiveScroll();

    void Wake() override;
    void Update() override;

protected:
    virtual void ShowValue() = 0;
    void StartRoll();
};

class UIRollNumber : public RollValue {
public:
    using VALUE_TYPE = KluvUtils::StringTool::VALUE_TYPE;

    static constexpr std::string_view REPLACE_STRING = "{{0}}";
    /// Trims the exponent of the largest numbers: the first "E" up to its first "0" becomes "E"
    /// ("1.5E+015" reads 1.5E15).
    static constexpr std::string_view _regex_KMBT_FIXED2 = "E.*?0";

    engine::Ref<engine::TextLabel> textLabel;
    bool showPlusSymbol = false;
    std::string formatTemplate = "{{0}}";
    VALUE_TYPE valueType = VALUE_TYPE::INTEGER;

    /// Shows `v` at once; the end event still follows on the next frame (or after the delay).
    void ForceSetValue(float v);

    /// The number texts of every rolling label (C number culture).
    static std::string Format(float value, VALUE_TYPE type);
    /// "62:05" (total minutes) or "1:02:05" (full) from seconds.
    static std::string ParseTimer(float seconds, bool isFullTimer);

    /// The text the label should show for the current value.
    std::string DisplayText() const;

    static void Describe(engine::TypeInfo<UIRollNumber>& type);

    void Wake() override;

protected:
    void ShowValue() override;
};

/// The same roll on a label that reads rich-text tags.
class UIRollNumberRich : public UIRollNumber {
public:
    static void Describe(engine::TypeInfo<UIRollNumberRich>& type);
};

/// A roll that drives the slider on its node, or nothing (the end event still comes).
class UIRollCustom : public RollValue {
public:
    enum class ComponentType { Text = 0, Slider = 1 };

    ComponentType compType = ComponentType::Text;

    static void Describe(engine::TypeInfo<UIRollCustom>& type);

private:
    void ShowValue() override;
};

/// Registers the rolling numbers, the countdown and the marquee labels by name.
void RegisterUiKitNumberComponents();

}  // namespace KluvUI

/*
 * Rolls a shown number toward its target frame by frame. A new target goes through StartRoll,
 * which either starts at once or waits for ActiveScroll; Update then eases the value, shows it and
 * raises the end event on arrival. The flags isScrolling and isDelayWait keep a second request
 * from starting a second roll, so a later target simply replaces the earlier one. Subclasses
 * supply only ShowValue: one formats text for a label, the other moves a slider.
 */
#include "ui_kit/numbers/roll_number.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <regex>

#include "engine/scene/engine.h"
#include "engine/ui/slider.h"
#include "utils/math_tool.h"
#include "utils/string_tool.h"

namespace KluvUI {

using KluvUtils::MathTool;
using KluvUtils::StringTool;

namespace {

float FrameTime() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }

// Searching resumes after the inserted text, so a replacement that contains `from` is not expanded
// again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

bool RollStep::Advance(float& value, float target, float lerp, float dt) {
    // At 60 frames a second and lerp 0.1 a roll from 0 to 100 shows 10, 19, 27.1 and so on. The
    // clamp stops a long frame from overshooting the target.
    const float f = std::clamp(dt * 60.f * lerp, 0.f, 1.f);
    const float before = value;
    value += (target - value) * f;
    // Near a large target a float cannot take the small remaining steps and would stop short of
    // it for ever; a step that changes nothing, or a gap below the float's grain, ends the roll.
    const float grain = std::max(0.001f, std::fabs(target) * 1e-6f);
    // A frame in which no time passed also changes nothing; the test on f keeps it from counting
    // as a stall.
    const bool stalled = f > 0 && value == before;
    if (std::fabs(value - target) <= grain || stalled || !std::isfinite(value)) {
        value = target;
        return true;
    }
    return false;
}

// ---- RollValue ---------------------------------------------------------------------------------

void RollValue::Wake() {
    // Without playAtStart the label keeps its scene text until a target is set or the value is
    // shown by a call.
    if (!playAtStart) return;
    ShowValue();
    StartRoll();
}

void RollValue::SetTargetValue(float target) {
    if (!std::isfinite(target)) return;
    _targetValue = target;
    StartRoll();
}

void RollValue::StartRoll() {
    if (isScrolling) return;
    if (runWaitTimer > 0) {
        // A start is already pending, and it will roll to whatever _targetValue holds when it
        // fires.
        if (isDelayWait) return;
        isDelayWait = true;
        // The name must match the one given to Method in each Describe and to CancelInvoke in
        // Stop.
        Invoke("ActiveScroll", runWaitTimer);
        return;
    }
    isScrolling = true;
}

void RollValue::ActiveScroll() {
    isScrolling = true;
    isDelayWait = false;
}

void RollValue::Stop() {
    value = _targetValue;
    // Without this the pending call would set isScrolling again after the stop. Stop itself does
    // not raise the end event.
    CancelInvoke("ActiveScroll");
    isDelayWait = false;
    isScrolling = false;
    ShowValue();
}

void RollValue::Update() {
    if (!isScrolling) return;
    const bool arrived = RollStep::Advance(value, _targetValue, lerpValue, FrameTime());
    ShowValue();  // after the snap too, so the label ends on the target itself
    if (!arrived) return;
    // Cleared before the event, so a handler may set a new target: StartRoll would otherwise
    // return early and the new roll would be lost.
    isScrolling = false;
    scrollEndEvent.Invoke();
}

// ---- UIRollNumber ------------------------------------------------------------------------------

void UIRollNumber::Describe(engine::TypeInfo<UIRollNumber>& type) {
    // Inherited fields spell out their type because a pointer such as &UIRollNumber::value is
    // really a member pointer of RollValue and has to be converted.
    type.Field("textLabel", &UIRollNumber::textLabel)
        .Field<float>("value", &UIRollNumber::value)
        .Field("showPlusSymbol", &UIRollNumber::showPlusSymbol)
        .Field<float>("_targetValue", &UIRollNumber::_targetValue)
        .Field<float>("lerpValue", &UIRollNumber::lerpValue)
        .Field<bool>("playAtStart", &UIRollNumber::playAtStart)
        .Field<float>("runWaitTimer", &UIRollNumber::runWaitTimer)
        .Field("formatTemplate", &UIRollNumber::formatTemplate)
        .Field("valueType", &UIRollNumber::valueType)
        .Field<bool>("isScrolling", &UIRollNumber::isScrolling)
        .Field<bool>("isDelayWait", &UIRollNumber::isDelayWait)
        .Field<engine::Event<>>("scrollStartEvent", &UIRollNumber::scrollStartEvent)
        .Field<engine::Event<>>("scrollEndEvent", &UIRollNumber::scrollEndEvent)
        .Method("ActiveScroll", &UIRollNumber::ActiveScroll);
}

void UIRollNumberRich::Describe(engine::TypeInfo<UIRollNumberRich>& type) { type.Base<UIRollNumber>(); }

void UIRollNumber::Wake() {
    // The label must be found first, since the base Wake may show the value immediately.
    if (!textLabel) textLabel = GetNode()->GetComponent<engine::TextLabel>();
    RollValue::Wake();
}

void UIRollNumber::ForceSetValue(float v) {
    if (!std::isfinite(v)) return;
    // Ends any roll or pending delay first, so that StartRoll below really starts anew. With no
    // gap left, the next Update arrives at once and raises the end event.
    Stop();
    value = _targetValue = v;
    StartRoll();
    ShowValue();
}

std::string UIRollNumber::DisplayText() const {
    std::string text = Format(value, valueType);
    if (formatTemplate.find(REPLACE_STRING) != std::string::npos)
        text = ReplaceAll(formatTemplate, REPLACE_STRING, text);
    // The sign goes in front of the whole template, so "Win {{0}}" with 50 reads "+Win 50". Zero
    // gets a plus too.
    if (value >= 0 && showPlusSymbol) text = "+" + text;
    return text;
}

void UIRollNumber::ShowValue() {
    // CUSTOMER leaves the label's text to other code.
    if (!textLabel || valueType == VALUE_TYPE::CUSTOMER) return;
    std::string text = DisplayText();
    // Many frames of a slow roll round to the same text, and those skip the label update.
    if (textLabel->Text() != text) textLabel->SetText(std::move(text));
}

std::string UIRollNumber::ParseTimer(float seconds, bool isFullTimer) {
    return StringTool::ParseTimer(seconds, isFullTimer);
}

std::string UIRollNumber::Format(float value, VALUE_TYPE type) {
    // NaN is formatted as 0; `whole` is also 0 for infinities.
    const double v = std::isnan(value) ? 0.0 : static_cast<double>(value);
    const double whole = std::isfinite(v) ? MathTool::RoundToEven(v) : 0.0;
    switch (type) {
        case VALUE_TYPE::INTEGER:
            return StringTool::DefaultText(static_cast<float>(whole));
        case VALUE_TYPE::FIXED_2:
            return StringTool::FormatNumber(v, "F2");
        case VALUE_TYPE::FIXED_1:
            return StringTool::FormatNumber(v, "F1");
        case VALUE_TYPE::TIMER:
            return ParseTimer(value, false);
        case VALUE_TYPE::TIMER_FULL:
            return ParseTimer(value, true);
        case VALUE_TYPE::PERCENTAGE: {
            // The value is a share: 0.256 becomes 25.6 and reads "26%". A product too large for a
            // float reads "0%".
            const float percent = static_cast<float>(v) * 100.f;
            const double rounded = std::isfinite(percent) ? MathTool::RoundToEven(percent) : 0.0;
            return StringTool::DefaultText(static_cast<float>(rounded)) + "%";
        }
        case VALUE_TYPE::KMBT_FIXED2:
            // Negative values never reach a threshold and print as whole numbers.
            if (v >= FLT_MAX) return "MAX";
            if (v >= 1e15) {
                // The match must stay lazy: "2.0E+020" loses only "+0" and reads "2.0E20", while a
                // greedy match would also swallow the "20".
                static const std::regex exponent{std::string(_regex_KMBT_FIXED2)};
                return std::regex_replace(StringTool::FormatNumber(v, "E1"), exponent, "E",
                                          std::regex_constants::format_first_only);
            }
            // The thresholds run from largest to smallest, so the first hit picks the unit:
            // 1,500,000 skips T and B and reads "1.5M".
            if (v >= 1e12) return StringTool::FormatNumber(v / 1e12, "F1") + "T";
            if (v >= 1e9) return StringTool::FormatNumber(v / 1e9, "F1") + "B";
            if (v >= 1e6) return StringTool::FormatNumber(v / 1e6, "F1") + "M";
            // Shortening starts at 9999, not 1000: 9998 is still written in full, 12345 reads
            // "12.3K".
            if (v >= 9999) return StringTool::FormatNumber(v / 1e3, "F1") + "K";
            return StringTool::FormatNumber(whole, "F0");
        case VALUE_TYPE::THOUSAND_SEPARATOR:
            return StringTool::FormatNumber(whole, "N0");
        case VALUE_TYPE::CUSTOMER:
            break;
    }
    return {};
}

// ---- UIRollCustom ------------------------------------------------------------------------------

void UIRollCustom::Describe(engine::TypeInfo<UIRollCustom>& type) {
    type.Field("compType", &UIRollCustom::compType)
        .Field<float>("value", &UIRollCustom::value)
        .Field<float>("_targetValue", &UIRollCustom::_targetValue)
        .Field<float>("lerpValue", &UIRollCustom::lerpValue)
        .Field<bool>("playAtStart", &UIRollCustom::playAtStart)
        .Field<float>("runWaitTimer", &UIRollCustom::runWaitTimer)
        .Field<bool>("isScrolling", &UIRollCustom::isScrolling)
        .Field<bool>("isDelayWait", &UIRollCustom::isDelayWait)
        .Field<engine::Event<>>("scrollStartEvent", &UIRollCustom::scrollStartEvent)
        .Field<engine::Event<>>("scrollEndEvent", &UIRollCustom::scrollEndEvent)
        .Method("ActiveScroll", &UIRollCustom::ActiveScroll);
}

void UIRollCustom::ShowValue() {
    // The Text kind displays nothing, yet the value still rolls and the end event is raised.
    if (compType != ComponentType::Slider) return;
    if (auto* slider = GetNode()->GetComponent<engine::Slider>()) slider->SetValue(value);
}

}  // namespace KluvUI

/*
 * Counts a timer down each frame and writes the remaining time to a label. StartTimer sets both
 * the remaining and the full time and clears isPause, which is the single switch that lets Update
 * run. Reaching zero sets that switch again and raises the finish events. The text functions only
 * turn seconds into strings, with the percentage form also reading the full time.
 */
#include "ui_kit/numbers/text_timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "utils/math_tool.h"

namespace KluvUI {

void UITextTimer::Describe(engine::TypeInfo<UITextTimer>& type) {
    type.Field("textLabel", &UITextTimer::textLabel)
        .Field("finishLabelString", &UITextTimer::finishLabelString)
        .Field("timeType", &UITextTimer::timeType)
        .Field("timerTag", &UITextTimer::timerTag)
        .Field("timer", &UITextTimer::timer)
        .Field("targetTimer", &UITextTimer::targetTimer)
        .Field("isPause", &UITextTimer::isPause)
        .Field("finishEvents", &UITextTimer::finishEvents)
        .Field("activeAtStart", &UITextTimer::activeAtStart)
        .Method("OnFinishTimer", &UITextTimer::OnFinishTimer);
}

void UITextTimer::Wake() {
    if (!textLabel) textLabel = GetNode()->GetComponent<engine::TextLabel>();
    // Passing no text or tag keeps the ones loaded from the scene.
    if (activeAtStart) StartTimer(targetTimer);
}

void UITextTimer::StartTimer(float seconds, std::string_view finishText, std::string_view tag) {
    if (!std::isfinite(seconds)) return;
    if (!tag.empty()) timerTag = tag;
    if (!finishText.empty()) finishLabelString = finishText;
    // Both take the same value, so a restart during a countdown begins again at 0 percent. Zero or
    // negative seconds finish on the next Update.
    timer = targetTimer = seconds;
    isPause = false;
}

void UITextTimer::StopTimer(bool finish) {
    // Paused before the events, so a handler that calls StartTimer is not halted again afterwards.
    // The remaining time stays in `timer`.
    isPause = true;
    if (finish) finishEvents.Invoke();
}

float UITextTimer::getPercentage() const {
    // Written as a negated comparison so that NaN is caught as well.
    if (!(targetTimer > 0) || !std::isfinite(targetTimer)) return 1;
    // With 10 s in full and 2.5 s left this gives 0.75. The last frame can push `timer` below
    // zero, hence the clamp.
    const float share = 1 - timer / targetTimer;
    return std::isfinite(share) ? std::clamp(share, 0.f, 1.f) : 1.f;
}

UITextTimer* UITextTimer::Find(const engine::Node* root, std::string_view tag) {
    if (!root) return nullptr;
    for (UITextTimer* found : root->GetComponentsInChildren<UITextTimer>(false))
        if (found->IsActiveAndEnabled() && found->timerTag == tag) return found;
    return nullptr;
}

void UITextTimer::Update() {
    if (isPause) return;
    timer -= static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    if (timer <= 0) {
        // The label keeps the previous frame's text: the finish handlers decide what comes next.
        isPause = true;
        // Handlers may start the next countdown here, which is why isPause is set before this
        // call.
        finishEvents.Invoke();
        return;
    }
    if (!textLabel) return;
    std::string text = TimerText(timer, timeType);
    if (textLabel->Text() != text) textLabel->SetText(std::move(text));
}

std::string UITextTimer::TimerText(float seconds, TIMER_TYPE type) const {
    switch (type) {
        case TIMER_TYPE::INTER:
            return fmt::format("{:.0f}",
                               std::isfinite(seconds) ? KluvUtils::MathTool::RoundToEven(seconds) : 0.0);
        case TIMER_TYPE::PERCENTAGE: {
            float share = 1;
            if (targetTimer > 0 && std::isfinite(targetTimer) && std::isfinite(seconds))
                share = std::clamp(1 - seconds / targetTimer, 0.f, 1.f);
            // Rounded down so that 100% does not appear early: 0.05 s left of 10 s is 99.5 and
            // reads "99%".
            return fmt::format("{}%", static_cast<int>(std::floor(share * 100)));
        }
        case TIMER_TYPE::TIMER_MINUTE:
            return TimeText(seconds, "min");
        case TIMER_TYPE::TIMER_SECOND:
            return TimeText(seconds, "sec");
        case TIMER_TYPE::TIMER_MINUTE_SECOND:
            return TimeText(seconds, "min-sec");
        case TIMER_TYPE::TIMER_MS:
            return TimeText(seconds, "ms");
    }
    return {};
}

std::string UITextTimer::TimeText(float seconds, std::string_view unit) {
    // Single precision as the timer itself counts, so 0.005 s is 5 ms and not 4.99999.
    const float t = std::isfinite(seconds) && seconds > 0 ? seconds : 0.f;
    // Each part is cut down, not rounded, so 59.9 s shows 59 seconds and never 60.
    const auto ms = static_cast<int>(std::floor(std::fmod(t * 1000.f, 1000.f)));
    const auto s = static_cast<int>(std::floor(std::fmod(t, 60.f)));
    const auto m = static_cast<int>(std::floor(std::fmod(t / 60.f, 60.f)));
    // Whole days are dropped: 90000 s is 25 hours and gives 1. "min-sec" builds its minutes from
    // this wrapped hour, so it reads "60:00".
    const auto h = static_cast<int>(std::floor(std::fmod(t / 3600.f, 24.f)));
    if (unit == "min") return fmt::format("{:02}:{:02}", h, m);
    if (unit == "min-sec") return fmt::format("{}:{:02}", h * 60 + m, s);
    // Milliseconds take three digits, so that 5 ms never reads as 50.
    if (unit == "ms") return fmt::format("{:02}:{:02}:{:02}:{:03}", h, m, s, ms);
    // "sec" and any unknown unit end up here.
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

}  // namespace KluvUI

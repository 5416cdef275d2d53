#pragma once
// A label that counts seconds down in one of six time formats and says when it reaches zero.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/text_label.h"

namespace KluvUI {

class UITextTimer : public engine::Component {
public:
    enum class TIMER_TYPE {
        INTER = 0,
        PERCENTAGE = 1,
        TIMER_MINUTE = 2,
        TIMER_SECOND = 3,
        TIMER_MINUTE_SECOND = 4,
        TIMER_MS = 5,
    };

    engine::Ref<engine::TextLabel> textLabel;
    /// Handed over by the last start; the label keeps its last time text at the end.
    std::string finishLabelString;
    TIMER_TYPE timeType = TIMER_TYPE::TIMER_SECOND;
    std::string timerTag;
    float timer = 0;
    float targetTimer = 9.9f;
    bool isPause = true;
    engine::Event<> finishEvents;
    bool activeAtStart = false;

    /// Counts `seconds` down from the next frame on; an empty text or tag keeps the earlier one.
    /// Seconds that are not finite are ignored.
    void StartTimer(float seconds, std::string_view finishText = {}, std::string_view tag = {});
    /// Halts; with `finish` it also raises the finish events.
    void StopTimer(bool finish);
    void OnFinishTimer() { finishEvents.Invoke(); }
    /// The elapsed share 0..1 (1 for a countdown of no length).
    float getPercentage() const;
    /// The first active timer at or below `root` with this tag, or null.
    static UITextTimer* Find(const engine::Node* root, std::string_view tag);

    /// The label text of `seconds` left in `type`.
    std::string TimerText(float seconds, TIMER_TYPE type) const;
    /// Hours (wrapping after a day), minutes, seconds and milliseconds in the layout of `unit`:
    /// "min" 01:02, "sec" 01:02:05, "min-sec" 62:05, "ms" 00:00:01:500.
    static std::string TimeText(float seconds, std::string_view unit);

    static void Describe(engine::TypeInfo<UITextTimer>& type);

    void Wake() override;
    void Update() override;
};

/// Cycles the node's child lines through a window: the next line slides in from below while the
/// one before slides out at the top.
class UIHorseRaceLamp : public engine::Component {
public:
    int index = 0;
    float height = 60;
    float transitionTime = 1;
    float displayTime = 1;

    static void Describe(engine::TypeInfo<UIHorseRaceLamp>& type);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Moves the lines for the current index (the slides run as tweens).
    void Step();

private:
    engine::Routine Cycle();
    engine::RoutineHandle cycle_;
};

/// Adds one, two, three and no dots to a label in a loop while something loads.
class UILoadingDot : public engine::Component {
public:
    engine::Ref<engine::TextLabel> txt;
    std::string strBase;

    static void Describe(engine::TypeInfo<UILoadingDot>& type);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace KluvUI

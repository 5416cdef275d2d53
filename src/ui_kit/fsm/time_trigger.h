#pragma once
// A countdown that raises its events when it runs out, once or over and over.
//
//   {"TimeTrigger": {"triggerInterval": 3, "isLoop": false, "eventT": [{"target": "..", "method": "Open"}]}}
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class TimeTrigger : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TimeTrigger";

    /// Fire on the first frame instead of after the first interval.
    bool isTriggerActive = false;
    float triggerInterval = 1;
    bool isLoop = true;
    engine::Event<> eventT;
    /// Seconds left.
    float mTimeCount = 0;

    static void Describe(engine::TypeInfo<TimeTrigger>& type);

    /// Raises the events now, switching the node on first when it is off. Without a loop the
    /// component then switches itself off until something enables it again.
    void Trigger();

    void OnEnable() override;
    void Update() override;

private:
    bool enabledOnce_ = false;
};

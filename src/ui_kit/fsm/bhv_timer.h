#pragma once
// A timer that raises its events at the end of every period, a set number of times or for ever,
// with an optional random spread of the period. Placed on scene objects and wired in data.
//
//   {"BhvTimer": {"targetTime": 2, "targetLoop": 3,
//                 "OnTimeEvents": [{"target": "..", "component": "Spawner", "method": "Spawn"}]}}
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace KluvBehaviour {

class BhvTimer : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvTimer";

    bool activeAtStart = true;
    /// A label for whoever places the timer; the timer itself never reads it.
    std::string tid;
    /// Periods to run; 0 or less runs for ever.
    int targetLoop = 0;
    float curTime = 0;
    /// Length of the period now running.
    float endTime = 0;
    float targetTime = 2;
    int loopTime = 0;
    /// From the second period on, each period is targetTime plus up to this much either way.
    float targetTimeRandom = 0;
    engine::Event<> OnTimeEvents;
    bool _isRunning = false;

    static void Describe(engine::TypeInfo<BhvTimer>& type);

    void StartTimer();
    void StartTimer(float interval, int repeat = 1, float timeRnd = 0);
    /// Stops now and arms a single period of `interval`, which begins after `delay` seconds.
    void DelayStartTimer(float delay, float interval);
    void ResetTime() { curTime = 0; }
    void StopTimer() { _isRunning = false; }
    /// 0 when the base period is 0.
    float GetProgress() const;

    float CurTime() const { return curTime; }
    float LeftTime() const { return endTime - curTime; }
    bool isRunning() const { return _isRunning; }
    void SetIsRunning(bool running) { _isRunning = running; }

    void Wake() override;
    void Update() override;

private:
    engine::Routine RunAfter(float delay, float interval);
    engine::RoutineHandle delayed_;
};

}  // namespace KluvBehaviour

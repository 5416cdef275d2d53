/*
 * Counts frame time up to endTime, raises the events, then either stops or sets the length of the
 * next period. The StartTimer overloads set the fields that Update reads, while DelayStartTimer
 * does so through a routine that switches the timer on after its wait. Stopping only clears
 * _isRunning, so the count stays where it was.
 */
#include "ui_kit/fsm/bhv_timer.h"

#include "engine/async/waits.h"
#include "engine/scene/engine.h"

namespace KluvBehaviour {

void BhvTimer::Describe(engine::TypeInfo<BhvTimer>& type) {
    type.Field("activeAtStart", &BhvTimer::activeAtStart)
        .Field("tid", &BhvTimer::tid)
        .Field("targetLoop", &BhvTimer::targetLoop)
        .Field("curTime", &BhvTimer::curTime)
        .Field("endTime", &BhvTimer::endTime)
        .Field("targetTime", &BhvTimer::targetTime)
        .Field("loopTime", &BhvTimer::loopTime)
        .Field("targetTimeRandom", &BhvTimer::targetTimeRandom)
        .Field("OnTimeEvents", &BhvTimer::OnTimeEvents)
        .Field("_isRunning", &BhvTimer::_isRunning)
        .Method("StartTimer", static_cast<void (BhvTimer::*)()>(&BhvTimer::StartTimer))
        .Method("StopTimer", &BhvTimer::StopTimer)
        .Method("ResetTime", &BhvTimer::ResetTime);
}

// Leaves curTime alone: time counted before a stop goes towards the first period unless ResetTime
// is called.
void BhvTimer::StartTimer() {
    loopTime = 0;
    endTime = targetTime;
    _isRunning = true;
}

void BhvTimer::StartTimer(float interval, int repeat, float timeRnd) {
    endTime = targetTime = interval;
    targetTimeRandom = timeRnd;
    targetLoop = repeat;
    loopTime = 0;
    _isRunning = true;
}

void BhvTimer::DelayStartTimer(float delay, float interval) {
    // Drops a start that is still waiting, so that only the newest one can switch the timer on.
    delayed_.Stop();
    delayed_ = StartRoutine(RunAfter(delay, interval));
}

engine::Routine BhvTimer::RunAfter(float delay, float interval) {
    _isRunning = false;
    endTime = targetTime = interval;
    loopTime = 0;
    targetTimeRandom = 0;
    targetLoop = 1;
    co_await engine::Seconds(delay);
    _isRunning = true;
}

float BhvTimer::GetProgress() const { return targetTime == 0 ? 0.f : curTime / targetTime; }

void BhvTimer::Wake() {
    if (activeAtStart) StartTimer();
}

void BhvTimer::Update() {
    if (!_isRunning) return;
    curTime += static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    if (endTime > curTime) return;
    curTime = 0;  // the overshoot is dropped
    ++loopTime;
    OnTimeEvents.Invoke();
    // Checked after the events, against the fields as the listeners leave them: one that calls
    // StartTimer has set loopTime back to 0, so its new run goes on.
    if (targetLoop > 0 && loopTime >= targetLoop) {
        _isRunning = false;
        return;
    }
    endTime = targetTime;
    if (targetTimeRandom != 0)
        endTime += engine::Engine::Current().Random().Range(-1.f, 1.f) * targetTimeRandom;
}

}  // namespace KluvBehaviour

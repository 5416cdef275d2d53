#include "ui_kit/fsm/time_trigger.h"

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

void TimeTrigger::Describe(engine::TypeInfo<TimeTrigger>& type) {
    type.Field("isTriggerActive", &TimeTrigger::isTriggerActive)
        .Field("triggerInterval", &TimeTrigger::triggerInterval)
        .Field("isLoop", &TimeTrigger::isLoop)
        .Field("eventT", &TimeTrigger::eventT)
        .Field("mTimeCount", &TimeTrigger::mTimeCount)
        .Method("Trigger", &TimeTrigger::Trigger);
}

void TimeTrigger::OnEnable() {
    // Re-enabling a one-shot trigger carries on from where the count stood.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    mTimeCount = isTriggerActive ? -1.f : triggerInterval;
}

void TimeTrigger::Update() {
    // The count is checked before it is lowered, so the events come one frame after it ran out.
    if (mTimeCount <= 0) {
        Trigger();
        mTimeCount = triggerInterval;
    } else {
        mTimeCount -= static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    }
}

void TimeTrigger::Trigger() {
    if (eventT.ListenerCount() == 0) return;
    if (!GetNode()->ActiveSelf()) GetNode()->SetActive(true);
    eventT.Invoke();
    if (!isLoop) SetEnabled(false);
}

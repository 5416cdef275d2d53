#include "rewards/do_frame_ani.h"

#include "engine/scene/engine.h"

void DoFrameAni::Describe(engine::TypeInfo<DoFrameAni>& type) {
    type.Field("timer", &DoFrameAni::timer)
        .Field("timerUnit", &DoFrameAni::timerUnit)
        .Field("index", &DoFrameAni::index);
}

void DoFrameAni::Start() { frameIndex = GetNode()->GetComponent<KluvUI::UIFrameIndex>(); }

void DoFrameAni::Update() {
    timer += static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    if (timer < timerUnit) return;
    timer = 0;
    ++index;
    if (KluvUI::UIFrameIndex* frames = frameIndex.Get()) frames->SetIndex(index % 2);
}

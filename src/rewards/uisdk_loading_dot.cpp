#include "rewards/uisdk_loading_dot.h"

#include "engine/tween/tweens.h"

void UISDKLoadingDot::Describe(engine::TypeInfo<UISDKLoadingDot>& type) {
    type.Field("txt", &UISDKLoadingDot::txt).Field("strBase", &UISDKLoadingDot::strBase);
}

void UISDKLoadingDot::Start() {
    if (!txt) txt = GetNode()->GetComponent<engine::TextLabel>();
    if (!txt) return;
    strBase = txt->Text();
    // Each step is a near-instant text change and a quarter-second rest: one cycle is 1.04 s.
    engine::Sequence dots = engine::tween::NewSequence();
    for (const char* tail : {".", "..", "...", ""}) {
        dots.Append(engine::tween::Text(txt, strBase + tail, 0.01f));
        dots.AppendInterval(0.25f);
    }
    dots.SetLoops(-1).SetId(GetNode());
}

void UISDKLoadingDot::OnDestroy() { engine::tween::Kill(GetNode()); }

/*
 * Drives two label effects from scene data. The lamp runs a routine that places its child lines
 * for the current index, waits, then advances the index, so enabling it again resumes at the
 * stored line. The loading dots run as one endless tween sequence tagged with the node, and that
 * tag is how destruction finds and stops it.
 */
#include <string>

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "ui_kit/numbers/text_timer.h"

namespace KluvUI {

// ---- UIHorseRaceLamp ---------------------------------------------------------------------------

void UIHorseRaceLamp::Describe(engine::TypeInfo<UIHorseRaceLamp>& type) {
    type.Field("index", &UIHorseRaceLamp::index)
        .Field("height", &UIHorseRaceLamp::height)
        .Field("transitionTime", &UIHorseRaceLamp::transitionTime)
        .Field("displayTime", &UIHorseRaceLamp::displayTime);
}

void UIHorseRaceLamp::OnEnable() { cycle_ = StartRoutine(Cycle()); }

void UIHorseRaceLamp::OnDisable() {
    // The slides under way finish; only the cycle stops, keeping its index.
    StopRoutine(cycle_);
}

void UIHorseRaceLamp::Start() {
    const auto children = GetNode()->Children();
    for (size_t k = 0; k < children.size(); ++k)
        children[k]->SetLocalPosition({0.f, height * static_cast<float>(k), 0.f});
}

void UIHorseRaceLamp::Step() {
    const auto children = GetNode()->Children();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // The double modulo keeps negative indexes in range: with 3 lines, index -1 gives (-1 + 3) % 3
    // = 2.
    const int current = ((index % n) + n) % n;
    const int previous = index == 0 ? -1 : (((index - 1) % n) + n) % n;
    for (int k = 0; k < n; ++k) {
        engine::Node* line = children[static_cast<size_t>(k)];
        if (k == current)
            engine::tween::MoveLocal(line, {0.f, 0.f, 0.f}, transitionTime).SetId(GetNode());
        else if (k == previous)
            engine::tween::MoveLocal(line, {0.f, height, 0.f}, transitionTime).SetId(GetNode());
        else
            line->SetLocalPosition({0.f, -height, 0.f});
    }
}

engine::Routine UIHorseRaceLamp::Cycle() {
    for (;;) {
        Step();
        co_await engine::Seconds(displayTime);
        if (GetNode()->ChildCount() > 0) ++index;
    }
}

// ---- UILoadingDot ------------------------------------------------------------------------------

void UILoadingDot::Describe(engine::TypeInfo<UILoadingDot>& type) {
    type.Field("txt", &UILoadingDot::txt).Field("strBase", &UILoadingDot::strBase);
}

void UILoadingDot::Start() {
    if (!txt) txt = GetNode()->GetComponent<engine::TextLabel>();
    if (!txt) return;
    strBase = txt->Text();
    auto dots = engine::tween::NewSequence();
    // The empty tail shows the bare text, so one round lasts four times 0.26 s, about a second.
    for (const char* tail : {".", "..", "...", ""}) {
        dots.Append(engine::tween::Text(txt, strBase + tail, 0.01f));
        dots.AppendInterval(0.25f);
    }
    dots.SetLoops(-1).SetId(GetNode());
}

void UILoadingDot::OnDestroy() { engine::tween::Kill(GetNode()); }

}  // namespace KluvUI

#include "app/fps_watcher.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "utils/singleton.h"

namespace {

// Above every window and pop-up.
constexpr int kOverlayOrder = 32000;
// The label's place from the screen's top-left corner and its box, in screen pixels. The box fits
// "FPS:" and a three-digit rate at the font size; the label shrinks rather than spill past it.
constexpr glm::vec2 kLabelOffset{10.f, 10.f};
constexpr glm::vec2 kLabelSize{260.f, 50.f};
constexpr float kFontSize = 40.f;

double RealTime() { return engine::Engine::Current().GetTime().unscaledTime; }

}  // namespace

void FPSWatcher::Describe(engine::TypeInfo<FPSWatcher>& type) {
    type.Field("f_UpdateInterval", &FPSWatcher::f_UpdateInterval)
        .Field("SetTargetFrameRate", &FPSWatcher::SetTargetFrameRate)
        .Field("targetFrameRate", &FPSWatcher::targetFrameRate)
        .Field("showFPS", &FPSWatcher::showFPS);
}

std::string FPSWatcher::RateText(float fps) { return fmt::format("FPS:{:.2f}", fps); }

glm::vec4 FPSWatcher::RateColour(float fps) {
    if (fps > 50.f) return {0.f, 1.f, 0.f, 1.f};
    if (fps > 40.f) return {1.f, 1.f, 0.f, 1.f};
    return {1.f, 0.f, 0.f, 1.f};
}

void FPSWatcher::Wake() {
    // The measure ends with the engine, so the next one starts unmeasured.
    KluvUtils::ResetWithEngine([] { f_Fps = 0.f; });
    if (SetTargetFrameRate) engine::Engine::Current().SetTargetFrameRate(targetFrameRate);
    f_LastInterval = RealTime();
    i_Frames = 0;
    MakeLabel();
}

void FPSWatcher::MakeLabel() {
    engine::Node* overlay = engine::Node::Create("FPSOverlay", GetNode());
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    // Drawn on its own, over everything, even when the watcher sits inside another canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOverlayOrder);
    engine::Node* node = engine::Node::Create("FPSLabel", overlay);
    engine::RectTransform& rect = node->EnsureRect();
    rect.SetAnchorMin({0.f, 1.f});
    rect.SetAnchorMax({0.f, 1.f});
    rect.SetPivot({0.f, 1.f});
    rect.SetAnchoredPosition({kLabelOffset.x, -kLabelOffset.y});
    rect.SetSizeDelta(kLabelSize);
    auto* label = node->AddComponent<engine::TextLabel>();
    label->SetRaycastTarget(false);  // a measure must never take a touch from the game
    label->SetFontSize(kFontSize);
    label->SetWrap(false);
    label->SetBestFit(true);
    label->SetBestFitMax(kFontSize);
    label->SetOutlineColor({0.f, 0.f, 0.f, 0.7f});
    label->SetOutlineWidth(2.f);
    label_ = label;
    ShowRate();
}

void FPSWatcher::ShowRate() {
    engine::TextLabel* label = label_.Get();
    if (!label) return;
    label->GetNode()->SetActive(showFPS);
    if (!showFPS) return;
    label->SetText(RateText(f_Fps));
    label->SetColor(RateColour(f_Fps));
}

void FPSWatcher::Update() {
    ++i_Frames;
    double now = RealTime();
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = float(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
    ShowRate();
}

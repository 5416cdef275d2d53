/*
 * Shows a full-screen overlay built from a JSON node description, counts down and reports a single
 * ending through its hooks. Show builds the nodes and wires the buttons; each frame Update asks
 * the script hook first and otherwise lets time run. Skip, Close, a scripted outcome and the
 * removal of the node all lead to the done hook, and `finished_` lets only the first of them
 * through.
 */
#include "standins/desktop_host/demo_ad_overlay.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"

namespace standins {
namespace {

// Built from the game's own panel and button templates, so the stand-in looks like the rest of
// the game. Plain English: it exists only on the desktop.
constexpr const char* kOverlayNodes = R"({
  "name": "DemoAd",
  "Canvas": {"overrideSorting": true, "sortingOrder": 31000},
  "children": [
    {"name": "dim", "rect": {"anchor": "stretch", "size": [0, 0]},
     "Image": {"sprite": "ui/dim", "type": "sliced", "color": "#000000C8"}},
    {"name": "panel", "use": "ui/panel", "rect": {"size": [900, 1240]},
     "edit": {"ribbon/title": {"TextLabel": {"text": "Demo ad"}}},
     "children": [
       {"name": "note", "use": "ui/label", "rect": {"anchor": "top", "pos": [0, -230], "size": [760, 160]},
        "TextLabel": {"text": "A stand-in for a real ad.\nAnything it pays is play money.",
                      "alignment": "middle-center", "wrap": true}},
       {"name": "art", "rect": {"pos": [0, 40], "size": [340, 340]},
        "Image": {"sprite": "ui/gift", "preserveAspect": true, "raycastTarget": false}},
       {"name": "countdown", "use": "ui/label", "rect": {"pos": [0, -220], "size": [760, 90]},
        "TextLabel": {"text": "", "alignment": "middle-center", "fontSize": 52, "bestFitMax": 52}},
       {"name": "skipBtn", "use": "ui/button_orange", "rect": {"anchor": "bottom", "pos": [0, 140], "size": [420, 136]},
        "edit": {"label": {"TextLabel": {"text": "Skip"}}}},
       {"name": "closeBtn", "use": "ui/button_green", "active": false,
        "rect": {"anchor": "bottom", "pos": [0, 140], "size": [420, 136]},
        "edit": {"label": {"TextLabel": {"text": "Close"}}}}
     ]}
  ]
})";

engine::Node* Build() {
    // Parsed on the first call and reused, since the description never changes.
    static const nlohmann::ordered_json description = nlohmann::ordered_json::parse(kOverlayNodes);
    engine::LoadContext context("standins/demo_ad");
    std::unique_ptr<engine::Node> node = engine::BuildNode(description, context);
    if (!node) return nullptr;
    context.SetRoot(node.get());
    context.RunDeferred();
    // Taken before the move, which leaves `node` empty.
    engine::Node* raw = node.get();
    engine::Engine::Current().Scenes().Active().AddRoot(std::move(node));
    return raw;
}

// A missing node gives null, so the overlay's code tests each part before using it.
template <class T>
T* Part(engine::Node* root, std::string_view path) {
    engine::Node* node = root->Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

DemoAdOverlay* DemoAdOverlay::Show(bool rewarded, Hooks hooks) {
    if (!engine::Engine::Exists()) return nullptr;
    engine::Node* root = Build();
    if (!root) return nullptr;
    engine::Engine::Current().Scenes().KeepAcrossLoads(root);
    auto* overlay = root->AddComponent<DemoAdOverlay>();
    overlay->hooks_ = std::move(hooks);
    overlay->rewarded_ = rewarded;
    overlay->countdown_ = Part<engine::TextLabel>(root, "panel/countdown");
    overlay->skipButton_ = Part<engine::Button>(root, "panel/skipBtn");
    overlay->closeButton_ = Part<engine::Button>(root, "panel/closeBtn");
    // The listeners hold a Ref and ask it at every tap, so a tap that comes after the overlay has
    // gone does nothing.
    engine::Ref<DemoAdOverlay> self = overlay;
    if (auto* skip = overlay->skipButton_.Get())
        skip->onClick.AddListener([self] {
            if (auto* ad = self.Get()) ad->Skip();
        });
    if (auto* close = overlay->closeButton_.Get())
        close->onClick.AddListener([self] {
            if (auto* ad = self.Get()) ad->Close();
        });
    // Fills the label at once, without waiting for the first Update: a rewarded ad opens with
    // "Reward in 5 s".
    overlay->ShowCountdown();
    return overlay;
}

void DemoAdOverlay::Skip() { Finish(AdOutcome::Skip); }

// The button is hidden until the countdown ends, but code can call this directly; the test keeps
// an early call from earning the reward.
void DemoAdOverlay::Close() {
    if (Watched()) Finish(AdOutcome::Reward);
}

void DemoAdOverlay::Update() {
    if (finished_) return;
    // Asked before the countdown test, so a script can still end an ad that is waiting for its
    // Close tap.
    if (hooks_.script) {
        if (std::optional<AdOutcome> scripted = hooks_.script()) {
            // Fail and NotReady describe an ad that was never shown. This one is already on
            // screen, so they end it as skipped.
            Finish(*scripted == AdOutcome::Reward ? AdOutcome::Reward : AdOutcome::Skip);
            return;
        }
    }
    // Once time is up the overlay just waits for a tap or a script.
    if (remaining_ <= 0) return;
    // Real time: a paused game does not hold the ad up.
    remaining_ -= engine::Engine::Current().GetTime().unscaledDeltaTime;
    ShowCountdown();
}

void DemoAdOverlay::ShowCountdown() {
    if (auto* label = countdown_.Get()) {
        if (Watched())
            label->SetText(rewarded_ ? "Reward earned: tap Close" : "Thanks for watching");
        else
            label->SetText(
                fmt::format("{} in {} s", rewarded_ ? "Reward" : "Closes", int(std::ceil(remaining_))));
    }
    // Both buttons sit in the same place, so one is hidden as the other appears.
    if (Watched()) {
        if (auto* skip = skipButton_.Get()) skip->GetNode()->SetActive(false);
        if (auto* close = closeButton_.Get()) close->GetNode()->SetActive(true);
    }
}

void DemoAdOverlay::Finish(AdOutcome outcome) {
    if (finished_) return;
    // Set before Destroy and the hook, so neither OnDestroy nor a call to Skip or Close from
    // inside the hook can report a second ending.
    finished_ = true;
    engine::Destroy(GetNode());
    if (hooks_.done) hooks_.done(outcome);
}

void DemoAdOverlay::OnDestroy() {
    // Taken away before it ended (the game is shutting down): the request still gets its one end.
    if (finished_) return;
    finished_ = true;
    // Fail even when the countdown had run out, because the reward depends on Close.
    if (hooks_.done) hooks_.done(AdOutcome::Fail);
}

}  // namespace standins

#include "game/gallery_demo.h"

#include <fmt/format.h>

#include <array>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace game {
namespace {
constexpr std::array<const char*, 10> kFruit = {"Strawberry", "Lemon",  "Kiwi",   "Blueberry", "Orange",
                                                "Grape",      "Cherry", "Banana", "Peach",     "Watermelon"};
}

void GalleryDemo::Describe(engine::TypeInfo<GalleryDemo>& type) {
    type.Field("counter", &GalleryDemo::counter)
        .Field("counterLabel", &GalleryDemo::counterLabel)
        .Field("list", &GalleryDemo::list)
        .Field("volume", &GalleryDemo::volume)
        .Field("volumeLabel", &GalleryDemo::volumeLabel)
        .Field("coins", &GalleryDemo::coins)
        .Field("sparkles", &GalleryDemo::sparkles);
}

void GalleryDemo::Start() {
    if (engine::Button* button = counter.Get()) button->onClick.AddListener([this] { OnCounted(); });
    if (engine::Slider* slider = volume.Get()) {
        slider->onValueChanged.AddListener([this](float value) {
            if (engine::TextLabel* label = volumeLabel.Get())
                label->SetText(fmt::format("{}%", static_cast<int>(value * 100 + 0.5f)));
        });
    }
    if (engine::RecyclingList* rows = list.Get()) {
        rows->SetFill([](engine::Node* cell, int index) {
            if (engine::Node* label = cell->Find("label"))
                if (auto* text = label->GetComponent<engine::TextLabel>())
                    text->SetText(
                        fmt::format("{}. {}", index + 1, kFruit[static_cast<size_t>(index) % kFruit.size()]));
        });
        rows->SetCount(40);
    }
    StartRoutine(KeepBouncing());
}

void GalleryDemo::OnCounted() {
    ++taps_;
    engine::Log::Info("Gallery: counted {} {}", taps_, taps_ == 1 ? "click" : "clicks");
    if (engine::TextLabel* label = counterLabel.Get())
        label->SetText(fmt::format("Tapped {} {}", taps_, taps_ == 1 ? "time" : "times"));
    if (engine::ParticleSystem* burst = sparkles.Get()) burst->Emit(12);
    // Every tap also throws the coins up, so a tap shows at once in the tray.
    if (engine::Node* tray = coins.Get())
        for (engine::Node* coin : tray->Children())
            if (auto* body = coin->GetComponent<engine::Rigidbody2D>())
                body->AddImpulse({engine::Engine::Current().Random().Range(-1.5f, 1.5f), 9.f});
}

engine::Routine GalleryDemo::KeepBouncing() {
    auto& random = engine::Engine::Current().Random();
    for (;;) {
        co_await engine::Seconds(random.Range(1.2f, 2.4f));
        engine::Node* tray = coins.Get();
        if (!tray || tray->ChildCount() == 0) continue;
        auto* body =
            tray->GetChild(static_cast<size_t>(random.Range(0, static_cast<int>(tray->ChildCount()))))
                ->GetComponent<engine::Rigidbody2D>();
        if (body) body->AddImpulse({random.Range(-2.f, 2.f), random.Range(6.f, 10.f)});
    }
}

}  // namespace game

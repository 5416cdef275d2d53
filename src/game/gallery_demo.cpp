#include "game/gallery_demo.h"

#include <fmt/format.h>

#include <array>

#include "app/easy_pool_mgr.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "ui_kit/tips/toast_tips.h"

namespace game {
namespace {
constexpr float kCoinGoal = 5000;
constexpr float kCoinsPerCollect = 250;
constexpr float kLifeSeconds = 30;
constexpr int kCoinsFlying = 8;

constexpr std::array<const char*, 10> kFruit = {"Strawberry", "Lemon",  "Kiwi",   "Blueberry", "Orange",
                                                "Grape",      "Cherry", "Banana", "Peach",     "Watermelon"};
}  // namespace

void GalleryDemo::Describe(engine::TypeInfo<GalleryDemo>& type) {
    type.Field("counter", &GalleryDemo::counter)
        .Field("counterLabel", &GalleryDemo::counterLabel)
        .Field("list", &GalleryDemo::list)
        .Field("volume", &GalleryDemo::volume)
        .Field("volumeLabel", &GalleryDemo::volumeLabel)
        .Field("coins", &GalleryDemo::coins)
        .Field("sparkles", &GalleryDemo::sparkles)
        .Field("offer", &GalleryDemo::offer)
        .Field("info", &GalleryDemo::info)
        .Field("popup", &GalleryDemo::popup)
        .Field("popupClose", &GalleryDemo::popupClose)
        .Field("tabs", &GalleryDemo::tabs)
        .Field("pages", &GalleryDemo::pages)
        .Field("coinText", &GalleryDemo::coinText)
        .Field("coinIcon", &GalleryDemo::coinIcon)
        .Field("goalBar", &GalleryDemo::goalBar)
        .Field("collect", &GalleryDemo::collect)
        .Field("popupOffer", &GalleryDemo::popupOffer)
        .Field("flyCoins", &GalleryDemo::flyCoins)
        .Field("countdown", &GalleryDemo::countdown)
        .Field("lifeBar", &GalleryDemo::lifeBar)
        .Field("restart", &GalleryDemo::restart)
        .Field("stars", &GalleryDemo::stars)
        .Field("starCount", &GalleryDemo::starCount)
        .Field("starsLess", &GalleryDemo::starsLess)
        .Field("starsMore", &GalleryDemo::starsMore)
        .Field("tipRoot", &GalleryDemo::tipRoot);
}

void GalleryDemo::Start() {
    // Tools that drive the window wait for this line: the gallery opens after the loading screen.
    engine::Log::Info("Gallery: open");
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
    BindPopup();
    StartRoutine(KeepBouncing());
}

void GalleryDemo::BindPopup() {
    if (engine::Button* button = info.Get()) button->onClick.AddListener([this] { OpenPopup(); });
    if (engine::Button* button = popupClose.Get())
        button->onClick.AddListener([this] {
            if (KluvUI::UIPopAnimate* window = popup.Get()) window->PopEnd();
        });
    for (engine::Button* button : {offer.Get(), popupOffer.Get()})
        if (button) button->onClick.AddListener([this] { Toast("Offer: 500 coins for 0.99!"); });
    if (engine::Button* button = collect.Get()) button->onClick.AddListener([this] { CollectCoins(); });
    if (engine::Button* button = restart.Get()) button->onClick.AddListener([this] { RestartCountdown(); });
    if (engine::Button* button = starsLess.Get())
        button->onClick.AddListener([this] { SetStars(stars ? stars->Index() - 1 : 0); });
    if (engine::Button* button = starsMore.Get())
        button->onClick.AddListener([this] { SetStars(stars ? stars->Index() + 1 : 0); });
    if (KluvUI::UIGroupTab* set = tabs.Get()) {
        set->onRefreshCell = [](engine::Node* tab, bool selected) {
            if (auto* image = tab->GetComponent<engine::UiImage>())
                image->SetSprite(selected ? "ui/tab_on" : "ui/tab_off");
        };
        set->onTabChange.AddListener([this](int index) {
            if (KluvUI::UISwitchChild* shown = pages.Get()) shown->SetIndex(index);
        });
    }
    if (KluvUI::UIFlyItem* fly = flyCoins.Get()) {
        // Each coin that lands knocks the icon; the last one lets the total roll up.
        fly->onActEnd = [this](engine::Node*) {
            if (KluvBehaviour::BhvShake* shake = coinIcon.Get()) shake->Shake(0.15f);
        };
        fly->onAllActEnd = [this](engine::Node*) {
            collecting_ = false;
            if (KluvUI::UIRollNumber* roll = coinText.Get()) roll->SetTargetValue(coinTotal_);
        };
    }
    if (KluvUI::UITextTimer* timer = countdown.Get())
        timer->finishEvents.AddListener([this] {
            Toast("A new life is ready!");
            RestartCountdown();
        });
    SetStars(stars ? stars->Index() : 3);
}

void GalleryDemo::OpenPopup() {
    KluvUI::UIPopAnimate* window = popup.Get();
    if (!window) return;
    window->GetNode()->SetActive(true);
    // The tab set draws itself as it starts; redraw now so it shows our tab look from the first frame.
    if (KluvUI::UIGroupTab* set = tabs.Get()) set->ForceToggle(set->curIndex);
    if (KluvUI::UITextTimer* timer = countdown.Get(); timer && timer->isPause) RestartCountdown();
    window->PopStart();
}

void GalleryDemo::CollectCoins() {
    KluvUI::UIFlyItem* fly = flyCoins.Get();
    if (!fly || collecting_) return;
    collecting_ = true;
    coinTotal_ += kCoinsPerCollect;
    if (coinTotal_ > kCoinGoal) coinTotal_ = kCoinsPerCollect;  // a full goal starts over
    fly->Emit(kCoinsFlying, 0.7f);
}

void GalleryDemo::SetStars(int count) {
    KluvUI::UISwitchChild* row = stars.Get();
    if (!row) return;
    row->SetIndex(count);
    if (engine::TextLabel* label = starCount.Get())
        label->SetText(fmt::format("{} / {}", row->Index(), row->GetMaxIndex()));
}

void GalleryDemo::RestartCountdown() {
    if (KluvUI::UITextTimer* timer = countdown.Get()) timer->StartTimer(kLifeSeconds);
}

void GalleryDemo::Toast(const std::string& text) {
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* root = tipRoot.Get();
    if (!pools || !root) return;
    engine::Node* node = pools->GetTarget(MsgTip::kPoolName);
    if (!node) return;
    node->SetParent(root, false);
    if (auto* tip = node->GetComponent<MsgTip>())
        tip->Msg(text);
    else
        pools->PutTarget(MsgTip::kPoolName, node);
}

void GalleryDemo::Update() {
    // The bars follow their widgets every frame: the goal bar the rolling total, the life bar the
    // countdown.
    if (KluvUI::UISlicedProgressBar* bar = goalBar.Get())
        if (KluvUI::UIRollNumber* roll = coinText.Get()) bar->SetProgress(roll->value / kCoinGoal);
    if (KluvUI::UISlicedProgressBar* bar = lifeBar.Get())
        if (KluvUI::UITextTimer* timer = countdown.Get()) bar->SetProgress(timer->getPercentage());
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

/*
 * Wires the gallery's widgets together once, then leaves the work to their callbacks and a
 * per-frame update. Collecting coins is a small state machine held in collecting_ and coinTotal_:
 * a press advances the total, the coins fly, and the end of the flight hands the total to the
 * rolling number. The gallery's own sample windows share one path: the body is looked up, PopIn
 * swaps the menu for the window, and the sample data goes in afterwards. Widget references are
 * checked before use, so a missing one switches off just its own part.
 */
#include "game/gallery_demo.h"

#include <fmt/format.h>

#include <array>

#include "app/easy_pool_mgr.h"
#include "app/ui_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "rewards/country_item.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "rewards/ui_withdraw_cash_root.h"
#include "rewards/uisdk_pop_box_ad.h"
#include "ui_kit/tips/toast_tips.h"
#include "utils/i18n/i18n.h"

namespace game {
namespace {
constexpr float kCoinGoal = 5000;
constexpr float kCoinsPerCollect = 250;
constexpr float kLifeSeconds = 30;
constexpr int kCoinsFlying = 8;

// Sample data for the windows menu: play money of a made-up provider in a country whose flag the
// older row knows.
constexpr const char* kSampleCurrency = "BRP";
// The two balances agree with the options in OpenCashRootOld at 10,000 coins to one unit of money:
// 128600 / 10000 = 12.86. Change them together.
constexpr float kSampleCoins = 128600;
constexpr float kSampleMoney = 12.86f;
constexpr int kSampleLevel = 28;
constexpr std::array<const char*, 3> kSampleProviders = {"Berry Pay", "Jam Wallet", "Peach Bank"};

// The commission alone decides three fields. With 2000 the switch is 1, the coin fee 2000 and the
// money fee 0.05; with 0 all three are zero.
PaymentProviderItem SampleOption(int id, float amount, int coin, int remain, int all, int commission) {
    PaymentProviderItem item;
    item.id = id;
    item.amount = amount;
    item.coin = coin;
    item.currencyCode = kSampleCurrency;
    item.remainTimes = remain;
    item.allTimes = all;
    item.commissionSwitch = commission > 0 ? 1 : 0;
    item.commissionCoin = commission;
    item.commissionAmount = commission > 0 ? 0.05f : 0;
    item.type = 1;
    return item;
}

// Gives null when the root is null, the path leads nowhere or the node lacks the component, so
// callers can pass an unset window and test just the result.
template <class T>
T* FindIn(engine::Node* root, std::string_view path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

// The forced zero comes first, so the number rolls up again each time a window is opened instead
// of resting on the target left from the last time.
void RollFromZero(KluvUI::UIRollNumber* roll, float target) {
    if (!roll) return;
    roll->ForceSetValue(0);
    roll->SetTargetValue(target);
}

constexpr std::array<const char*, 10> kFruit = {"Strawberry", "Lemon",  "Kiwi",   "Blueberry", "Orange",
                                                "Grape",      "Cherry", "Banana", "Peach",     "Watermelon"};
}  // namespace

// Each string is the name its member is registered under. Renaming one also changes what has to be
// used wherever the member is referred to by name.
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
        .Field("tipRoot", &GalleryDemo::tipRoot)
        .Field("windows", &GalleryDemo::windows)
        .Field("windowsMenu", &GalleryDemo::windowsMenu)
        .Field("cashRoot", &GalleryDemo::cashRoot)
        .Field("cashRootOld", &GalleryDemo::cashRootOld)
        .Field("countryRow", &GalleryDemo::countryRow)
        .Field("tools", &GalleryDemo::tools)
        .Field("toolsMenu", &GalleryDemo::toolsMenu)
        .Field("pageRoot", &GalleryDemo::pageRoot)
        .Method("ReceiveMessage", &GalleryDemo::ReceiveMessage)
        .Method("ReceiveMessageRefreshList", &GalleryDemo::ReceiveMessageRefreshList);
}

// Adds listeners without removing earlier ones, so it must run once per instance; a second run
// would make every press act twice.
void GalleryDemo::Start() {
    // Tools that drive the window wait for this line: the gallery opens after the loading screen.
    engine::Log::Info("Gallery: open");
    if (engine::Button* button = counter.Get()) button->onClick.AddListener([this] { OnCounted(); });
    if (engine::Slider* slider = volume.Get()) {
        // Adding 0.5 before the cast rounds a positive value to the nearest percent: 0.256 becomes
        // 26.1 and shows as 26%.
        slider->onValueChanged.AddListener([this](float value) {
            if (engine::TextLabel* label = volumeLabel.Get())
                label->SetText(fmt::format("{}%", static_cast<int>(value * 100 + 0.5f)));
        });
    }
    if (engine::RecyclingList* rows = list.Get()) {
        // A cell can be handed out again for another index, so the fill must rewrite everything
        // that depends on the row. The names repeat after ten: index 10 shows "11. Strawberry".
        rows->SetFill([](engine::Node* cell, int index) {
            if (engine::Node* label = cell->Find("label"))
                if (auto* text = label->GetComponent<engine::TextLabel>())
                    text->SetText(
                        fmt::format("{}. {}", index + 1, kFruit[static_cast<size_t>(index) % kFruit.size()]));
        });
        rows->SetCount(40);
    }
    BindPopup();
    BindWindows();
    BindTools();
    StartRoutine(KeepBouncing());
}

// The listeners look their widgets up again when they fire instead of holding the pointers found
// here. They do capture this, so the gallery has to outlive the presses and callbacks.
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
    // The index is read at the time of the press. The 0 for a missing row has no effect, because
    // SetStars returns early in that case.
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
    // The flight's end is what clears collecting_. Without that callback the collect button would
    // work once and then ignore every press.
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
    // Restarting from the finish event makes the countdown an endless cycle of 30 seconds with a
    // toast at the end of each.
    if (KluvUI::UITextTimer* timer = countdown.Get())
        timer->finishEvents.AddListener([this] {
            Toast("A new life is ready!");
            RestartCountdown();
        });
    // Sets the row to the index it already has, purely to fill in the count label before the first
    // press.
    SetStars(stars ? stars->Index() : 3);
}

// The window's node is activated before the tabs are redrawn and the pop-in begins. The order
// matters to whoever adds a step: anything that needs live widgets belongs after SetActive.
void GalleryDemo::OpenPopup() {
    KluvUI::UIPopAnimate* window = popup.Get();
    if (!window) return;
    window->GetNode()->SetActive(true);
    // The tab set draws itself as it starts; redraw now so it shows our tab look from the first frame.
    if (KluvUI::UIGroupTab* set = tabs.Get()) set->ForceToggle(set->curIndex);
    // Only a paused timer is started afresh; one that is running keeps its remaining time when the
    // window is opened again.
    if (KluvUI::UITextTimer* timer = countdown.Get(); timer && timer->isPause) RestartCountdown();
    window->PopStart();
}

// A press during a flight is ignored, so coinTotal_ cannot move on before the roll has been given
// it. The total changes here, but the label and the goal bar wait for onAllActEnd.
void GalleryDemo::CollectCoins() {
    KluvUI::UIFlyItem* fly = flyCoins.Get();
    if (!fly || collecting_) return;
    collecting_ = true;
    coinTotal_ += kCoinsPerCollect;
    // The comparison is strict, so the goal itself can be reached: 4750 goes to 5000 and fills the
    // bar, and the next press makes 5250, which becomes 250.
    if (coinTotal_ > kCoinGoal) coinTotal_ = kCoinsPerCollect;  // a full goal starts over
    fly->Emit(kCoinsFlying, 0.7f);
}

// The label reads the index back from the row instead of printing count, so it shows what the row
// settled on even when the buttons ask for one step past an end.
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

// Borrows a node from the pool and shows nothing if the pool, the root or a node is unavailable. A
// node without a MsgTip goes straight back, as it has no tip to run and would otherwise be left
// under the root.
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

void GalleryDemo::BindWindows() {
    if (engine::Button* button = windows.Get())
        button->onClick.AddListener([this] {
            KluvUI::UIPopAnimate* menu = windowsMenu.Get();
            if (!menu) return;
            menu->GetNode()->SetActive(true);
            menu->PopStart();
        });
    // With no menu this stays null, and the FindIn calls below then find no buttons to bind.
    engine::Node* menu = windowsMenu ? windowsMenu->GetNode() : nullptr;
    if (auto* close = FindIn<engine::Button>(menu, "window/close"))
        close->onClick.AddListener([this] {
            if (KluvUI::UIPopAnimate* shown = windowsMenu.Get()) shown->PopEnd();
        });
    // Pairs each menu button with the method it calls. The table is local, so the listeners copy
    // the member pointer; capturing it by reference would leave it dangling once this method
    // returns. A new entry also needs the array size raised.
    const std::array<std::pair<const char*, void (GalleryDemo::*)()>, 4> entries = {{
        {"window/boxAd", &GalleryDemo::OpenBoxAd},
        {"window/cashRoot", &GalleryDemo::OpenCashRoot},
        {"window/cashRootOld", &GalleryDemo::OpenCashRootOld},
        {"window/countryRow", &GalleryDemo::OpenCountryRow},
    }};
    for (const auto& [path, open] : entries)
        if (auto* button = FindIn<engine::Button>(menu, path))
            button->onClick.AddListener([this, open] { (this->*open)(); });
    for (engine::Node* window : {cashRoot.Get(), cashRootOld.Get(), countryRow.Get()}) {
        auto* close = FindIn<engine::Button>(window, "window/close");
        if (!close) continue;
        // Captured as a reference and resolved again at the press, so the listener does not depend
        // on a raw pointer to the window.
        engine::Ref<engine::Node> shown(window);
        close->onClick.AddListener([shown] {
            if (engine::Node* node = shown.Get())
                if (auto* pop = node->GetComponent<KluvUI::UIPopAnimate>()) pop->PopEnd();
        });
    }
}

// Closes the menu even when window is null, which OpenBoxAd uses because its window comes from the
// window manager. An inactive menu is left alone, so PopEnd is not run on one that is not showing.
void GalleryDemo::PopIn(engine::Node* window) {
    if (KluvUI::UIPopAnimate* menu = windowsMenu.Get(); menu && menu->GetNode()->ActiveSelf()) menu->PopEnd();
    if (!window) return;
    window->SetActive(true);
    window->SetAsLastSibling();
    if (auto* pop = window->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
}

void GalleryDemo::OpenBoxAd() {
    PopIn(nullptr);
    UIManager* manager = UIManager::Instance();
    if (UISDKPopBoxAd* offer = manager ? manager->OpenWindow<UISDKPopBoxAd>(true) : nullptr) offer->Open();
}

// The body is looked up before PopIn, so a window without one leaves the menu open and nothing
// half shown.
void GalleryDemo::OpenCashRoot() {
    engine::Node* window = cashRoot.Get();
    auto* body = window ? window->GetComponentInChildren<UIWithdrawCashRoot>(true) : nullptr;
    if (!body) return;
    PopIn(window);
    RollFromZero(body->rnBalanceCoin.Get(), kSampleCoins);
    RollFromZero(body->rnBalanceMoney.Get(), kSampleMoney);
    if (engine::TextLabel* money = body->txtMoney.Get())
        money->SetText(fmt::format("{:.2f} {}", kSampleMoney, kSampleCurrency));
    // The sample level sits between two of the body's level limits; the bar shows how far.
    const std::vector<int>& levels = body->roleLvLimit;
    // Finds the first limit above the sample level, which needs the limits in ascending order.
    // With limits 10, 20 and 30, level 28 stops at next = 2.
    size_t next = 0;
    while (next < levels.size() && levels[next] <= kSampleLevel) ++next;
    if (engine::TextLabel* level = body->txtLevel.Get())
        level->SetText(KluvUtils::I18n::I18N::I().GetValue("level_key", {std::to_string(kSampleLevel)}, {}));
    // Uses the same index as the level limits, so the two lists must line up; past the end of the
    // rates it shows 100%.
    if (engine::TextLabel* rate = body->txtRate.Get())
        rate->SetText(fmt::format("{}%", next < body->rateLimit.size() ? body->rateLimit[next] : 100));
    float progress = 1;
    // Both neighbours must exist before they are read. With limits 20 and 30 around level 28 the
    // bar stands at (28 - 20) / (30 - 20) = 0.8. The divisor cannot be zero, since the lower limit
    // is at most the level and the upper one is above it.
    if (next > 0 && next < levels.size())
        progress = static_cast<float>(kSampleLevel - levels[next - 1]) /
                   static_cast<float>(levels[next] - levels[next - 1]);
    if (engine::Node* bar = body->bar.Get())
        if (auto* fill = bar->GetComponentInChildren<KluvUI::UISlicedProgressBar>(true))
            fill->SetProgress(progress);
}

void GalleryDemo::OpenCashRootOld() {
    engine::Node* window = cashRootOld.Get();
    auto* body = window ? window->GetComponentInChildren<UIWithdrawCashRootOld>(true) : nullptr;
    if (!body) return;
    PopIn(window);
    body->Open(true);
    // Open keeps both areas hidden until data is there; the gallery's sample data is there at once.
    RollFromZero(body->rnBalanceCoin.Get(), kSampleCoins);
    RollFromZero(body->rnBalanceMoney.Get(), kSampleMoney);
    engine::Node* content = body->goContent.Get();
    engine::Node* pattern = body->goItem.Get();
    engine::Node* grid = content ? content->Find("options/grid") : nullptr;
    if (grid && pattern) {
        PaymentProviders provider;
        provider.name = kSampleProviders[0];
        provider.logoUrl.clear();
        // The arguments are id, amount, coins, times left, times in all and commission. The third
        // option is 10 for 100000 coins, with 3 of 5 uses left and a fee of 2000; the second has
        // none left.
        provider.items = {SampleOption(1, 1, 10000, 1, 1, 0),      SampleOption(2, 5, 50000, 0, 1, 0),
                          SampleOption(3, 10, 100000, 3, 5, 2000), SampleOption(4, 20, 200000, 5, 5, 0),
                          SampleOption(5, 50, 500000, 1, 2, 0),    SampleOption(6, 100, 1000000, 2, 2, 5000)};
        // Makes only the cells that are lacking, so opening the window again reuses the earlier
        // clones. The loop ends because each clone becomes a child of the grid.
        while (grid->ChildCount() < provider.items.size()) {
            engine::Node* made = engine::Clone(pattern, grid);
            made->SetLocalScale({1.f, 1.f, 1.f});
        }
        // Cells beyond the six options are hidden, not destroyed, and the used ones are activated
        // before they are filled.
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            engine::Node* cell = grid->GetChild(i);
            const bool used = i < provider.items.size();
            cell->SetActive(used);
            if (!used) continue;
            if (auto* option = cell->GetComponent<UIWithdrawCashItem>())
                option->Init(provider, provider.items[i]);
        }
    }
    // The areas are shown last, after the cells have their data.
    if (engine::Node* balance = body->goBalanceRoot.Get()) balance->SetActive(true);
    if (content) content->SetActive(true);
}

// Runs in full on every opening, so the "picked" line goes back to its prompt and drops the answer
// from the last visit.
void GalleryDemo::OpenCountryRow() {
    engine::Node* window = countryRow.Get();
    auto* row = window ? window->GetComponentInChildren<CountryItem>(true) : nullptr;
    if (!row) return;
    PopIn(window);
    std::vector<PaymentProviders> providers;
    for (size_t i = 0; i < kSampleProviders.size(); ++i) {
        PaymentProviders provider;
        // Ids count from 1 while the array counts from 0, so "Jam Wallet" at index 1 has id 2.
        provider.id = static_cast<int32_t>(i + 1);
        provider.name = kSampleProviders[i];
        provider.logoUrl.clear();  // no address: the tabs show their names only
        providers.push_back(std::move(provider));
    }
    ChangeCountryData country;
    country.countryCode = "BR";
    country.countryName = "Berryland";
    row->Init(providers, country);
    if (auto* picked = FindIn<engine::TextLabel>(window, "window/picked"))
        picked->SetText("Tap the row or a tab");
}

void GalleryDemo::ReceiveMessage(std::string countryCode) {
    if (auto* picked = FindIn<engine::TextLabel>(countryRow.Get(), "window/picked"))
        picked->SetText(fmt::format("Row picked: {}", countryCode));
}

// The index counts from 0: 0 gives "Tab 1: Berry Pay" and 3 gives "Tab 4: ?". The sign is tested
// before the cast, which would turn a negative index into a huge one.
void GalleryDemo::ReceiveMessageRefreshList(int index) {
    const bool known = index >= 0 && static_cast<size_t>(index) < kSampleProviders.size();
    if (auto* picked = FindIn<engine::TextLabel>(countryRow.Get(), "window/picked"))
        picked->SetText(
            fmt::format("Tab {}: {}", index + 1, known ? kSampleProviders[static_cast<size_t>(index)] : "?"));
}

// The goal bar reads the number on display, not coinTotal_, so it moves with the roll: 1250 on
// display gives 1250 / 5000 = 0.25.
void GalleryDemo::Update() {
    // The bars follow their widgets every frame: the goal bar the rolling total, the life bar the
    // countdown.
    if (KluvUI::UISlicedProgressBar* bar = goalBar.Get())
        if (KluvUI::UIRollNumber* roll = coinText.Get()) bar->SetProgress(roll->value / kCoinGoal);
    if (KluvUI::UISlicedProgressBar* bar = lifeBar.Get())
        if (KluvUI::UITextTimer* timer = countdown.Get()) bar->SetProgress(timer->getPercentage());
}

// Counts first, so the log line and the label agree on the new number and on singular or plural:
// "1 click" beside "Tapped 1 time".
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

// The wait stands at the top of the loop, so the continue for an empty tray still pauses. Moved
// below that check, an empty tray would spin without ever giving the frame back.
engine::Routine GalleryDemo::KeepBouncing() {
    // This reference is held across every wait, so the engine must outlive the routine.
    auto& random = engine::Engine::Current().Random();
    for (;;) {
        co_await engine::Seconds(random.Range(1.2f, 2.4f));
        // Looked up again after each wait, because the tray and its children may have changed
        // meanwhile.
        engine::Node* tray = coins.Get();
        if (!tray || tray->ChildCount() == 0) continue;
        auto* body =
            tray->GetChild(static_cast<size_t>(random.Range(0, static_cast<int>(tray->ChildCount()))))
                ->GetComponent<engine::Rigidbody2D>();
        if (body) body->AddImpulse({random.Range(-2.f, 2.f), random.Range(6.f, 10.f)});
    }
}

}  // namespace game

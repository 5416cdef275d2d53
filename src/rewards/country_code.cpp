/*
 * Shows a payment provider's logo and name on a tab and reports taps upwards with the provider's
 * index. Init fills the tab; RefreshIcon takes the logo from the country's list in OSGameManager
 * or starts a load that ends in ShowLoaded. Tabs are reused, so generation_ ties each load to the
 * provider that asked for it. LoadLoadCountryIcon is a separate download path with its own list of
 * logos.
 */
#include "rewards/country_code.h"

#include <any>
#include <memory>
#include <utility>

#include "backend/logged_address.h"
#include "backend/os_game_manager.h"
#include "engine/net/web_system.h"
#include "engine/platform/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "utils/events/global_event.h"

namespace {

// OnEnable and OnDisable must use the same name, or the listener would stay registered.
constexpr const char* kLogoEvent = "LoadLoadCountryIcon";
// A provider name longer than this is cut; the label also shrinks its type to fit.
constexpr int kNameLimit = 40;
// The logo well of the tab template.
constexpr glm::vec2 kLogoBox{54.f, 54.f};

}  // namespace

void CountryCode::Describe(engine::TypeInfo<CountryCode>& type) {
    type.Field("icon", &CountryCode::icon)
        .Field("countryTxt", &CountryCode::countryTxt)
        .Field("index", &CountryCode::index)
        .Method("OnButtonClick", &CountryCode::OnButtonClick)
        .Method("RefresSprite", &CountryCode::RefresSprite);
}

void CountryCode::OnEnable() {
    KluvEvents::GlobalEvent::AddListener(kLogoEvent, this, &CountryCode::RefresSprite);
}

void CountryCode::OnDisable() {
    KluvEvents::GlobalEvent::RemoveListener(kLogoEvent, this, &CountryCode::RefresSprite);
}

void CountryCode::Init(std::string countryCode, std::string name, std::string logoUrl, int providerIndex) {
    RefreshIcon(logoUrl, countryCode);
    if (countryTxt) {
        // Names come from the server: markup in them is shown as it stands.
        countryTxt->SetRichText(false);
        countryTxt->SetText(cash_cells::FitName(name, kNameLimit));
    }
    index = providerIndex;
}

void CountryCode::RefreshIcon(const std::string& logoUrl, const std::string& countryCode) {
    // Raised before the cache lookup, so a logo found there also cancels a load still under way.
    // If provider A loads as 1 and the tab then turns to B as 2, A's late answer carries 1 and is
    // dropped.
    const int generation = ++generation_;
    OSGameManager* manager = OSGameManager::I();
    const SpriteData* country = nullptr;
    if (manager)
        if (auto found = manager->spList.find(countryCode); found != manager->spList.end())
            country = &found->second;
    // Each tab shows the logo of its own provider; the country's list holds the logos of all its
    // providers, each under the address it came from.
    if (const engine::Sprite* held = country ? country->FindLogo(logoUrl) : nullptr) {
        cash_cells::ShowSprite(icon.Get(), held, kLogoBox);
        return;
    }
    // Not held yet: nothing shows until this provider's own logo has come.
    cash_cells::ShowSprite(icon.Get(), nullptr);
    if (!manager || logoUrl.empty()) return;
    // The load can outlast the tab, so the callback holds a Ref and checks it instead of capturing
    // `this`.
    engine::Ref<CountryCode> self(this);
    manager
        ->StartLoadCountryIconPay(logoUrl, countryCode,
                                  [self, generation](bool ok, const engine::Sprite* sprite) {
                                      if (CountryCode* tab = self.Get())
                                          tab->ShowLoaded(generation, ok ? sprite : nullptr);
                                  })
        .Forget("provider logo");
}

void CountryCode::ShowLoaded(int generation, const engine::Sprite* sprite) {
    // A failed load arrives as a null sprite and leaves the tab without a logo, but only if it
    // belongs to the current provider.
    if (generation != generation_) return;
    cash_cells::ShowSprite(icon.Get(), sprite, kLogoBox);
}

// The index travels as an int inside std::any, so the receiver has to cast to exactly that type.
void CountryCode::OnButtonClick() { GetNode()->SendMessageUpwards(kRefreshListMessage, std::any(index)); }

// The address is taken by value because the coroutine still needs it after the wait, when a
// caller's string may be gone.
engine::Task<> CountryCode::LoadLoadCountryIcon(std::string url) {
    engine::Log::Info("wechat url  {}", LoggedAddress(url));
    engine::WebSystem* web = engine::WebSystem::Current();
    if (!cash_cells::IsWebAddress(url) || !web) {
        engine::Log::Error("logo address refused: {}", LoggedAddress(url));
        co_return;
    }
    engine::WebRequest request;
    request.url = url;
    request.timeoutSeconds = 15;
    engine::WebResponse response = co_await web->Fetch(std::move(request));
    if (!response.ok()) {
        // An empty error text means that the server answered with a failing status, so the status
        // is logged instead.
        engine::Log::Error(
            "{}", response.error.empty() ? "status " + std::to_string(response.status) : response.error);
        co_return;
    }
    std::string why;
    std::optional<engine::Image> picture =
        engine::DecodeImage(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size(),
                            LoggedAddress(url), &why);
    if (!picture) {
        engine::Log::Error("{}", why);
        co_return;
    }
    engine::Sprite sprite = engine::Sprite::FromTexture(engine::Texture::FromImage(*picture, {}, &why), url);
    sprite.size = {float(picture->width), float(picture->height)};
    sprite.pivot = {0.5f, 0.5f};
    // Shown before the list is updated, since push_back moves the sprite away.
    cash_cells::ShowSprite(icon.Get(), &sprite, kLogoBox);
    if (OSGameManager* manager = OSGameManager::I()) {
        auto& held = manager->CacheCountryTexture;
        bool known = false;
        // A logo whose name is already in the list is not added twice, though it is still shown.
        for (const engine::Sprite& logo : held) known = known || logo.name == sprite.name;
        if (!known) held.push_back(std::move(sprite));
    }
}

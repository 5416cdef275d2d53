// Flags, payment logos and product icons the backend names by address. Every load fetches the
// picture afresh (the icon cache may answer from its file) and calls back; the in-memory maps keep
// the latest for the screens to look into first.
#include <fmt/format.h>

#include <system_error>

#include "backend/logged_address.h"
#include "backend/os_game_manager.h"
#include "backend/remote_icon_cache.h"
#include "engine/async/waits.h"
#include "engine/platform/log.h"
#include "engine/render/texture.h"

std::filesystem::path OSGameManager::IconFolder() const {
    if (!iconFolder.empty()) return iconFolder;
    if (!sharedIconFolder.empty()) return sharedIconFolder;
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path(".") : temp) / "tasty-jumble-icons";
}

engine::Task<std::optional<engine::Sprite>> OSGameManager::DownloadSprite(std::string url, std::string name,
                                                                          IconCallback action) {
    RemoteIconCache cache(IconFolder());
    RemoteIcon icon = co_await cache.Load(url);
    if (!icon.ok()) {
        // The cache has logged the reason at error level.
        if (action) action(false, nullptr);
        co_return std::nullopt;
    }
    std::string why;
    std::shared_ptr<engine::Texture> texture = engine::Texture::FromImage(*icon.image, {}, &why);
    // With no screen to draw on (a test, a headless run) the sprite keeps its size alone.
    if (!texture) engine::Log::Info("icon {} has no texture: {}", LoggedAddress(url), why);
    engine::Sprite sprite = engine::Sprite::FromTexture(std::move(texture), std::move(name));
    sprite.size = {float(icon.image->width), float(icon.image->height)};
    sprite.pivot = {0.5f, 0.5f};
    co_return sprite;
}

engine::Task<void> OSGameManager::StartLoadCountryIconPay(std::string iconURL, std::string countryCode,
                                                          IconCallback action) {
    co_await LoadCountryIconPay(std::move(iconURL), std::move(countryCode), std::move(action));
}

engine::Task<void> OSGameManager::StartLoadCountryIcon(std::string iconURL, std::string countryCode,
                                                       IconCallback action) {
    co_await LoadLoadCountryIcon(std::move(iconURL), std::move(countryCode), std::move(action));
}

engine::Task<void> OSGameManager::StartLoadProductIcon(std::string iconURL, std::string productCode,
                                                       IconCallback action) {
    co_await LoadLoadProductIcon(std::move(iconURL), std::move(productCode), std::move(action));
}

engine::Task<void> OSGameManager::LoadCountryIconPay(std::string url, std::string countryCode,
                                                     IconCallback action) {
    if (auto held = spList.find(countryCode); held != spList.end() && held->second.FindLogo(url))
        co_await engine::NextFrame();
    engine::Log::Info("wechat url  {}", LoggedAddress(url));
    // A logo is known by the address it came from.
    std::optional<engine::Sprite> logo = co_await DownloadSprite(url, url, action);
    if (!logo) co_return;
    if (action) action(true, &*logo);
    auto held = spList.find(countryCode);
    if (held == spList.end()) {
        SpriteData country;
        country.spritePay.push_back(*logo);
        spList.emplace(countryCode, std::move(country));
    } else {
        held->second.AddLogo(*logo);
    }
}

engine::Task<void> OSGameManager::LoadLoadCountryIcon(std::string url, std::string countryCode,
                                                      IconCallback action) {
    if (spList.contains(countryCode)) co_await engine::NextFrame();
    engine::Log::Info("Switchicon url  {}", LoggedAddress(url));
    std::optional<engine::Sprite> flag = co_await DownloadSprite(url, {}, action);
    if (!flag) co_return;
    if (action) action(true, &*flag);
    // A country first met through a logo has no flag yet; its logos stay.
    spList[countryCode].sprite = *flag;
}

engine::Task<void> OSGameManager::LoadLoadProductIcon(std::string url, std::string productCode,
                                                      IconCallback action) {
    if (proList.contains(productCode)) co_await engine::NextFrame();
    engine::Log::Info("product url  {}", LoggedAddress(url));
    std::optional<engine::Sprite> icon = co_await DownloadSprite(url, {}, action);
    if (!icon) co_return;
    // Here the map holds the icon before the caller hears of it.
    proList[productCode] = *icon;
    if (action) action(true, &proList[productCode]);
}

/*
 * Fills one product cell from a backend record and turns the record's download link into a page
 * that may be opened. Init stores the record and writes the texts, while the picture comes
 * separately: OnRefreshProductIcon makes RefreshIcon look it up in the game manager's proList. A
 * cell hears that event only while enabled, so whoever builds cells has to activate and fill them
 * before sending it. A click goes through DownloadPage, which yields an address or nothing.
 */
#include "rewards/uisdk_cell_referral_bar.h"

#include <filesystem>
#include <system_error>

#include "backend/logged_address.h"
#include "backend/os_game_manager.h"
#include "backend/remote_icon_cache.h"
#include "backend/sdk_game_ad.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/render/texture.h"
#include "rewards/ui_pop_score.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/string_tool.h"

namespace {

constexpr std::string_view kStorePrefix = "market://details?id=";

// A package id as stores write it: letters, digits, dots and underscores.
bool IsPackageId(std::string_view id) {
    // The id is later joined to a query string unescaped, so this check is what keeps characters
    // such as "&", "#" and spaces out of the address.
    if (id.empty() || id.size() > 255) return false;
    for (const char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

std::optional<std::string> DownloadPage(std::string_view url) {
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) {
        if (engine::IsOpenableAddress(url)) return std::string(url);
        return std::nullopt;
    }
    // A store link names only the package; here it opens as the store's web page.
    if (url.rfind(kStorePrefix, 0) == 0) {
        const std::string_view id = url.substr(kStorePrefix.size());
        if (IsPackageId(id)) return UIPopScore::StoreAddress() + "?id=" + std::string(id);
    }
    return std::nullopt;
}

void UISDKCellReferralBar::Describe(engine::TypeInfo<UISDKCellReferralBar>& type) {
    type.Field("name", &UISDKCellReferralBar::name)
        .Field("description", &UISDKCellReferralBar::description)
        .Field("icon", &UISDKCellReferralBar::icon)
        .Method("OnButtonClick", &UISDKCellReferralBar::OnButtonClick);
}

// Enabling does not look the picture up by itself; the cell waits for the next event.
void UISDKCellReferralBar::OnEnable() {
    KluvEvents::GlobalEvent::AddListener(KluvEvents::OSEvents::OnRefreshProductIcon, this,
                                         &UISDKCellReferralBar::RefreshIcon);
}

void UISDKCellReferralBar::OnDisable() {
    KluvEvents::GlobalEvent::RemoveListener(KluvEvents::OSEvents::OnRefreshProductIcon, this,
                                            &UISDKCellReferralBar::RefreshIcon);
}

// Init comes before the activation, so a hidden bar already has its texts when it appears.
void UISDKCellReferralBar::Feature(UISDKCellReferralBar* bar, const ProductReferralData* product) {
    if (!bar) return;
    if (product) bar->Init(*product);
    const bool has = bar->productReferralData.has_value();
    if (bar->GetNode()->ActiveSelf() != has) bar->GetNode()->SetActive(has);
}

void UISDKCellReferralBar::Init(const ProductReferralData& product) {
    // The record keeps the full title, which RefreshIcon needs as its key; only the label texts
    // are cut.
    productReferralData = product;
    // Backend texts, cut to what the cell can show.
    if (engine::TextLabel* label = name.Get())
        label->SetText(KluvUtils::StringTool::CapLength(product.title, 40));
    if (engine::TextLabel* label = description.Get())
        label->SetText(KluvUtils::StringTool::CapLength(product.desc, 120));
}

void UISDKCellReferralBar::RefreshIcon() {
    OSGameManager* manager = OSGameManager::I();
    engine::UiImage* image = icon.Get();
    if (!productReferralData || !manager || !image) return;
    auto held = manager->proList.find(productReferralData->title);
    if (held == manager->proList.end()) return;  // the template's picture stays
    // The image gets its own copy of the sprite, independent of the entry in proList.
    image->SetSprite(std::make_shared<const engine::Sprite>(held->second));
}

void UISDKCellReferralBar::OnButtonClick() {
    if (!productReferralData) return;
    const std::optional<std::string> page = DownloadPage(productReferralData->downloadUrl);
    if (!page) {
        engine::Log::Warn("the product's download address is neither a web nor a store address; not opened");
        return;
    }
    engine::OpenAddress(*page);
}

// A reward leads to the ordinary click, so the same address check applies; an ad without a reward
// opens nothing.
engine::Task<void> UISDKCellReferralBar::WatchAd() {
    const bool rewarded = co_await SDKGameAd::ShowAd(true, false);
    if (rewarded) OnButtonClick();
}

// `url` is taken by value because the coroutine still uses it after its caller has moved on. The
// second argument is ignored.
engine::Task<void> UISDKCellReferralBar::LoadLoadCountryIcon(
    std::string url, std::string, std::function<void(bool, std::shared_ptr<const engine::Sprite>)> callback) {
    engine::Log::Info("Switchicon url  {}", LoggedAddress(url));
    std::filesystem::path folder = OSGameManager::sharedIconFolder;
    if (folder.empty()) {
        // With an error code the call returns an empty path instead of throwing, and the folder is
        // then relative to the working directory.
        std::error_code ec;
        folder = std::filesystem::temp_directory_path(ec) / "tasty-jumble-icons";
    }
    // The cache downloads web addresses only and keeps what it got for the next run.
    const RemoteIcon picture = co_await RemoteIconCache(folder).Load(url);
    if (!picture.ok()) {
        engine::Log::Error("{}", picture.error);
        // A failed load reports false with no sprite and leaves the icon as it was.
        if (callback) callback(false, nullptr);
        co_return;
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::FromImage(*picture.image, {}, nullptr);
    engine::Sprite sprite = engine::Sprite::FromTexture(std::move(texture));
    // One unit per pixel: a 128 by 64 picture gives a 128 by 64 sprite, pivoted at its centre.
    sprite.size = {float(picture.image->width), float(picture.image->height)};
    sprite.pivot = {0.5f, 0.5f};
    auto shared = std::make_shared<const engine::Sprite>(std::move(sprite));
    // The callback runs before the icon changes, and it runs even when the cell has no icon; both
    // share one sprite.
    if (callback) callback(true, shared);
    if (engine::UiImage* image = icon.Get()) image->SetSprite(shared);
}

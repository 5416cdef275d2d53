#pragma once
// One product of the referral lists: its name, a line about it, its icon and a download button.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/records/product_referral_records.h"
#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

class UISDKCellReferralBar : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKCellReferralBar";

    engine::Ref<engine::TextLabel> name;
    engine::Ref<engine::TextLabel> description;
    engine::Ref<engine::UiImage> icon;
    std::optional<ProductReferralData> productReferralData;

    static void Describe(engine::TypeInfo<UISDKCellReferralBar>& type);

    void Init(const ProductReferralData& product);
    /// A featured cell shows `product` (null keeps the one it has) and is shown only while it has
    /// one.
    static void Feature(UISDKCellReferralBar* bar, const ProductReferralData* product);
    void ScrollCellContent(const ProductReferralData& product) { Init(product); }
    /// Takes the product's picture from the icon cache when it is there.
    void RefreshIcon();
    /// Opens the product's download address (web or store addresses only).
    void OnButtonClick();
    /// The download behind a rewarded ad; no template uses it.
    engine::Task<void> WatchAd();
    /// Downloads a picture into `icon` by itself; nothing starts it.
    engine::Task<void> LoadLoadCountryIcon(
        std::string url, std::string countryCode,
        std::function<void(bool, std::shared_ptr<const engine::Sprite>)> callback);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The address a product's download link opens: a web address as it is, a store link as the
/// store's web page; nothing for anything else.
std::optional<std::string> DownloadPage(std::string_view url);

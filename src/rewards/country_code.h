#pragma once
// One payment provider's tab on the cash-out screen: the provider's logo and name; a tap tells the
// screen above to show that provider's amount options.
//
// Template rewards/parts/country_code_tab: root "CountryCodeTab" carries CountryCode and a Button
// bound to OnButtonClick; children "well/icon" (the logo image) and "countryTxt" (label). The name
// wraps onto two lines and shrinks to fit.
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

class CountryCode : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CountryCode";
    /// The upward message of a tap, with `index`.
    static constexpr const char* kRefreshListMessage = "ReceiveMessageRefreshList";

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::TextLabel> countryTxt;
    /// The provider's position in the withdrawal info's provider list.
    int index = 0;

    /// Shows the provider `name` with the logo from `logoUrl` of the country `countryCode`, as
    /// provider `index` of the list. A reused tab forgets what it showed before.
    void Init(std::string countryCode, std::string name, std::string logoUrl, int index);
    /// Shows this provider's own logo from the country's cache, loading it when it is missing.
    void RefreshIcon(const std::string& logoUrl, const std::string& countryCode);
    /// Bound to the tab's button.
    void OnButtonClick();
    /// Nothing posts the event this listens to; kept as the tab's hook for a later logo.
    void RefresSprite() {}
    /// Downloads a logo by itself and adds it to the manager's downloaded logos; nothing starts it.
    engine::Task<> LoadLoadCountryIcon(std::string url);

    static void Describe(engine::TypeInfo<CountryCode>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Puts a loaded logo in the image unless the tab has since been given another provider.
    void ShowLoaded(int generation, const engine::Sprite* sprite);

    // Counts every Init, so a logo that arrives for a tab's earlier provider is dropped.
    int generation_ = 0;
};

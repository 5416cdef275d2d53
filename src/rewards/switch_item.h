#pragma once
// One country row of the region window: its flag, "name/code" and the logos of its payment
// providers, one slot each, cloned from `icon_Pay` under `goCountryItem`.
//
// Template rewards/parts/switch_item: root "SwitchItem" carries SwitchItem and a Toggle whose change
// calls SendMessageUpwards; children "flag/iconCountry" (image), "countryTxt" (label) and "logos"
// (`goCountryItem`) holding the hidden slot "icon_Pay" (image).
#include <string>
#include <string_view>

#include "backend/records/country_records.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

class SwitchItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SwitchItem";

    std::string countryCode;
    engine::Ref<engine::TextLabel> countryTxt;
    engine::Ref<engine::UiImage> iconCountry;
    engine::Ref<engine::Node> goCountryItem;
    engine::Ref<engine::UiImage> icon_Pay;

    void Init(const ChangeCountryData& country);
    /// Tells the window above that this row was chosen.
    void SendMessageUpwards();
    void RefreshIcon(const ChangeCountryData& country);
    /// One slot per logo address; with `isLoad` each slot's logo is loaded.
    void SetPaymentProvidersLogo(const ChangeCountryData& country, bool isLoad);
    /// Hides the slots beyond the country's logos.
    void CheckChildCount(const ChangeCountryData& country);
    engine::Toggle* Toggle() const { return GetNode()->GetComponent<engine::Toggle>(); }
    /// The logo slots now shown.
    int ShownLogoSlots() const;

    static void Describe(engine::TypeInfo<SwitchItem>& type);

private:
    /// The image of logo slot `i`, cloned when missing.
    engine::UiImage* Slot(int i);
    void LoadFlag(const ChangeCountryData& country);

    // Counts every Init, so a picture that arrives for a row's earlier country is dropped.
    int generation_ = 0;
};

#pragma once
// An older country row: the country with one tab per payment provider and a flag chosen by code.
// Nothing in the game creates it now.
//
// Template rewards/parts/country_item: root "CountryItem" carries CountryItem and a Toggle;
// children "uIFrameIndex" (flag frames), "countryTxt", "countryGroup" holding the hidden tab
// "goCountryItem" (rewards/parts/country_code_tab) and "select" (the selection mark).
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/country_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/index_components.h"

class CountryItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CountryItem";

    std::string countryCode;
    engine::Ref<engine::TextLabel> countryTxt;
    engine::Ref<engine::Node> countryGroup;
    engine::Ref<engine::Node> goCountryItem;
    engine::Ref<KluvUI::UIFrameIndex> uIFrameIndex;
    engine::Ref<engine::Node> select;

    void Init(const std::vector<PaymentProviders>& providers, const ChangeCountryData& country);
    void RefreshCountryGroup(const std::vector<PaymentProviders>& providers);
    void SendMessageUpwards();

    /// The flag frame of a country code, or -1 to leave the frame as it is.
    static int FlagFrame(std::string_view countryCode);

    static void Describe(engine::TypeInfo<CountryItem>& type);
};

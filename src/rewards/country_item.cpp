#include "rewards/country_item.h"

#include <any>

#include "engine/ui/toggle.h"
#include "rewards/country_code.h"
#include "rewards/ui_withdraw_cash_item.h"

namespace {

constexpr int kNameLimit = 28;

}  // namespace

void CountryItem::Describe(engine::TypeInfo<CountryItem>& type) {
    type.Field("countryCode", &CountryItem::countryCode)
        .Field("countryTxt", &CountryItem::countryTxt)
        .Field("countryGroup", &CountryItem::countryGroup)
        .Field("goCountryItem", &CountryItem::goCountryItem)
        .Field("uIFrameIndex", &CountryItem::uIFrameIndex)
        .Field("select", &CountryItem::select)
        .Method("SendMessageUpwards", &CountryItem::SendMessageUpwards);
}

int CountryItem::FlagFrame(std::string_view code) {
    if (code == "BR") return 0;
    if (code == "ID") return 1;
    if (code == "RU") return 2;
    return -1;
}

void CountryItem::Init(const std::vector<PaymentProviders>& providers, const ChangeCountryData& country) {
    countryCode = country.countryCode;
    RefreshCountryGroup(providers);
    if (countryTxt) {
        countryTxt->SetRichText(false);
        countryTxt->SetText(cash_cells::FitName(country.countryName, kNameLimit) + "/" + country.countryCode);
    }
    if (const int frame = FlagFrame(countryCode); frame >= 0 && uIFrameIndex) uIFrameIndex->SetIndex(frame);
    if (auto* toggle = GetNode()->GetComponent<engine::Toggle>()) {
        toggle->onValueChanged.RemoveAllListeners();
        engine::Ref<CountryItem> self(this);
        toggle->onValueChanged.AddListener([self](bool on) {
            CountryItem* row = self.Get();
            if (row && row->select) row->select->SetActive(on);
        });
        if (select) select->SetActive(toggle->IsOn());
    }
}

void CountryItem::RefreshCountryGroup(const std::vector<PaymentProviders>& providers) {
    engine::Node* group = countryGroup.Get();
    engine::Node* pattern = goCountryItem.Get();
    if (!group || !pattern) return;
    // The tab pattern itself may sit in the group; it is never one of the tabs.
    auto tabs = [&] {
        std::vector<engine::Node*> found;
        for (engine::Node* child : group->Children())
            if (child != pattern) found.push_back(child);
        return found;
    };
    std::vector<engine::Node*> held = tabs();
    for (size_t i = held.size(); i < providers.size(); ++i) {
        engine::Node* made = engine::Clone(pattern, group);
        made->SetLocalScale({1.f, 1.f, 1.f});
        made->SetLocalPosition({1.f, 1.f, 1.f});
        held.push_back(made);
    }
    for (size_t i = 0; i < held.size(); ++i) {
        const bool used = i < providers.size();
        held[i]->SetActive(used);
        if (!used) continue;
        if (auto* tab = held[i]->GetComponent<CountryCode>())
            tab->Init(countryCode, providers[i].name, providers[i].logoUrl, static_cast<int>(i));
    }
}

void CountryItem::SendMessageUpwards() {
    if (auto* toggle = GetNode()->GetComponent<engine::Toggle>(); toggle && !toggle->IsOn()) return;
    GetNode()->SendMessageUpwards("ReceiveMessage", std::any(countryCode));
}

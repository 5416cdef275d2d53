/*
 * Fills one country row with its text, flag and provider logos, and reports the row when it is
 * chosen. Init raises the generation, sets the label and calls RefreshIcon, which takes pictures
 * from the manager's spList or requests the ones not held. Each download callback compares the
 * generation it captured with the row's current one before it draws. Logo slots are reused from
 * one country to the next: SetPaymentProvidersLogo fills the first ones and CheckChildCount hides
 * the rest.
 */
#include "rewards/switch_item.h"

#include <any>

#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "rewards/ui_withdraw_cash_item.h"

namespace {

// Country names come from the server; a longer one is cut so the row keeps its layout.
constexpr int kNameLimit = 28;
// The flag ring and a logo slot of the row template.
constexpr glm::vec2 kFlagBox{80.f, 80.f};
constexpr glm::vec2 kLogoBox{56.f, 56.f};

}  // namespace

void SwitchItem::Describe(engine::TypeInfo<SwitchItem>& type) {
    type.Field("countryCode", &SwitchItem::countryCode)
        .Field("countryTxt", &SwitchItem::countryTxt)
        .Field("iconCountry", &SwitchItem::iconCountry)
        .Field("goCountryItem", &SwitchItem::goCountryItem)
        .Field("icon_Pay", &SwitchItem::icon_Pay)
        .Method("SendMessageUpwards", &SwitchItem::SendMessageUpwards);
}

void SwitchItem::Init(const ChangeCountryData& country) {
    // Raised before anything is requested, so the requests below carry the new number and those of
    // an earlier Init no longer match.
    ++generation_;
    countryCode = country.countryCode;
    if (countryTxt) {
        // Shown as it stands: markup in a name from the server is not applied.
        countryTxt->SetRichText(false);
        // Only the name is cut, never the code after the slash: "France" with code "FR" reads
        // "France/FR".
        countryTxt->SetText(cash_cells::FitName(country.countryName, kNameLimit) + "/" + country.countryCode);
    }
    RefreshIcon(country);
    // The row's own binding to SendMessageUpwards stays; what code added before goes.
    if (engine::Toggle* toggle = Toggle()) toggle->onValueChanged.RemoveAllListeners();
}

void SwitchItem::SendMessageUpwards() {
    // The toggle also reports being switched off when another row is chosen; only a row switched
    // on is a choice.
    if (engine::Toggle* toggle = Toggle(); toggle && !toggle->IsOn()) return;
    // The code travels as a std::string inside std::any, so the receiver must unpack that type.
    GetNode()->SendMessageUpwards("ReceiveMessage", std::any(countryCode));
}

void SwitchItem::LoadFlag(const ChangeCountryData& country) {
    // Emptied first, so the flag of the row's earlier country does not stay while the new one
    // loads or when there is no address.
    cash_cells::ShowSprite(iconCountry.Get(), nullptr);
    OSGameManager* manager = OSGameManager::I();
    if (!manager || country.nationalFlagUrl.empty()) return;
    engine::Ref<SwitchItem> self(this);
    const int generation = generation_;
    manager
        ->StartLoadCountryIcon(country.nationalFlagUrl, country.countryCode,
                               [self, generation](bool ok, const engine::Sprite* sprite) {
                                   SwitchItem* row = self.Get();
                                   // The row may be gone or show another country by now. A flag
                                   // asked for under generation 3 that arrives after the next Init
                                   // finds 4 and is dropped.
                                   if (!row || row->generation_ != generation) return;
                                   cash_cells::ShowSprite(row->iconCountry.Get(), ok ? sprite : nullptr,
                                                          kFlagBox);
                               })
        .Forget("country flag");
}

void SwitchItem::RefreshIcon(const ChangeCountryData& country) {
    OSGameManager* manager = OSGameManager::I();
    const SpriteData* cached = nullptr;
    if (manager)
        if (auto found = manager->spList.find(country.countryCode); found != manager->spList.end())
            cached = &found->second;
    // Reached without a manager as well as without an entry. In the first case no request goes out
    // and the pictures are simply left empty.
    if (!cached) {
        LoadFlag(country);
        SetPaymentProvidersLogo(country, true);
        return;
    }
    // A country first met through its logos has no flag yet: it is fetched then too.
    if (cached->sprite)
        cash_cells::ShowSprite(iconCountry.Get(), &*cached->sprite, kFlagBox);
    else
        LoadFlag(country);
    engine::Log::Info("cached logos {}", cached->spritePay.size());
    // Each slot shows the logo of its own address; only the ones not held yet are downloaded.
    SetPaymentProvidersLogo(country, true);
}

void SwitchItem::SetPaymentProvidersLogo(const ChangeCountryData& country, bool isLoad) {
    const std::vector<std::string>& urls = country.paymentProvidersLogoUrl;
    if (urls.empty()) {
        // There is nothing to fill, but slots still shown from an earlier country have to be
        // hidden.
        CheckChildCount(country);
        return;
    }
    OSGameManager* manager = OSGameManager::I();
    for (size_t i = 0; i < urls.size(); ++i) {
        engine::UiImage* slot = Slot(static_cast<int>(i));
        if (!slot) break;
        // The slot may be hidden, either by CheckChildCount for a country with fewer logos or
        // because it was just cloned from the hidden template.
        slot->GetNode()->SetActive(true);
        const SpriteData* cached = nullptr;
        // Looked up again for each slot, so no pointer into spList is held across the requests
        // started further down.
        if (manager)
            if (auto found = manager->spList.find(country.countryCode); found != manager->spList.end())
                cached = &found->second;
        if (const engine::Sprite* held = cached ? cached->FindLogo(urls[i]) : nullptr) {
            cash_cells::ShowSprite(slot, held, kLogoBox);
            continue;
        }
        // Clears what the slot showed before; with isLoad false, or with an empty address, it
        // stays that way.
        cash_cells::ShowSprite(slot, nullptr);
        if (!isLoad || !manager || urls[i].empty()) continue;
        // Slot and row are held by separate references because the callback needs both, and either
        // can be destroyed during the download.
        engine::Ref<engine::UiImage> image(slot);
        engine::Ref<SwitchItem> self(this);
        const int generation = generation_;
        manager
            ->StartLoadCountryIconPay(urls[i], country.countryCode,
                                      [self, image, generation](bool ok, const engine::Sprite* sprite) {
                                          SwitchItem* row = self.Get();
                                          if (!row || row->generation_ != generation) return;
                                          cash_cells::ShowSprite(image.Get(), ok ? sprite : nullptr,
                                                                 kLogoBox);
                                      })
            .Forget("payment logo");
    }
    CheckChildCount(country);
}

void SwitchItem::CheckChildCount(const ChangeCountryData& country) {
    engine::Node* slots = goCountryItem.Get();
    if (!slots) return;
    const size_t shown = country.paymentProvidersLogoUrl.size();
    size_t index = 0;
    for (engine::Node* child : slots->Children()) {
        if (icon_Pay && child == icon_Pay->GetNode()) continue;
        // The index advances for each slot, shown or hidden, and the template is not counted. With
        // 2 logos and 4 slots, indexes 0 and 1 are kept while 2 and 3 are hidden.
        if (index++ >= shown && child->ActiveSelf()) child->SetActive(false);
    }
}

// Counts the children without the template and clones at most one slot per call, so slots must be
// asked for in rising order: with 2 present, Slot(2) makes the third, but Slot(5) would return
// that same third one.
engine::UiImage* SwitchItem::Slot(int i) {
    engine::Node* slots = goCountryItem.Get();
    if (!slots || !icon_Pay) return nullptr;
    int index = 0;
    for (engine::Node* child : slots->Children()) {
        if (child == icon_Pay->GetNode()) continue;
        if (index++ == i) return child->GetComponent<engine::UiImage>();
    }
    engine::Node* made = engine::Clone(icon_Pay->GetNode(), slots);
    made->SetLocalScale({1.f, 1.f, 1.f});
    made->SetLocalPosition({1.f, 1.f, 1.f});
    return made->GetComponent<engine::UiImage>();
}

int SwitchItem::ShownLogoSlots() const {
    engine::Node* slots = goCountryItem.Get();
    if (!slots) return 0;
    int shown = 0;
    // Tests the slot's own active flag, so the count holds even while a parent is hidden.
    for (engine::Node* child : slots->Children())
        if (!(icon_Pay && child == icon_Pay->GetNode()) && child->ActiveSelf()) ++shown;
    return shown;
}

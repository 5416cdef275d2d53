/*
 * Lights the chosen stars, records the rating and then opens the store page or shows a thank-you
 * toast. Init resets the stars before the entrance plays, and RateUs ends in Close whichever way
 * the rating went. The store address is one setting shared by all windows, and StorePage builds
 * the game's link from it.
 */
#include "rewards/ui_pop_score.h"

#include <algorithm>
#include <vector>

#include "backend/os_ad_config.h"
#include "backend/os_data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/ui/image.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "utils/i18n/i18n.h"
#include "utils/singleton.h"

namespace {

// The fifth star's lit picture fills instead of just showing.
constexpr int kFilledStar = 4;

std::string& StoreAddressSetting() {
    static std::string address = UIPopScore::kDefaultStoreAddress;
    return address;
}

// Null for a star without children, which LightStars then skips. The star itself must not be null.
engine::Node* LitPicture(engine::Node* star) {
    const std::vector<engine::Node*> children = star->Children();
    return children.empty() ? nullptr : children.front();
}

}  // namespace

void UIPopScore::Describe(engine::TypeInfo<UIPopScore>& type) {
    type.Field("starGroup", &UIPopScore::starGroup)
        .Field("pop", &UIPopScore::pop)
        .Method("Init", &UIPopScore::Init)
        .Method("Close", &UIPopScore::Close)
        .Method("RateUs", &UIPopScore::RateUs);
}

const std::string& UIPopScore::StoreAddress() { return StoreAddressSetting(); }

void UIPopScore::SetStoreAddress(std::string address) {
    // An empty address brings back the default. The callback registered next does the same when
    // the engine resets, so a custom address does not carry over.
    StoreAddressSetting() = address.empty() ? kDefaultStoreAddress : std::move(address);
    KluvUtils::ResetWithEngine([] { StoreAddressSetting() = kDefaultStoreAddress; });
}

std::string UIPopScore::StorePage() { return StoreAddress() + "?id=" + OSAdConfigManager::I().PackageName(); }

void UIPopScore::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}

void UIPopScore::Init() {
    GetNode()->SetAsLastSibling();
    // A window used before starts dark again.
    LightStars(0);
    if (pop) pop->PopStart();
}

void UIPopScore::Close() {
    if (pop) pop->PopEnd();
}

// Sets every star, not just the lit ones, so a lower count also darkens the rest: 3 lights indices
// 0 to 2 and turns off 3 and 4.
void UIPopScore::LightStars(int count) {
    engine::Node* group = starGroup.Get();
    if (!group) return;
    const std::vector<engine::Node*> stars = group->Children();
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        engine::Node* lit = LitPicture(stars[i]);
        if (!lit) continue;
        const bool on = i < count;
        lit->SetActive(on);
        if (i == kFilledStar)
            if (auto* image = lit->GetComponent<engine::UiImage>()) image->SetFillAmount(on ? 1.f : 0.f);
    }
}

void UIPopScore::RateUs(int index) {
    LightStars(0);
    // Recorded before the store page is tried, so a page that fails to open still counts as rated.
    OSDataManager::Instance().SetIsRate(true);
    LightStars(std::clamp(index, 0, 5));
    // Tests the raw index while the stars use the clamped one: 7 lights five stars and opens the
    // store, -1 lights none and shows the toast.
    if (index >= 4) {
        const std::string page = StorePage();
        if (!engine::OpenAddress(page)) engine::Log::Warn("UIPopScore could not open the store page");
    } else if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I()) {
        tips->ShowMsg(KluvUtils::I18n::I18N::I().GetValue(kThanksKey));
    }
    Close();
}

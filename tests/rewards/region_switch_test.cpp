// The region window: one row per listed country, the current one chosen; confirm sends only a row
// chosen in this opening, closes after the backend took it and stays open when it did not; each
// row shows its flag and one logo slot per provider, downloading only what the icon cache lacks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/web_system.h"
#include "engine/render/image.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/toggle.h"
#include "home/daily_window_registration.h"
#include "rewards/cash_out_registration.h"
#include "rewards/country_code.h"
#include "rewards/country_item.h"
#include "rewards/rewards_registration.h"
#include "rewards/switch_item.h"
#include "rewards/ui_switch_regin.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "support/picture_server.h"
#include "support/reward_scene_fixture.h"
#include "support/scripted_backend.h"
#include "ui_kit/screen/screen_fit.h"

namespace {

namespace fs = std::filesystem;

using test_support::PictureServer;

void RegisterRegionWindow() {
    RegisterUiKitScreenFitComponents();
    RegisterHomeDailyWindowComponents();
    RegisterRewardsComponents();
    RegisterRewardsCashOutComponents();
}

ChangeCountryData Country(std::string code, int logos = 0) {
    ChangeCountryData country;
    country.countryCode = code;
    country.countryName = "Land " + code;
    country.nationalFlagUrl = "https://cdn.invalid/flags/" + code + ".png";
    for (int i = 0; i < logos; ++i)
        country.paymentProvidersLogoUrl.push_back("https://cdn.invalid/pay/" + code + std::to_string(i) +
                                                  ".png");
    return country;
}

ChangeCountryListData List(std::vector<std::string> codes) {
    ChangeCountryListData list;
    for (std::string& code : codes) list.detail.push_back(Country(std::move(code)));
    return list;
}

ChangeCountryResponseData Reply(const char* code) {
    ChangeCountryResponseData answer;
    answer.code = code;
    return answer;
}

class RegionSwitchTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(R"("rewards/ui_switch_regin")", &RegisterRegionWindow);
        earning->httpWrapper = &backend;
        earning->iconFolder = root / "icons";
        web = std::make_unique<engine::WebSystem>(server);
        Settle();
        engine::Instantiate("rewards/sdk_rb_tips_ctr", engine->Scenes().Active().Roots().front());
        window = UIManager::Instance()->OpenWindow<UISwitchRegin>(false);
        ASSERT_NE(window, nullptr);
        refreshes = Count(UISwitchRegin::kRefreshEvent);
    }
    void TearDown() override {
        earning->httpWrapper = nullptr;
        // The templates bind only what exists, and no message goes unheard.
        for (const std::string& problem : engine::Problems::All())
            // Atlases are not packed for tests, and this scene has no loading overlay.
            if (problem.rfind("Missing asset", 0) != 0 && problem.rfind("No UI layer", 0) != 0)
                ADD_FAILURE() << problem;
        RewardSceneTest::TearDown();
    }

    std::vector<SwitchItem*> Rows() const {
        std::vector<SwitchItem*> shown;
        for (engine::Node* row : window->content->Children())
            if (row->ActiveSelf()) shown.push_back(row->GetComponent<SwitchItem>());
        return shown;
    }
    std::vector<std::string> RowsOn() const {
        std::vector<std::string> on;
        for (SwitchItem* row : Rows())
            if (row->Toggle()->IsOn()) on.push_back(row->countryCode);
        return on;
    }
    /// Taps a row as the player would.
    void Tap(size_t row) {
        engine::PointerEvent tap;
        Rows().at(row)->Toggle()->OnPointerClick(tap);
    }
    int Toasts() const {
        int shown = 0;
        for (engine::Node* toast : UISDKRBTipsCtr::I()->trsRoot->Children())
            if (toast->ActiveSelf() && toast != UISDKRBTipsCtr::I()->goMsgTip.Get()) ++shown;
        return shown;
    }
    std::string Png(int width, int height) {
        const fs::path scratch = root / "scratch.png";
        engine::Image image{width, height, std::vector<uint8_t>(size_t(width * height * 4), 200)};
        std::string error;
        EXPECT_TRUE(engine::SavePng(scratch.string(), image, &error)) << error;
        std::ifstream in(scratch, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static engine::Sprite Picture(const std::string& name, glm::vec2 size) {
        engine::Sprite sprite;
        sprite.name = name;
        sprite.size = size;
        return sprite;
    }

    test_support::ScriptedBackend backend;
    PictureServer server;
    std::unique_ptr<engine::WebSystem> web;
    UISwitchRegin* window = nullptr;
    int* refreshes = nullptr;
};

TEST_F(RegionSwitchTest, EachOpeningShowsItsListWithTheCurrentCountryChosen) {
    window->Init(List({"XA", "XB", "XC", "XD", "XE"}), "XC");
    Seconds(0.5);
    ASSERT_EQ(Rows().size(), 5u);
    EXPECT_EQ(Rows()[1]->countryTxt->Text(), "Land XB/XB");
    EXPECT_EQ(RowsOn(), std::vector<std::string>{"XC"});
    EXPECT_EQ(window->curToChangeCountryCode, "XC");
    EXPECT_TRUE(window->isOn);

    window->Init(List({"XD", "XA"}), "XA");
    Seconds(0.5);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0]->countryCode, "XD");
    EXPECT_EQ(RowsOn(), std::vector<std::string>{"XA"});

    // Markup in a name from the server is shown as it stands; a very long one is cut.
    ChangeCountryListData odd;
    odd.detail.push_back(Country("XM"));
    odd.detail[0].countryName = "<color=red>Mint</color>" + std::string(80, 'm');
    window->Init(odd, "XQ");
    const engine::TextLabel* label = Rows()[0]->countryTxt.Get();
    EXPECT_FALSE(label->RichText());
    EXPECT_EQ(label->Text().rfind("<color=red>Mint", 0), 0u);
    EXPECT_LT(label->Text().size(), 40u);
}

TEST_F(RegionSwitchTest, ConfirmSendsOnlyARowChosenInThisOpening) {
    // The current country is not listed: no row is on and confirm sends nothing.
    window->Init(List({"XA", "XB"}), "XZ");
    Seconds(0.5);
    EXPECT_TRUE(RowsOn().empty());
    EXPECT_FALSE(window->isOn);
    window->OnButtonClickConfirm();
    Seconds(0.2);
    EXPECT_TRUE(backend.countryChanges.empty());
    EXPECT_EQ(Toasts(), 1) << "the player is told to choose first";

    // A row chosen and the window reopened: that old choice is not sent.
    Tap(1);
    EXPECT_EQ(window->curToChangeCountryCode, "XB");
    window->Init(List({"XA", "XB"}), "XZ");
    window->OnButtonClickConfirm();
    Seconds(0.2);
    EXPECT_TRUE(backend.countryChanges.empty());

    // Moving from one row to another sends the last one; tapping it off again leaves no choice.
    Tap(0);
    Tap(1);
    EXPECT_EQ(RowsOn(), std::vector<std::string>{"XB"});
    EXPECT_EQ(window->curToChangeCountryCode, "XB");
    Tap(1);
    window->OnButtonClickConfirm();
    Seconds(0.2);
    EXPECT_TRUE(backend.countryChanges.empty());
}

TEST_F(RegionSwitchTest, AcceptedChangeRefreshesAndClosesRefusedOneKeepsTheWindow) {
    window->Init(List({"XA", "XB"}), "XA");
    Seconds(0.5);
    Tap(1);

    // No answer at all, then a refusal: the window stays for another try and nothing reloads.
    backend.changeCountry.AddNone();
    backend.changeCountry.Add(Reply("5000"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        window->OnButtonClickConfirm();
        window->OnButtonClickConfirm();  // a second press while the first waits sends nothing
        Seconds(0.5);
        EXPECT_EQ(backend.countryChanges.size(), size_t(attempt + 1));
        EXPECT_EQ(*refreshes, 0);
        EXPECT_TRUE(window->GetNode()->ActiveSelf());
    }
    EXPECT_TRUE(Logged("取消"));

    backend.changeCountry.Add(Reply("2000"));
    window->OnButtonClickConfirm();
    Seconds(1.0);
    ASSERT_EQ(backend.countryChanges.size(), 3u);
    EXPECT_EQ(backend.countryChanges.back().countryCode, "XB");
    EXPECT_EQ(*refreshes, 1);
    EXPECT_FALSE(window->GetNode()->ActiveSelf()) << "the window has played its exit";
}

TEST_F(RegionSwitchTest, RowsShowOneSlotPerLogoAndLoadOnlyWhatTheCacheLacks) {
    // A country whose flag and five logos are all held: nothing is downloaded.
    ChangeCountryData held = Country("XC", 5);
    SpriteData& cache = earning->SpriteDataOf("XC");
    cache.sprite = Picture("flag", {40, 30});
    for (const std::string& url : held.paymentProvidersLogoUrl) cache.AddLogo(Picture(url, {20, 20}));
    ChangeCountryListData list;
    list.detail = {held};
    window->Init(list, "XC");
    Seconds(0.3);
    EXPECT_TRUE(server.asked.empty());
    SwitchItem* row = Rows().at(0);
    EXPECT_EQ(row->ShownLogoSlots(), 5);
    EXPECT_EQ(row->iconCountry->GetSprite()->name, "flag");

    // The same row with three logos: three slots; the two new ones are each loaded once, one of
    // them no picture at all, which leaves its slot empty and the row usable.
    held.paymentProvidersLogoUrl = {held.paymentProvidersLogoUrl[0], "https://cdn.invalid/pay/new.png",
                                    "https://cdn.invalid/pay/broken.png"};
    server.pictures["https://cdn.invalid/pay/new.png"] = Png(30, 12);
    server.pictures["https://cdn.invalid/pay/broken.png"] = "this is not a picture";
    list.detail = {held};
    window->Init(list, "XC");
    Seconds(0.5);
    EXPECT_EQ(row->ShownLogoSlots(), 3);
    EXPECT_EQ(server.asked, (std::vector<std::string>{"https://cdn.invalid/pay/new.png",
                                                      "https://cdn.invalid/pay/broken.png"}));
    std::vector<engine::UiImage*> slots;
    for (engine::Node* child : row->goCountryItem->Children())
        if (child->ActiveSelf()) slots.push_back(child->GetComponent<engine::UiImage>());
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->GetSprite()->name, held.paymentProvidersLogoUrl[0]);
    EXPECT_EQ(slots[1]->GetSprite()->name, "https://cdn.invalid/pay/new.png");
    EXPECT_FALSE(slots[2]->Enabled());
    EXPECT_TRUE(row->Toggle()->IsInteractable());

    // A country the cache holds only logos of still has its flag fetched.
    server.asked.clear();
    ChangeCountryData logosOnly = Country("XB", 1);
    earning->SpriteDataOf("XB").AddLogo(Picture(logosOnly.paymentProvidersLogoUrl[0], {20, 20}));
    list.detail = {logosOnly};
    window->Init(list, "XB");
    Seconds(0.3);
    EXPECT_EQ(server.asked, std::vector<std::string>{logosOnly.nationalFlagUrl});
}

TEST_F(RegionSwitchTest, TheOlderRowHasOneTabPerProviderAndAFlagByCode) {
    engine::Node* node = engine::Instantiate("rewards/parts/country_item", window->content.Get());
    ASSERT_NE(node, nullptr);
    Seconds(1.0 / 60);
    auto* row = node->GetComponent<CountryItem>();
    auto tabs = [&] {
        std::vector<CountryCode*> shown;
        for (engine::Node* child : row->countryGroup->Children())
            if (child->ActiveSelf()) shown.push_back(child->GetComponent<CountryCode>());
        return shown;
    };
    std::vector<PaymentProviders> providers(3);
    for (size_t i = 0; i < providers.size(); ++i) providers[i].name = "Pay " + std::to_string(i);
    row->Init(providers, Country("ID"));
    ASSERT_EQ(tabs().size(), 3u);
    EXPECT_EQ(tabs()[2]->index, 2);
    EXPECT_EQ(tabs()[2]->countryTxt->Text(), "Pay 2");
    EXPECT_EQ(row->countryTxt->Text(), "Land ID/ID");
    EXPECT_EQ(row->uIFrameIndex->Index(), 1);

    // Fewer providers hide the extra tabs; a code without a flag frame leaves the frame.
    providers.resize(1);
    row->Init(providers, Country("XQ"));
    EXPECT_EQ(tabs().size(), 1u);
    EXPECT_EQ(row->uIFrameIndex->Index(), 1);
    EXPECT_EQ(CountryItem::FlagFrame("BR"), 0);
    EXPECT_EQ(CountryItem::FlagFrame("RU"), 2);
}

}  // namespace

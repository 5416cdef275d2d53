// The cells of the cash-out screen: an amount option writes its limit, times and cost (with the
// commission split) and is grey exactly while it has no times left, also when it is reused; a
// provider tab shows its own provider's logo, loading it when the cache lacks it.
#include <gtest/gtest.h>

#include <any>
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
#include "engine/scene/type_info.h"
#include "home/daily_window_registration.h"
#include "rewards/cash_out_registration.h"
#include "rewards/country_code.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "support/picture_server.h"
#include "support/reward_scene_fixture.h"

namespace {

namespace fs = std::filesystem;

using test_support::PictureServer;

/// Stands for the cash-out body: it notes the provider index each tab reports.
class TabListener : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TabListener";
    std::vector<int> heard;
    void ReceiveMessageRefreshList(int index) { heard.push_back(index); }
    // The method is registered under its name, which is how a tab's message finds it. The text has
    // to match the message the tab sends.
    static void Describe(engine::TypeInfo<TabListener>& type) {
        type.Method("ReceiveMessageRefreshList", &TabListener::ReceiveMessageRefreshList);
    }
};

// Handed to StartRewardScene, so that the cells' types and the listener are registered for the
// scene the tests run in.
void RegisterCells() {
    RegisterHomeDailyWindowComponents();
    RegisterRewardsCashOutComponents();
    engine::TypeRegistry::Register<TabListener>("TabListener");
}

// The amounts are fixed at 0.5 and 0.3 because the expected texts quote them. Leaving out the last
// two arguments gives an option without commission.
PaymentProviderItem Option(int remain, int all, int coin, int commissionCoin = 0, int commissionSwitch = 0) {
    PaymentProviderItem item;
    item.currencyCode = "CTP";
    item.amount = 0.5f;
    item.remainTimes = remain;
    item.allTimes = all;
    item.coin = coin;
    item.commissionCoin = commissionCoin;
    item.commissionSwitch = commissionSwitch;
    item.commissionAmount = 0.3f;
    return item;
}

class CashCellsTest : public test_support::RewardSceneTest {
protected:
    // The base call comes first since earning, root and engine are used right after it. The body
    // is created last and becomes the parent of each cell, so that a message sent upwards by a tab
    // meets the listener.
    void SetUp() override {
        StartRewardScene(R"("rewards/ui_switch_regin")", &RegisterCells);
        earning->iconFolder = root / "icons";
        web = std::make_unique<engine::WebSystem>(server);
        Settle();
        body = engine::Node::Create("body", engine->Scenes().Active().Roots().front());
        listener = body->AddComponent<TabListener>();
    }

    void TearDown() override {
        // A problem noted during a test fails it even if its own checks passed. rfind with
        // position 0 matches only at the start of the text, so a message that merely mentions one
        // of these phrases further on is still reported.
        for (const std::string& problem : engine::Problems::All())
            // Atlases are not packed for tests, and this scene has no loading overlay.
            if (problem.rfind("Missing asset", 0) != 0 && problem.rfind("No UI layer", 0) != 0)
                ADD_FAILURE() << problem;
        RewardSceneTest::TearDown();
    }

    template <class T>
    T* Make(const char* templatePath) {
        engine::Node* node = engine::Instantiate(templatePath, body);
        EXPECT_NE(node, nullptr) << templatePath;
        // One frame passes before the cell is handed out. The result is null if the template
        // cannot be made or its root node lacks a T, so callers assert on it before use.
        Seconds(1.0 / 60);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // The picture goes through a real file to get genuine PNG bytes for the server to send. Each
    // pixel takes four bytes, so 24 by 16 needs 1536, all set to 200. The scratch file is
    // overwritten by the next call.
    std::string Png(int width, int height) {
        const fs::path scratch = root / "scratch.png";
        engine::Image image{width, height, std::vector<uint8_t>(size_t(width * height * 4), 200)};
        std::string error;
        EXPECT_TRUE(engine::SavePng(scratch.string(), image, &error)) << error;
        std::ifstream in(scratch, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Logos are looked up by sprite name, and the tests use the full address as that name. No
    // pixels are needed, as only the name is compared.
    static engine::Sprite Picture(const std::string& name) {
        engine::Sprite sprite;
        sprite.name = name;
        sprite.size = {20, 20};
        return sprite;
    }

    engine::Node* body = nullptr;
    TabListener* listener = nullptr;
    // Declared before web, which is built on it: members are destroyed in reverse order, so web
    // goes first.
    PictureServer server;
    std::unique_ptr<engine::WebSystem> web;
};

TEST_F(CashCellsTest, AnOptionWritesItsLimitTimesAndCost) {
    struct Case {
        PaymentProviderItem item;
        const char* limit;
        const char* times;
        const char* coins;
        const char* split;  // null: no commission shown
    };
    // The cost shown is coin plus commissionCoin, but only with the switch on: 900 and 30 give
    // 930, 1200 and 34 give 1,234. The last case has a commission of 5 with the switch off, so its
    // cost stays 12,345,678 and no split appears.
    const std::vector<Case> cases = {
        {Option(1, 1, 900, 30, 1), "1/D", "(1/1)", "930", "900+30"},
        {Option(2, 5, 1200, 34, 1), "5/D", "(2/5)", "1,234", "1,200+34"},
        {Option(3, 3, 1500), "3/D", "(3/3)", "1,500", nullptr},
        {Option(0, 2, 12345678, 5, 0), "2/D", "(0/2)", "12,345,678", nullptr},
    };
    // One cell for every case, as the screen reuses its cells: nothing of a case stays behind.
    auto* cell = Make<UIWithdrawCashItem>("rewards/parts/withdraw_cash_item");
    ASSERT_NE(cell, nullptr);
    // The split cases come before the plain ones, so the later rounds also prove that the
    // commission texts are hidden again. If Init kept the listener of the round before, the count
    // after four rounds would be five instead of two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        cell->Init(PaymentProviders{}, c.item);
        EXPECT_EQ(cell->txtValue->Text(), "CTP 0.5");
        EXPECT_EQ(cell->txtLeftTip->Text(), c.limit);
        EXPECT_EQ(cell->remainTimes->Text(), c.times);
        EXPECT_EQ(cell->coins->Text(), c.coins);
        const bool split = c.split != nullptr;
        EXPECT_EQ(cell->ConsumeCoins->GetNode()->ActiveSelf(), split);
        EXPECT_EQ(cell->commission->GetNode()->ActiveSelf(), split);
        if (split) {
            EXPECT_EQ(cell->ConsumeCoins->Text(), c.split);
            EXPECT_EQ(cell->commission->Text(), "Commission: 0.3");
        }
        // The cost line moves up to -21 to make room for the split beneath it and drops back to
        // -44 without one; its x must not change.
        EXPECT_FLOAT_EQ(cell->Consume->GetNode()->LocalPosition().y, split ? -21.f : -44.f);
        EXPECT_FLOAT_EQ(cell->Consume->GetNode()->LocalPosition().x, -115.6f);
    }
    // Each Init leaves one listener of its own beside the template's binding.
    EXPECT_EQ(cell->Toggle()->onValueChanged.ListenerCount(), 2u);
}

TEST_F(CashCellsTest, OnlyNoTimesLeftGreysAndAReusedCellLosesTheGrey) {
    auto* cell = Make<UIWithdrawCashItem>("rewards/parts/withdraw_cash_item");
    ASSERT_NE(cell, nullptr);
    const glm::vec4 normal{155 / 255.f, 72 / 255.f, 40 / 255.f, 1.f};
    const glm::vec4 gray{171 / 255.f, 171 / 255.f, 171 / 255.f, 1.f};
    // Only exactly 0 is grey, so -1 has to look normal. Ending on 1 straight after 0 checks that
    // the grey wears off.
    for (int remain : {3, -1, 0, 1}) {
        SCOPED_TRACE(remain);
        cell->Init(PaymentProviders{}, Option(remain, 5, 100));
        const bool grey = remain == 0;
        EXPECT_EQ(cell->IsGray(), grey);
        EXPECT_EQ(cell->Toggle()->Interactable(), !grey);
        EXPECT_EQ(cell->txtValue->Color(), grey ? gray : normal);
        // The card's sprite name is read a frame after Init, unlike the colours and the toggle
        // state, which must be right at once.
        Seconds(1.0 / 60);
        EXPECT_EQ(cell->GetNode()->GetComponent<engine::UiImage>()->SpriteName(),
                  grey ? "cash_region/option_card_gray" : "cash_region/option_card");
    }

    // Switched on, the limit turns white and the amount too; a cell that goes grey is switched off.
    cell->Toggle()->SetIsOn(true);
    EXPECT_EQ(cell->txtLeftTip->Color(), glm::vec4(1.f));
    EXPECT_EQ(cell->txtValue->Color(), glm::vec4(1.f));
    // The toggle is on at this point. Init must switch it off and still leave the amount grey, not
    // the white of the switched-on look nor the normal brown.
    cell->Init(PaymentProviders{}, Option(0, 5, 100));
    EXPECT_FALSE(cell->Toggle()->IsOn());
    EXPECT_EQ(cell->txtValue->Color(), gray);
}

TEST_F(CashCellsTest, EachTabShowsItsOwnProvidersLogo) {
    // The country already holds the logos of two providers.
    const std::string wallet = "https://cdn.invalid/pay/wallet.png";
    const std::string bank = "https://cdn.invalid/pay/bank.png";
    const std::string fresh = "https://cdn.invalid/pay/fresh.png";
    earning->SpriteDataOf("XC").AddLogo(Picture(wallet));
    earning->SpriteDataOf("XC").AddLogo(Picture(bank));
    // Only this logo is put on the server, while the other two are already cached; the list of
    // requests checked below therefore has to hold this address alone.
    server.pictures[fresh] = Png(24, 16);

    auto* first = Make<CountryCode>("rewards/parts/country_code_tab");
    auto* second = Make<CountryCode>("rewards/parts/country_code_tab");
    auto* third = Make<CountryCode>("rewards/parts/country_code_tab");
    ASSERT_TRUE(first && second && third);
    first->Init("XC", "Wallet", wallet, 0);
    second->Init("XC", "<b>Bank</b> of a very long name that goes on and on", bank, 1);
    third->Init("XC", "Fresh", fresh, 2);
    Seconds(0.3);

    EXPECT_EQ(first->icon->GetSprite()->name, wallet);
    EXPECT_EQ(second->icon->GetSprite()->name, bank);
    EXPECT_EQ(server.asked, std::vector<std::string>{fresh}) << "only the missing logo is loaded";
    ASSERT_NE(third->icon->GetSprite(), nullptr);
    EXPECT_EQ(third->icon->GetSprite()->name, fresh);
    // A loaded logo is also stored with its country, under its address, where a later lookup finds
    // it.
    EXPECT_NE(earning->spList.at("XC").FindLogo(fresh), nullptr);
    EXPECT_EQ(third->index, 2);
    // Provider names are shown literally: with rich text off the tags stay visible as characters.
    // The name given here has 51 characters and must come out with at most 40.
    EXPECT_FALSE(second->countryTxt->RichText());
    EXPECT_EQ(second->countryTxt->Text().rfind("<b>Bank</b>", 0), 0u);
    EXPECT_LE(second->countryTxt->Text().size(), 40u);

    // A tap reports the tab's provider index to the body above it.
    second->OnButtonClick();
    EXPECT_EQ(listener->heard, std::vector<int>{1});
}

TEST_F(CashCellsTest, ALateOrBrokenLogoLeavesTheTabEmptyNotWrong) {
    const std::string slow = "https://cdn.invalid/pay/slow.png";
    const std::string held = "https://cdn.invalid/pay/held.png";
    const std::string broken = "https://cdn.invalid/pay/broken.png";
    server.pictures[slow] = Png(8, 8);
    // The request itself succeeds but its content cannot be decoded as a picture, which is a
    // different failure from an answer that comes late.
    server.pictures[broken] = "<html>not a picture</html>";
    earning->SpriteDataOf("XB").AddLogo(Picture(held));
    auto* tab = Make<CountryCode>("rewards/parts/country_code_tab");
    ASSERT_NE(tab, nullptr);

    // The tab is given another provider while its first logo is on its way: the late one is dropped.
    server.held = true;
    tab->Init("XB", "Slow", slow, 0);
    // server.held keeps the answer back, so the first logo is still on its way here. The string
    // named held is something else: the address of the cached logo the tab is switched to next.
    EXPECT_FALSE(tab->icon->Enabled()) << "nothing shows until the logo comes";
    tab->Init("XB", "Held", held, 1);
    // The slow answer is let go only after the second Init, so it arrives at a tab that already
    // belongs to another provider.
    server.held = false;
    Seconds(0.3);
    EXPECT_EQ(tab->icon->GetSprite()->name, held);

    tab->Init("XB", "Broken", broken, 2);
    Seconds(0.3);
    // The tab was showing the cached logo before, so a failed load must not leave the previous
    // provider's picture standing. The tab stays tappable without a logo.
    EXPECT_FALSE(tab->icon->Enabled());
    EXPECT_TRUE(tab->GetNode()->GetComponent<engine::Button>()->IsInteractable());
}

}  // namespace

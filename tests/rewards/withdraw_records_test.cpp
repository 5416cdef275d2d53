// The order records window, the success window's link and the referral pop-ups, each over a scripted
// backend; and the shipped templates of these windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/ui_layer_collect.h"
#include "app/ui_manager.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/platform/system.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "home/daily_window_registration.h"
#include "rewards/cell_record.h"
#include "rewards/rewards_registration.h"
#include "rewards/ui_pop_withdraw_referral.h"
#include "rewards/ui_rb_withdraw.h"
#include "rewards/ui_withdraw_record.h"
#include "rewards/ui_withdraw_success.h"
#include "rewards/uisdk_cell_referral_bar.h"
#include "rewards/uisdk_pop_product_referral.h"
#include "rewards/withdraw_form_registration.h"
#include "support/reward_scene_fixture.h"
#include "support/scripted_backend.h"
#include "support/template_sprites.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/tabs/tab_components.h"

namespace {

using engine::Node;

// The fixture loads these paths into its scene, and the last test builds each of them again and
// collects their pictures, so a path added here is covered by both.
constexpr const char* kWindows[] = {"rewards/ui_rb_withdraw", "rewards/ui_withdraw_record",
                                    "rewards/ui_withdraw_success", "rewards/uisdk_pop_product_referral",
                                    "rewards/ui_pop_withdraw_referral"};

// Handed by address to StartRewardScene, so it takes no arguments and keeps no state.
void RegisterWindows() {
    RegisterRewardsComponents();
    RegisterHomeDailyWindowComponents();
    KluvUI::RegisterUiKitListComponents();
    RegisterUiKitTabComponents();
    RegisterRewardsWithdrawFormComponents();
}

// Status 2 is the default because it is the status the window asks for on its first tab. The two
// codes end up in one label of the row, as "XB/BRP".
WithdrawalRecordData Order(int coin, float amount, int status = 2) {
    WithdrawalRecordData order;
    order.coin = coin;
    order.amount = amount;
    order.status = status;
    order.countryCode = "XB";
    order.currencyCode = "BRP";
    order.createTime = "2026-12-29 10:00:00";
    return order;
}

// Coins count up from firstCoin, so a row's coin tells both its index and the answer it came from:
// in Orders(30, 500) the row at index 10 has coin 510. A count of 0 gives a successful answer
// without rows.
WithdrawalRecordResponseData Orders(int count, int firstCoin = 100) {
    WithdrawalRecordResponseData answer;
    answer.code = "2000";
    for (int i = 0; i < count; ++i) answer.data.record.push_back(Order(firstCoin + i, 0.5f));
    return answer;
}

ProductReferralData Product(const std::string& title) {
    return {"com.example." + title, title, "https://icons.example/" + title + ".png",
            "https://store.example/" + title, "About " + title};
}

// Gives each test a fresh scene with the five windows. A test queues answers in the backend, opens
// a window and lets time pass with Seconds, since windows draw some time after they ask; what left
// the game is then read from the backend's requests, the log lines and the opened addresses.
class WithdrawWindowsTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        std::string templates;
        // Joins the paths as quoted names with a comma between them. The separator depends on
        // whether any text is there yet, so none stands before the first path.
        for (const char* path : kWindows)
            templates += std::string(templates.empty() ? "" : ", ") + "\"" + path + "\"";
        StartRewardScene(templates, &RegisterWindows);
        // The backend, the icon folder and the launcher are in place before Settle, so whatever
        // runs while the scene settles already meets them.
        earning->httpWrapper = &backend;
        earning->iconFolder = root / "icons";
        // Keeps the last argument, which is the address, and reports success, so a test can check
        // what would open without starting a browser.
        engine::SetAddressLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        Settle();
    }
    void TearDown() override {
        // The launcher holds a pointer to this fixture and is set globally, so it must be taken
        // out before the fixture is destroyed.
        engine::SetAddressLauncher({});
        RewardSceneTest::TearDown();
    }

    // Opens the window with false and leaves it to the first drawn answer to show it. Init has
    // sent the request when this returns, but nothing is drawn yet: let time pass before looking
    // at the rows.
    UIWithdrawRecord* OpenRecords() {
        auto* window = UIManager::Instance()->OpenWindow<UIWithdrawRecord>(false);
        window->Init();
        return window;
    }
    static engine::RecyclingList* List(UIWithdrawRecord* window) { return window->recordListView.Get(); }
    // Reads the row at the list's current first index, which after scrolling is not row 0. The
    // list must hold at least one row, because the cell is used without a null check.
    static std::string FirstRowMoney(UIWithdrawRecord* window) {
        return List(window)->CellFor(List(window)->FirstIndex())->GetComponent<CellRecord>()->money->Text();
    }
    // Counts log lines since the start of the test or the last logLines.clear(). It depends on the
    // words "product url": if that log text changes, the count drops to 0 and the checks for 0
    // loads pass without proving anything.
    int IconLoads() const {
        int loads = 0;
        for (const std::string& line : logLines)
            if (line.find("product url") != std::string::npos) ++loads;
        return loads;
    }
    // Icons are kept by product title. An empty sprite is enough, as the pop-ups count an entry as
    // cached whatever picture it holds.
    void Cache(const std::vector<std::string>& titles) {
        for (const std::string& title : titles) earning->proList[title] = engine::Sprite{};
    }
    // Returns the titles in child order. Inactive cells and cells waiting for destruction may
    // still hang under content, so both are passed over; otherwise a title from an earlier fill
    // could be counted again.
    static std::vector<std::string> ListedTitles(UISDKPopProductReferral* pop) {
        std::vector<std::string> titles;
        for (Node* cell : pop->content->Children())
            if (cell->ActiveSelf() && !cell->IsDestroying())
                titles.push_back(cell->GetComponent<UISDKCellReferralBar>()->name->Text());
        return titles;
    }

    test_support::ScriptedBackend backend;
    // Tests compare the whole list, so an address opened by mistake fails them just as a missing
    // one does.
    std::vector<std::string> opened;
};

TEST_F(WithdrawWindowsTest, RecordsShowOnTheFirstAnswerAndAskEachTabItsStatus) {
    // Answers are given out in the order they were added. The two differ in length, so the row
    // count shows which one was drawn: two rows for the first tab, one for the second.
    backend.records.Add(Orders(2));
    backend.records.Add(Orders(1));
    UIWithdrawRecord* window = OpenRecords();
    EXPECT_FALSE(window->GetNode()->ActiveSelf()) << "hidden until the answer";
    // Three frames' worth of time at 60 a second, enough for the request, the answer and the
    // drawing.
    Seconds(3.0 / 60);
    EXPECT_TRUE(window->GetNode()->ActiveSelf());
    EXPECT_EQ(List(window)->Count(), 2);
    Node* tabs = window->groupTab->GetNode();
    // An ASSERT, because the lines below use both children without checking them.
    ASSERT_EQ(tabs->ChildCount(), 2u);
    EXPECT_TRUE(tabs->GetChild(0)->Find("line")->ActiveSelf());
    EXPECT_FALSE(tabs->GetChild(1)->Find("line")->ActiveSelf());

    // Clicks the real button rather than calling OnTabChange, so the wiring from the tab to the
    // window is tested too.
    tabs->GetChild(1)->GetComponent<engine::Button>()->onClick.Invoke();
    Seconds(3.0 / 60);
    ASSERT_EQ(backend.recordRequests.size(), 2u);
    EXPECT_EQ(backend.recordRequests[0].status, 2) << "under review";
    EXPECT_EQ(backend.recordRequests[1].status, 1) << "completed";
    EXPECT_EQ(backend.recordRequests[1].pageNum, 0);
    EXPECT_EQ(List(window)->Count(), 1);
    EXPECT_TRUE(tabs->GetChild(1)->Find("line")->ActiveSelf());
}

// Both long answers have 30 rows but different coins, 100 and up against 500 and up, so the test
// can tell new contents from an unmoved list.
TEST_F(WithdrawWindowsTest, AnAnswerOfTheSameLengthRefreshesTheRowsInPlace) {
    backend.records.Add(Orders(30, 100));
    UIWithdrawRecord* window = OpenRecords();
    Seconds(3.0 / 60);
    List(window)->ScrollToIndex(10);
    Seconds(2.0 / 60);
    const int first = List(window)->FirstIndex();
    // The list must really have scrolled. With a first index of 0, the check below would also pass
    // for a list that had been refilled from the top.
    ASSERT_GT(first, 0);

    backend.records.Add(Orders(30, 500));
    window->Refresh();
    Seconds(3.0 / 60);
    EXPECT_EQ(List(window)->FirstIndex(), first) << "the scroll position stays";
    // Shows that the row was redrawn and not just left in place: at a first index of 10 the text
    // is "510 = 0.5", while the old answer would still read "110 = 0.5".
    EXPECT_EQ(FirstRowMoney(window), std::to_string(500 + first) + " = 0.5");

    backend.records.Add(Orders(4, 900));
    window->Refresh();
    Seconds(3.0 / 60);
    EXPECT_EQ(List(window)->FirstIndex(), 0) << "a new length refills from the top";
    EXPECT_EQ(List(window)->Count(), 4);
}

// Draws on the list's cell template directly, so no backend answer and no filled list are needed.
TEST_F(WithdrawWindowsTest, ARowShowsRegionAmountTimeAndAMarkForEveryStatus) {
    auto* window = UIManager::Instance()->OpenWindow<UIWithdrawRecord>(true);
    CellRecord* row = List(window)->cellTemplate->GetComponent<CellRecord>();
    row->Init(Order(1500, 7.5f));
    EXPECT_EQ(row->country->Text(), "XB/BRP");
    EXPECT_EQ(row->money->Text(), "1500 = 7.5");
    EXPECT_EQ(row->times->Text(), "2026-12-29 10:00:00");
    // Pairs of an order's status and the index of the mark it shows. 0 to 3 map to themselves; a
    // value outside that range, above or below, falls back to mark 3.
    const std::pair<int, int> marks[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {99, 3}, {-1, 3}};
    for (auto [status, mark] : marks) {
        row->Init(Order(1, 1, status));
        EXPECT_EQ(row->uISwitchChild->Index(), mark) << status;
    }
}

TEST_F(WithdrawWindowsTest, ALateRecordsAnswerDrawsNothing) {
    // Closed before its answer: the window stays closed and empty.
    backend.records.held = true;
    // While held is set, the answer stays in the backend and the request stays open, which leaves
    // room to close the window between asking and drawing.
    backend.records.Add(Orders(3));
    UIWithdrawRecord* window = OpenRecords();
    Seconds(2.0 / 60);
    window->Close();
    backend.records.held = false;
    // Far longer than an answer needs to draw, so a window that still reacted to it would show up
    // here.
    Seconds(1);
    EXPECT_FALSE(window->GetNode()->ActiveSelf());
    EXPECT_EQ(List(window)->Count(), 0);

    // A tab change overtakes the first tab's request: only the second tab's answer draws.
    backend.records.held = true;
    // Five rows for the overtaken request and two for the later one, so the counts below tell them
    // apart.
    backend.records.Add(Orders(5));
    backend.records.Add(Orders(2));
    window = OpenRecords();
    Seconds(2.0 / 60);
    window->OnTabChange(1);
    backend.records.held = false;
    Seconds(3.0 / 60);
    EXPECT_TRUE(window->GetNode()->ActiveSelf());
    EXPECT_EQ(List(window)->Count(), 2);
    // The data behind the list is checked as well as the list: 5 would mean that the late answer
    // replaced it, 7 that it was appended.
    EXPECT_EQ(window->Records().size(), 2u);
}

TEST_F(WithdrawWindowsTest, TheGroupLinkShowsAndOpensOnlyAsAWebAddress) {
    auto* success = UIManager::Instance()->OpenWindow<UIWithdrawSuccess>(true);
    ADStrategyResponseData strategy;
    strategy.data.groupLink = "https://group.example/join";
    // The link must be stored before Init, which is where the window takes it from. The loop below
    // repeats the two steps in the same order.
    OSDataManager::I().SetADStrategyResponseData(strategy);
    success->Init();
    EXPECT_TRUE(success->httpsTxt->GetNode()->ActiveSelf());
    EXPECT_EQ(success->httpsTxt->Text(), "https://group.example/join");
    success->OnButtonClick();

    for (const char* link : {"", "file:///etc/passwd", "intent://x#Intent;end", "mailto:a@b.example"}) {
        strategy.data.groupLink = link;
        OSDataManager::I().SetADStrategyResponseData(strategy);
        success->Init();
        // *link is the first character, so the comparison is false just for the empty string. The
        // other three links are shown as text although a click on them opens nothing.
        EXPECT_EQ(success->linkGroup->ActiveSelf(), *link != 0) << link;
        EXPECT_EQ(success->httpsTxt->GetNode()->ActiveSelf(), *link != 0) << link;
        success->OnButtonClick();
    }
    // The single entry comes from the click before the loop; the four clicks inside it added
    // nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://group.example/join"});
}

TEST_F(WithdrawWindowsTest, TheListPopUpFeaturesTheFirstProductAndListsTheRest) {
    ProductReferralListData lists;
    for (const char* title : {"Apple", "Berry", "Cherry", "Date"}) lists.products.push_back(Product(title));
    earning->productDataList = lists;
    Cache({"Apple", "Berry", "Cherry", "Date"});
    auto* pop = UIManager::Instance()->GetWindow<UISDKPopProductReferral>(true);
    // Init is a task that finishes over later frames. Forget lets it run without a waiting caller,
    // which is why time must pass before the checks.
    pop->Init().Forget();
    Seconds(2.0 / 60);
    EXPECT_EQ(pop->bigBar->name->Text(), "Apple");
    EXPECT_EQ(ListedTitles(pop), (std::vector<std::string>{"Berry", "Cherry", "Date"}));
    EXPECT_EQ(IconLoads(), 0) << "every icon is cached";

    // Reopened after the preloaded list changed: the first list stays.
    lists.products = {Product("Elder")};
    earning->productDataList = lists;
    pop->Init().Forget();
    Seconds(2.0 / 60);
    EXPECT_EQ(pop->bigBar->name->Text(), "Apple");
    EXPECT_EQ(ListedTitles(pop), (std::vector<std::string>{"Berry", "Cherry", "Date"}));
}

TEST_F(WithdrawWindowsTest, IconLoadsStartOnlyWhenTheCacheIsShort) {
    ProductReferralListData lists;
    for (const char* title : {"Apple", "Berry", "Cherry"}) {
        lists.products.push_back(Product(title));
        // The same products go into both lists because the pop-ups read different ones: the list
        // pop-up reads products, the after-withdrawal pop-up reads withdrawalPopUpProducts.
        lists.withdrawalPopUpProducts.push_back(Product(title));
    }
    earning->productDataList = lists;
    Cache({"Apple", "Berry"});
    UIManager::Instance()->GetWindow<UISDKPopProductReferral>(true)->Init().Forget();
    Seconds(2.0 / 60);
    EXPECT_EQ(IconLoads(), 3) << "two cached of three: all three load";

    // Both are emptied so that the second half counts from zero: with the old log lines the result
    // would be 4 instead of 1, and with cached icons no load would be needed.
    earning->proList.clear();
    logLines.clear();
    UIManager::Instance()->GetWindow<UIPopWithdrawReferral>(true)->Init().Forget();
    Seconds(2.0 / 60);
    EXPECT_EQ(IconLoads(), 1) << "the after-withdrawal pop-up loads its one product's icon";
}

// No productDataList is set here, so each pop-up has to ask the backend for its products.
TEST_F(WithdrawWindowsTest, WithoutAPreloadedListThePopUpAsksAndSurvivesAnEmptyAnswer) {
    ProductReferralResponseData answer;
    answer.code = "2000";
    answer.data.withdrawalPopUpProducts = {Product("Fig"), Product("Grape")};
    backend.referral.Add(answer);
    auto* pop = UIManager::Instance()->GetWindow<UIPopWithdrawReferral>(true);
    pop->Init().Forget();
    Seconds(3.0 / 60);
    EXPECT_EQ(pop->bigBar->name->Text(), "Fig");
    // Fig moves to the featured cell, so of the two answered products one is left.
    EXPECT_EQ(pop->products.size(), 1u);

    backend.referral.Add(ProductReferralResponseData{});  // refused, no products
    auto* list = UIManager::Instance()->GetWindow<UISDKPopProductReferral>(true);
    list->Init().Forget();
    Seconds(3.0 / 60);
    EXPECT_FALSE(list->bigBar->GetNode()->ActiveSelf()) << "no product, no featured cell";
    EXPECT_TRUE(ListedTitles(list).empty());
}

TEST_F(WithdrawWindowsTest, ADownloadOpensWithoutAnAdAndOnlyForWebOrStoreAddresses) {
    // A web address comes back unchanged, while a store link is rewritten as the store's web page
    // with the same id.
    EXPECT_EQ(DownloadPage("https://store.example/x"), "https://store.example/x");
    EXPECT_EQ(DownloadPage("market://details?id=com.example.fig"),
              "https://play.google.com/store/apps/details?id=com.example.fig");
    // Refused inputs give nullopt rather than an empty string: no address, a scheme other than web
    // or store, an id with characters that do not belong in one, and a host with a space.
    for (const char* bad : {"", "javascript:alert(1)", "file:///tmp/a.apk", "market://details?id=a;rm -rf",
                            "https://a b.example/"})
        EXPECT_EQ(DownloadPage(bad), std::nullopt) << bad;

    ProductReferralListData lists;
    lists.withdrawalPopUpProducts = {Product("Fig")};
    earning->productDataList = lists;
    auto* pop = UIManager::Instance()->GetWindow<UIPopWithdrawReferral>(true);
    pop->Init().Forget();
    Seconds(2.0 / 60);
    pop->bigBar->GetNode()->Find("download")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/Fig"});
    EXPECT_TRUE(requests.empty()) << "no ad stands before the download";
}

TEST_F(WithdrawWindowsTest, ShippedTemplatesBuildCleanlyAndNameOnlyBuiltPictures) {
    // Pictures are left out: a test has no GL context to make their textures in, so their names
    // are checked against the built atlases below instead.
    auto problems = [] {
        // Drops every problem that mentions an atlas and keeps the rest in order, so a failed
        // check prints what went wrong.
        std::vector<std::string> found;
        for (const std::string& problem : engine::Problems::All())
            if (problem.find("atlas") == std::string::npos) found.push_back(problem);
        return found;
    };
    // The scene built every window once already; each is built again on its own.
    EXPECT_EQ(problems(), std::vector<std::string>{});
    Node* canvas = engine->Scenes().FindNode("Canvas");
    for (const char* path : kWindows) {
        EXPECT_NE(UILayerCollect::PlaceTemplate(path, canvas, true), nullptr) << path;
        Seconds(2.0 / 60);
        // The list was empty before the loop, so the first path to fail is the one whose template
        // added the problem.
        EXPECT_EQ(problems(), std::vector<std::string>{}) << path;
    }
    // The picture check needs built atlases. Without the variable the test ends as skipped, but
    // the template checks above have already run.
    const char* build = std::getenv("TJ_BUILD_DIR");
    if (!build) GTEST_SKIP() << "TJ_BUILD_DIR names the build with the atlases";
    std::set<std::string> sprites;
    // Goes up from this source file through rewards and tests to the project root, then down to
    // assets/templates, so the templates are found from where the source lies.
    const std::filesystem::path templates =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "templates";
    test_support::CollectTemplateSprites(templates, kWindows, sprites);
    // The row and the referral cell are templates of their own and are not in kWindows, so their
    // pictures are added by name. The set keeps a picture used in several templates once.
    test_support::CollectTemplateSprites(
        templates, {"rewards/parts/cell_record", "rewards/parts/uisdk_cell_referral_bar"}, sprites);
    EXPECT_EQ(test_support::MissingAtlasFrames(sprites, build), std::vector<std::string>{});
}

}  // namespace

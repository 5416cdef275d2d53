// The cash balance by taps and typing on the real game against the demo backend: videos in the
// treasure box, the withdraw tutorial, two cash-outs with their follow-up windows, the records and a
// change of region, with the demo ledger checked against the screen at each step; then orders sent
// into a silent server, and answers with odd data.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "backend/bridges/temp_ad_bridge_android.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "game_session.h"
#include "standins/demo_backend/demo_backend.h"

namespace e2e {
namespace {

constexpr const char* kAccount = "payee.jelly@example.org";

/// What the demo ledger holds for the one player of a test.
struct Books {
    int64_t coin = -1;
    std::string country;
    std::vector<int> orderStatus;
};

Books ReadBooks(DemoBackend& server) {
    Books books;
    std::ifstream in(server.LedgerFile());
    const json ledger = json::parse(in, nullptr, false);
    if (ledger.is_discarded() || !ledger.contains("players") || ledger["players"].size() != 1) {
        ADD_FAILURE() << "the demo ledger holds no single player";
        return books;
    }
    const json& player = ledger["players"].begin().value();
    books.coin = player.value("coin", int64_t(-1));
    books.country = player.value("country", "");
    for (const json& order : player.value("orders", json::array()))
        books.orderStatus.push_back(order.value("status", -1));
    return books;
}

int64_t Digits(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

/// The coin balance the top bar's cash widget shows.
int64_t WidgetCoins(Session& game) {
    return Digits(game::LevelBot::Text(game.Tree(), "UISDKRpInfoRoot/btnWithdraw/amount"));
}

/// Active nodes carrying `component` whose path contains `within`, in tree order.
std::vector<json> NodesWith(const json& nodes, const std::string& component, const std::string& within) {
    std::vector<json> found;
    for (const json& node : nodes)
        if (node["path"].get<std::string>().find(within) != std::string::npos &&
            game::LevelBot::HasComponent(node, component))
            found.push_back(node);
    return found;
}

bool TapAt(Session& game, const json& node) {
    if (!node.value("tappable", false)) return false;
    game.Tap(node["x"].get<double>(), node["y"].get<double>());
    return true;
}

/// Steps until the node takes taps; false when it did not within the budget.
bool WaitFor(Session& game, const std::string& suffix, int budget = 600) {
    for (int frames = 0; frames < budget; frames += 10) {
        if (game::LevelBot::Find(game.Tree(), suffix, true)) return true;
        game.Step(10);
    }
    return false;
}

/// Opens the treasure box from the home screen and watches videos in it until the balance the
/// server keeps reaches `coins`, then collects.
void EarnInTheTreasureBox(Session& game, DemoBackend& server, int64_t coins) {
    ASSERT_TRUE(TapWhenReady(game, "rightColumn/right/crashBtn/face"))
        << "no treasure box on the home screen";
    for (int ads = 0; ReadBooks(server).coin < coins; ++ads) {
        ASSERT_LT(ads, 12) << "the treasure box never paid enough";
        const int before = server.CallsTo("/reward/imp");
        ASSERT_TRUE(TapWhenReady(game, "UIAward/window/getBtn", 600))
            << "no get button after " << ads << " ads";
        for (int frames = 0; server.CallsTo("/reward/imp") == before && frames < 1200; frames += 10)
            game.Step(10);
        ASSERT_EQ(server.CallsTo("/reward/imp"), before + 1) << "the video was not rewarded";
        game.Step(60);
    }
    // The close button holds back for two seconds after each paid video.
    ASSERT_TRUE(TapWhenReady(game, "UIAward/window/closeBtn", 300));
    game.Step(180);
}

void TypeInto(Session& game, const std::string& suffix, const std::string& text) {
    ASSERT_TRUE(TapWhenReady(game, suffix)) << suffix;
    game.Run({{"op", "type"}, {"text", text}});
    game.Step(2);
}

/// Everything the game wrote under its data folder, read as bytes.
std::string AllFiles(const std::filesystem::path& dir) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
}

/// From the home screen with enough coins: the widget's withdraw button, the tutorial's option and
/// its withdraw button, up to the first provider's form with the account typed in.
void OpenTheFirstForm(Session& game) {
    ASSERT_TRUE(TapWhenReady(game, "UISDKRpInfoRoot/btnWithdraw"));
    ASSERT_TRUE(TapWhenReady(game, "UIGuideTutorial/grid/page2/optionFocus/cell", 600));
    ASSERT_TRUE(TapWhenReady(game, "UIGuideTutorial/grid/page2/withdrawFocus/withdrawBtn/button"));
    ASSERT_TRUE(WaitFor(game, "UIRBWithdraw/fit/window/rows/email/input"));
    TypeInto(game, "UIRBWithdraw/fit/window/rows/email/input", kAccount);
}

/// Labels under `within` whose text does not fit them.
std::vector<std::string> Overflowing(const json& nodes, const std::string& within) {
    std::vector<std::string> paths;
    for (const json& node : nodes)
        if (node.value("overflow", false) &&
            node["path"].get<std::string>().find(within) != std::string::npos)
            paths.push_back(node["path"].get<std::string>() + ": " + node.value("text", ""));
    return paths;
}

class CashJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            std::lock_guard lock(logMutex_);
            log_.append(line).append("\n");
        });
    }
    void TearDown() override { engine::Log::SetSink({}); }
    std::string Log() {
        std::lock_guard lock(logMutex_);
        return log_;
    }

private:
    std::mutex logMutex_;
    std::string log_;
};

TEST_F(CashJourneyTest, FromTheFirstVideoToTwoCashOutsTheRecordsAndANewRegion) {
    const auto dir = FreshDir("cash-journey");
    Session game(dir, 47, "Home");
    ASSERT_TRUE(game.Ok());
    DemoBackend* server = game.Host().Demo();
    ASSERT_NE(server, nullptr);
    game.Run({{"op", "ad"}, {"outcome", "reward"}});
    game.Step(240);
    ASSERT_EQ(ReadBooks(*server).coin, 0);
    EXPECT_EQ(WidgetCoins(game), 0);

    // Videos in the treasure box until two of the smallest cash-outs (5 CTP, 50,000 coins) are paid.
    EarnInTheTreasureBox(game, *server, 100'000);
    const int64_t earned = ReadBooks(*server).coin;
    EXPECT_EQ(WidgetCoins(game), earned) << "the widget does not show the server's balance";

    // The widget's withdraw button: the cash-out screen, and over it the tutorial's second step
    // pointing at the first option.
    ASSERT_TRUE(TapWhenReady(game, "UISDKRpInfoRoot/btnWithdraw"));
    ASSERT_TRUE(WaitFor(game, "UIGuideTutorial/grid/page2/optionFocus/cell"))
        << "no tutorial on the first option";
    EXPECT_EQ(
        Digits(game::LevelBot::Text(game.Tree(), "UIRBWithdrawCash/fit/window/body/balance/coins/amount")),
        earned);
    ASSERT_TRUE(TapWhenReady(game, "UIGuideTutorial/grid/page2/optionFocus/cell"));
    ASSERT_TRUE(TapWhenReady(game, "UIGuideTutorial/grid/page2/withdrawFocus/withdrawBtn/button"));

    // The form of the first provider (a play wallet addressed by e-mail).
    ASSERT_TRUE(WaitFor(game, "UIRBWithdraw/fit/window/rows/email/input"));
    EXPECT_EQ(game::LevelBot::Text(game.Tree(), "UIRBWithdraw/fit/window/provider/name"),
              "Jelly Wallet (play money)");
    TypeInto(game, "UIRBWithdraw/fit/window/rows/email/input", kAccount);
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdraw/fit/window/send"));
    ASSERT_TRUE(WaitFor(game, "UIWithdrawSuccess/window/closeBtn"))
        << "no success window after the first order";
    Books books = ReadBooks(*server);
    EXPECT_EQ(books.coin, earned - 50'000);
    EXPECT_EQ(books.orderStatus, std::vector<int>{2});
    ASSERT_TRUE(TapWhenReady(game, "UIWithdrawSuccess/window/closeBtn"));
    game.Step(120);
    EXPECT_EQ(
        Digits(game::LevelBot::Text(game.Tree(), "UIRBWithdrawCash/fit/window/body/balance/coins/amount")),
        books.coin)
        << "the cash-out screen did not take the new balance";

    // The second order, chosen on the cash-out screen itself: the first option of the first tab.
    const std::vector<json> options = NodesWith(game.Tree(), "UIWithdrawCashItem", "UIRBWithdrawCash");
    ASSERT_FALSE(options.empty());
    ASSERT_TRUE(TapAt(game, options.front()));
    game.Step(5);
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/body/content/btnWithdrawCash"));
    ASSERT_TRUE(WaitFor(game, "UIRBWithdraw/fit/window/rows/email/input"));
    TypeInto(game, "UIRBWithdraw/fit/window/rows/email/input", kAccount);
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdraw/fit/window/send"));
    ASSERT_TRUE(WaitFor(game, "UIPopWithdrawReferral/window/closeBtn"))
        << "the second order is followed by a referral";
    books = ReadBooks(*server);
    EXPECT_EQ(books.coin, earned - 100'000);
    EXPECT_EQ(books.orderStatus, (std::vector<int>{2, 2}));
    ASSERT_TRUE(TapWhenReady(game, "UIPopWithdrawReferral/window/closeBtn"));
    game.Step(120);

    // The records: both orders under review; two minutes later both completed.
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/body/BtnRecord"));
    game.Step(120);
    EXPECT_EQ(NodesWith(game.Tree(), "CellRecord", "UIWithdrawRecord").size(), 2u);
    ASSERT_TRUE(TapWhenReady(game, "UIWithdrawRecord/fit/window/closeBtn"));
    game.Step(2 * 60 * 60 + 60);
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/body/BtnRecord"));
    game.Step(120);
    const std::vector<json> tabs = NodesWith(game.Tree(), "Button", "UIWithdrawRecord/fit/window/tabs/");
    ASSERT_GE(tabs.size(), 2u);
    ASSERT_TRUE(TapAt(game, tabs[1]));
    game.Step(120);
    EXPECT_EQ(NodesWith(game.Tree(), "CellRecord", "UIWithdrawRecord").size(), 2u) << "completed orders";
    EXPECT_EQ(ReadBooks(*server).orderStatus, (std::vector<int>{1, 1}));
    ASSERT_TRUE(TapWhenReady(game, "UIWithdrawRecord/fit/window/closeBtn"));
    game.Step(60);

    // A new region: Berryland, whose play money is the BRP.
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/body/balance/btnSwitch"));
    ASSERT_TRUE(WaitFor(game, "UISwitchRegin/fit/window/btnConfirm"));
    const json nodes = game.Tree();
    // Rows share one name: the row is the one whose label follows it in the tree.
    const json* berryland = nullptr;
    const json* row = nullptr;
    for (const json& node : nodes) {
        if (node["path"].get<std::string>().find("UISwitchRegin") == std::string::npos) continue;
        if (game::LevelBot::HasComponent(node, "SwitchItem")) row = &node;
        if (row && node.value("text", "").ends_with("/XB")) berryland = row;
    }
    ASSERT_NE(berryland, nullptr) << "no Berryland row";
    ASSERT_TRUE(TapAt(game, *berryland));
    game.Step(5);
    ASSERT_TRUE(TapWhenReady(game, "UISwitchRegin/fit/window/btnConfirm"));
    game.Step(180);
    books = ReadBooks(*server);
    EXPECT_EQ(books.country, "XB");
    EXPECT_EQ(game::LevelBot::Text(game.Tree(), "UIRBWithdrawCash/fit/window/body/balance/region/city"),
              "XB/BRP");
    EXPECT_EQ(
        Digits(game::LevelBot::Text(game.Tree(), "UIRBWithdrawCash/fit/window/body/balance/coins/amount")),
        books.coin);

    // Closing the screen: the widget shows the balance the server keeps.
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/BtnClose"));
    game.Step(120);
    EXPECT_EQ(WidgetCoins(game), books.coin);

    // The account typed in the form reached neither a log line nor a file.
    EXPECT_EQ(Log().find(kAccount), std::string::npos) << "the payee's account in the log";
    EXPECT_EQ(AllFiles(dir).find(kAccount), std::string::npos) << "the payee's account in a file";
    const json problems = game.Stats()["problems"];
    EXPECT_TRUE(problems.empty()) << problems.dump(1);
}

TEST_F(CashJourneyTest, TheHostOpensTheCashOutScreenAndClosesItBeforeItsOwnVideo) {
    const auto dir = FreshDir("cash-host");
    Session game(dir, 53, "Home");
    ASSERT_TRUE(game.Ok());
    game.Run({{"op", "ad"}, {"outcome", "reward"}});
    game.Step(240);
    TempAd::TempAdBridgeListenerProxy host;
    host.JavaSide()->Call("ShowWithdrawLayer", {});
    ASSERT_TRUE(WaitFor(game, "UIRBWithdrawCash/fit/window/BtnClose"))
        << "the host's request opened no cash-out screen";
    EXPECT_EQ(game::LevelBot::Text(game.Tree(), "UIRBWithdrawCash/fit/window/body/balance/region/city"),
              "XC/CTP");

    host.JavaSide()->Call("ShowAd", {});
    game.Step(90);
    EXPECT_EQ(game::LevelBot::Find(game.Tree(), "UIRBWithdrawCash/fit/window/BtnClose"), nullptr)
        << "the cash-out screen stayed over the host's video";
    game.Step(600);
    const json problems = game.Stats()["problems"];
    EXPECT_TRUE(problems.empty()) << problems.dump(1);
}

TEST_F(CashJourneyTest, PressingSendIntoASilentServerAndLeavingMakesAtMostOneOrder) {
    for (const bool carriedOut : {false, true}) {
        const std::string label = carriedOut ? "carried out, answer lost" : "never carried out";
        const auto dir = FreshDir(std::string("cash-storm-") + (carriedOut ? "done" : "lost"));
        Session game(dir, 59, "Home");
        ASSERT_TRUE(game.Ok());
        DemoBackend* server = game.Host().Demo();
        ASSERT_NE(server, nullptr);
        game.Run({{"op", "ad"}, {"outcome", "reward"}});
        game.Step(240);
        EarnInTheTreasureBox(game, *server, 50'000);
        const int64_t earned = ReadBooks(*server).coin;
        OpenTheFirstForm(game);

        // The server holds the order's answer for two seconds, then drops the connection.
        DemoFault silence;
        silence.kind = DemoFault::Kind::Hang;
        silence.path = "/withdrawal/obtain";
        silence.hold = std::chrono::seconds(2);
        silence.carryOut = carriedOut;
        server->InjectFault(silence);
        for (int press = 0; press < 3; ++press) {
            TapNode(game, game.Tree(), "UIRBWithdraw/fit/window/send");
            game.Step(6);
        }
        // The player leaves for a level while the order is still out.
        ASSERT_TRUE(game.Host().GetEngine().Scenes().LoadScene("Game")) << label;
        game.Step(300);
        EXPECT_EQ(server->CallsTo("/withdrawal/obtain"), 1) << label;
        const Books books = ReadBooks(*server);
        EXPECT_EQ(books.orderStatus.size(), carriedOut ? 1u : 0u) << label;
        EXPECT_EQ(books.coin, carriedOut ? earned - 50'000 : earned) << label;
        game.Step(300);
        const json problems = game.Stats()["problems"];
        EXPECT_TRUE(problems.empty()) << label << ": " << problems.dump(1);
    }
    EXPECT_EQ(Log().find(kAccount), std::string::npos) << "the payee's account in the log";
}

TEST_F(CashJourneyTest, OddAnswersLeaveScreensThatShowAndClose) {
    const auto dir = FreshDir("cash-odd");
    Session game(dir, 61, "Home");
    ASSERT_TRUE(game.Ok());
    DemoBackend* server = game.Host().Demo();
    ASSERT_NE(server, nullptr);
    const std::string base = server->Endpoints().baseUrl;
    const std::string longText(600, 'W');
    std::vector<std::vector<std::string>> launched;
    engine::SetAddressLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    // Products with markup in their texts and icons that are no pictures, for the start-up's list.
    DemoFault products;
    products.kind = DemoFault::Kind::Data;
    products.path = "/common/productReferral/get";
    products.data = json{
        {"products", json::array({json{{"title", "<color=#FF0000>Loud</color>" + longText},
                                       {"desc", "<size=200>big</size>"},
                                       {"iconUrl", base + "/user/info"},
                                       {"downloadUrl", "file:///etc/passwd"}},
                                  json{{"title", ""}, {"iconUrl", "ftp://nowhere/x.png"}}})},
        {"withdrawalPopUpProducts",
         json::array()}}.dump();
    server->InjectFault(products);
    game.Step(240);

    struct Case {
        const char* what;
        json info;
    };
    const Case cases[] = {
        {"no providers", json{{"udCoin", 10}, {"paymentProviders", nullptr}}},
        {"an empty answer", json::object()},
        {"absurd fields",
         json{{"udCoin", -5},
              {"udAmount", "lots"},
              {"countryCode", "<b>" + longText + "</b>"},
              {"currencyCode", longText},
              {"nationalFlagUrl", base + "/user/info"},
              {"paymentProviders",
               json::array({json{{"id", 1},
                                 {"name", "<color=red>" + longText + "</color>"},
                                 {"logoUrl", "ftp://x"},
                                 {"items", json::array()}},
                            json{{"name", "odd items"},
                                 {"items", json::array({json{{"remainTimes", -3},
                                                             {"allTimes", 0},
                                                             {"amount", 1e30},
                                                             {"coin", 2147483647},
                                                             {"type", 7},
                                                             {"currencyCode", "<i>x</i>"}}})}}})}}},
    };
    for (const Case& c : cases) {
        DemoFault odd;
        odd.kind = DemoFault::Kind::Data;
        odd.path = "/withdrawal/info";
        odd.data = c.info.dump();
        odd.times = 50;
        server->InjectFault(odd);
        ASSERT_TRUE(TapWhenReady(game, "UISDKRpInfoRoot/btnWithdraw")) << c.what;
        ASSERT_TRUE(WaitFor(game, "UIRBWithdrawCash/fit/window/BtnClose"))
            << c.what << ": no cash-out screen";
        game.Step(60);
        EXPECT_EQ(Overflowing(game.Tree(), "UIRBWithdrawCash"), std::vector<std::string>{}) << c.what;
        // Every tab and option can be pressed; the withdraw check answers with a notice.
        for (const json& tab : NodesWith(game.Tree(), "CountryCode", "UIRBWithdrawCash")) TapAt(game, tab);
        for (const json& option : NodesWith(game.Tree(), "UIWithdrawCashItem", "UIRBWithdrawCash"))
            TapAt(game, option);
        TapNode(game, game.Tree(), "UIRBWithdrawCash/fit/window/body/content/btnWithdrawCash");
        game.Step(30);
        TapNode(game, game.Tree(), "UIRBWithdraw/fit/window/closeBtn");
        game.Step(30);
        ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/BtnClose")) << c.what;
        game.Step(60);
        EXPECT_EQ(game::LevelBot::Find(game.Tree(), "UIRBWithdrawCash/fit/window/BtnClose"), nullptr)
            << c.what;
        server->ClearFaults();
    }

    // Orders with a status out of range and texts that are too long or carry markup.
    game.Run({{"op", "step"}, {"frames", 10}});
    ASSERT_TRUE(TapWhenReady(game, "UISDKRpInfoRoot/btnWithdraw"));
    ASSERT_TRUE(WaitFor(game, "UIRBWithdrawCash/fit/window/body/BtnRecord"));
    DemoFault records;
    records.kind = DemoFault::Kind::Data;
    records.path = "/withdrawal/record";
    records.times = 50;
    records.data = json{{"record", json::array({json{{"status", 99},
                                                     {"coin", -1},
                                                     {"amount", 1e38},
                                                     {"createTime", "<b>" + longText + "</b>"},
                                                     {"countryCode", longText},
                                                     {"currencyCode", "<i>"}},
                                                json{{"status", -4}}})}}
                       .dump();
    server->InjectFault(records);
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/body/BtnRecord"));
    game.Step(120);
    EXPECT_EQ(NodesWith(game.Tree(), "CellRecord", "UIWithdrawRecord").size(), 2u);
    EXPECT_EQ(Overflowing(game.Tree(), "UIWithdrawRecord"), std::vector<std::string>{});
    ASSERT_TRUE(TapWhenReady(game, "UIWithdrawRecord/fit/window/closeBtn"));
    ASSERT_TRUE(TapWhenReady(game, "UIRBWithdrawCash/fit/window/BtnClose"));
    server->ClearFaults();
    game.Step(60);

    // The referral list from the odd start-up answer.
    ASSERT_TRUE(TapWhenReady(game, "UISDKMoreBtn/face"));
    game.Step(120);
    EXPECT_EQ(Overflowing(game.Tree(), "UISDKPopProductReferral"), std::vector<std::string>{});
    for (const json& cell : NodesWith(game.Tree(), "UISDKCellReferralBar", "UISDKPopProductReferral")) {
        for (const json& node : game.Tree())
            if (node["path"].get<std::string>().rfind(cell["path"].get<std::string>(), 0) == 0 &&
                game::LevelBot::HasComponent(node, "Button"))
                TapAt(game, node);
    }
    game.Step(30);
    EXPECT_TRUE(launched.empty()) << "an address was opened: " << launched.front().back();
    engine::SetAddressLauncher({});
    const json problems = game.Stats()["problems"];
    EXPECT_TRUE(problems.empty()) << problems.dump(1);
}

}  // namespace
}  // namespace e2e

// The demo backend's cash-out of play money: what it offers, what an order takes, the daily
// limits, the records and their review, refusals that change nothing, and payee details that
// reach neither the ledger nor the log.
#include <mutex>
#include <vector>

#include "demo_backend_fixture.h"

#include "backend/records/login_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "backend/records/withdrawal_order_records.h"
#include "backend/records/withdrawal_record_records.h"
#include "engine/net/md5_digest.h"
#include "engine/platform/log.h"

namespace demo_test {
namespace {

// Runs play-money cash-outs through the demo backend's HTTP calls and compares the answers with
// the balance, the record lists and the ledger file. A test first writes a ledger with a known
// balance and country, then starts the backend on it, orders, and asks again for info and records
// to see what changed. Time is the fixture's millisecond clock, which a test moves by hand to end
// a review or a day. The client sends this token as it stands, while the books hold its MD5
// digest.
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

class DemoCashTest : public DemoBackendTest {
protected:
    /// Books in which the test device already has a token, coins and a country.
    void StartWith(int64_t coins, const std::string& country) {
        // The ledger has to be in place before Start, which takes the balance, the country and the
        // next order number from it. Writing it anew also wipes the orders of an earlier run, so a
        // test can call StartWith again after a Stop. The doubled braces are fmt escapes for
        // single ones in the JSON.
        WriteFile(dataDir_ / "demo_backend_ledger.json",
                  fmt::format(R"({{"version": 1, "maxAppKey": "k1", "topOnAppKey": "k2", "nextOrderId": 500,
                       "nextNumber": 2, "players": {{"android-test-1": {{"tokens": ["{}"], "number": 1,
                       "coin": {}, "country": "{}", "orders": []}}}}}})",
                              engine::Md5Hex(kToken), coins, country));
        DemoBackendOptions options;
        // The order test moves the clock by exactly this long to see a review end, so the two
        // values must change together.
        options.reviewTime = std::chrono::minutes(10);
        Start(options);
        client().token = kToken;
    }

    // Fills in all payee fields, so an order is complete unless a test spoils it. The change runs
    // last and can therefore override any field set here; an empty function leaves the order as it
    // is.
    WithdrawalResponseData Order(int32_t provider, int32_t option, int32_t type = 1,
                                 std::function<void(WithdrawalRequestData&)> change = {}) {
        WithdrawalRequestData order;
        order.paymentProviderId = provider;
        order.paymentProviderItemId = option;
        order.withdrawalType = type;
        order.accountNo = "payee@example.org";
        order.fullName = "Ada Payee";
        order.documentType = "DEMO_CARD";
        order.documentId = "DOC-778899";
        if (change) change(order);
        return client().Call<WithdrawalResponseData>("/withdrawal/obtain", order);
    }

    // Status 2 lists orders under review, status 1 completed ones. The answer's code is dropped
    // here, so an empty list alone does not tell a refused call from one that found nothing.
    std::vector<WithdrawalRecordData> Records(int32_t status) {
        WithdrawalRecordRequestData request;
        request.status = status;
        return client().Call<WithdrawalRecordResponseData>("/withdrawal/record", request).data.record;
    }

    WithdrawalInfoData Info() {
        return client().Ask<WithdrawalInfoResponseData>("GET", "/withdrawal/info").data;
    }
};

TEST_F(DemoCashTest, InfoOffersTheProvidersAndOptionsOfThePlayersCountry) {
    StartWith(1'000'000, "XC");
    const WithdrawalInfoData info = Info();
    EXPECT_EQ(info.udCoin, 1'000'000);
    // Citrusia counts 10,000 coins to 1 CTP, so 1,000,000 coins are worth 100 CTP and the 5 CTP
    // option below costs 50,000.
    EXPECT_EQ(info.udAmount, 100.f);
    EXPECT_EQ(info.udPendingAmount, 0.f);
    EXPECT_EQ(info.currencyCode, "CTP");
    EXPECT_EQ(info.nationalFlagUrl, backend_.Endpoints().baseUrl + "/pictures/flag_citrusia.png");
    // Fatal on purpose, as the lines below index the three providers.
    ASSERT_EQ(info.paymentProviders.size(), 3u);

    const PaymentProviders& jelly = info.paymentProviders[0];
    EXPECT_EQ(jelly.name, "Jelly Wallet (play money)");
    EXPECT_EQ(jelly.logoUrl, backend_.Endpoints().baseUrl + "/pictures/logo_jelly_wallet.png");
    EXPECT_EQ(jelly.inputParams.accountNo.inputType, "EMAIL");
    EXPECT_EQ(jelly.inputParams.fullName.require, "f");
    ASSERT_EQ(jelly.items.size(), 3u);
    EXPECT_EQ(jelly.items[0].amount, 5.f);
    EXPECT_EQ(jelly.items[0].coin, 50'000);
    // No order has been placed yet, so what remains equals the whole daily allowance.
    EXPECT_EQ(jelly.items[0].remainTimes, 3);
    EXPECT_EQ(jelly.items[0].allTimes, 3);
    EXPECT_EQ(jelly.items[0].commissionSwitch, 0);
    EXPECT_EQ(jelly.items[0].type, 1);

    const PaymentProviders& piggy = info.paymentProviders[1];
    EXPECT_EQ(piggy.inputParams.fullName.require, "t");
    EXPECT_EQ(piggy.items[0].commissionSwitch, 1);
    // The commission is a tenth of the option: 5,000 of 50,000 coins, or 0.5 of 5 CTP.
    EXPECT_EQ(piggy.items[0].commissionCoin, 5'000);
    EXPECT_EQ(piggy.items[0].commissionAmount, 0.5f);

    // Between them the providers ask for every kind of account.
    const PaymentProviders& honey = info.paymentProviders[2];
    EXPECT_EQ(piggy.inputParams.accountNo.inputType, "PHONE_NUMBER");
    EXPECT_EQ(honey.inputParams.accountNo.inputType, "TEXT");
    ASSERT_EQ(honey.items.size(), 3u);
    EXPECT_EQ(honey.items.back().type, 2) << "a custom amount";
}

TEST_F(DemoCashTest, AnOrderTakesItsCoinsAndKeepsNoPayeeDetails) {
    std::mutex logged;
    std::string log;
    // Set before StartWith, so lines logged while the backend starts are searched too. The lock is
    // there because lines may come from the server's threads as well as from this one.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) {
        std::lock_guard lock(logged);
        log.append(line).append("\n");
    });
    StartWith(1'000'000, "XC");

    const WithdrawalResponseData order = Order(2, 1201);  // Piggy Post, 5 CTP, a tenth on top
    // The sink refers to two locals of this test, so it has to be gone before they are. The log
    // searched below covers the start and the order, not the later record queries.
    engine::Log::SetSink({});
    ASSERT_EQ(order.code, "2000") << order.msg;
    EXPECT_EQ(order.data.orderId, "500");
    // 50,000 coins for 5 CTP plus 5,000 commission make 55,000. That leaves 945,000 of the
    // million, worth 94.5 CTP, while the pending amount counts the 5 CTP without the commission.
    EXPECT_EQ(order.data.reduceCoin, 55'000);
    EXPECT_EQ(order.data.commissionCion, 5'000);
    EXPECT_EQ(order.data.udCoin, 945'000);
    EXPECT_EQ(order.data.udAmount, 94.5f);
    EXPECT_EQ(order.data.udPendingAmount, 5);
    EXPECT_EQ(order.data.status, 2);
    EXPECT_NE(order.notice.msg.find("Play money"), std::string::npos) << order.notice.msg;

    // Read after the order was accepted, so the file is searched at the point where the payee's
    // details could have been written.
    const std::string ledger = ReadFile(backend_.LedgerFile());
    for (const char* payee : {"payee@example.org", "Ada Payee", "DOC-778899", "DEMO_CARD"}) {
        EXPECT_EQ(ledger.find(payee), std::string::npos) << payee << " in the ledger";
        EXPECT_EQ(log.find(payee), std::string::npos) << payee << " in the log";
    }
    EXPECT_EQ(log.find(kToken), std::string::npos) << "the token in the log";
    EXPECT_EQ(log.find("info="), std::string::npos) << "a query in the log";

    // Under review at first, completed once the review time is over.
    std::vector<WithdrawalRecordData> reviewing = Records(2);
    ASSERT_EQ(reviewing.size(), 1u);
    // The order's answer gives the id as text, the record as a number; both come from nextOrderId
    // in the prepared ledger.
    EXPECT_EQ(reviewing[0].orderId, 500);
    EXPECT_EQ(reviewing[0].amount, 5.f);
    EXPECT_EQ(reviewing[0].coin, 50'000);
    EXPECT_EQ(reviewing[0].commissionCoin, 5'000);
    EXPECT_EQ(reviewing[0].createTime, "2026-01-01 00:00:00");
    EXPECT_EQ(reviewing[0].countryCode, "XC");
    EXPECT_EQ(Info().udPendingAmount, 5.f);
    EXPECT_TRUE(Records(1).empty());

    // 600,000 ms is exactly the review time, so an order counts as completed at the limit itself,
    // not just after it. The record then moves from the status 2 list to the status 1 list and no
    // longer counts as pending.
    now_ += 10 * 60 * 1000;
    EXPECT_TRUE(Records(2).empty());
    ASSERT_EQ(Records(1).size(), 1u);
    EXPECT_EQ(Info().udPendingAmount, 0.f);
    WithdrawalOrderQueryRequestData query;
    query.orderId = 500;
    const auto found = client().Call<WithdrawalOrderQueryResponseData>("/withdrawal/order/query", query);
    EXPECT_EQ(found.code, "2000");
    EXPECT_EQ(found.data.status, 1);
    EXPECT_EQ(found.data.amount, 5.f);
}

TEST_F(DemoCashTest, OptionsRunOutForTheDayAndComeBackTheNext) {
    // Enough coins for many orders of 50 CTP, which cost 500,000 each, so the second refusal can
    // come from the daily limit and not from the balance.
    StartWith(10'000'000, "XC");
    const int32_t largest = 1103;  // Jelly Wallet, 50 CTP, once a day
    EXPECT_EQ(Order(1, largest).code, "2000");
    const WithdrawalResponseData again = Order(1, largest);
    EXPECT_EQ(again.code, "4004");
    EXPECT_NE(again.notice.msg.find("today"), std::string::npos) << again.notice.msg;
    EXPECT_EQ(Info().paymentProviders[0].items[2].remainTimes, 0);
    EXPECT_EQ(Info().paymentProviders[0].items[1].remainTimes, 2) << "other options keep their count";

    // One full day in milliseconds. The count returns without a restart or any other call.
    now_ += 24 * 60 * 60 * 1000;
    EXPECT_EQ(Info().paymentProviders[0].items[2].remainTimes, 1);
    EXPECT_EQ(Order(1, largest).code, "2000");
}

TEST_F(DemoCashTest, RefusedOrdersChangeNothing) {
    // One order with one thing wrong. Where change is empty, the numbers themselves are the
    // mistake.
    struct Case {
        const char* what;
        const char* country;
        int32_t provider, option, type;
        std::function<void(WithdrawalRequestData&)> change;
    };
    // The balance is 300,000 coins. Option 1103 costs 50 CTP, or 500,000 coins, and fails on the
    // balance; a custom 49 BRP would cost about 49,000 and fails on the least amount instead.
    const Case cases[] = {
        {"a provider the country lacks", "XC", 3, 1301, 1, {}},
        {"an option of another provider", "XC", 1, 1201, 1, {}},
        {"a type other than the option's", "XC", 1, 1101, 2, {}},
        {"no account", "XC", 1, 1101, 1, [](WithdrawalRequestData& o) { o.accountNo.clear(); }},
        {"no full name where one is asked", "XC", 2, 1201, 1,
         [](WithdrawalRequestData& o) { o.fullName.clear(); }},
        {"more than the coins", "XC", 1, 1103, 1, {}},
        {"a custom amount under the least", "XB", 3, 2309, 2,
         [](WithdrawalRequestData& o) { o.customWithdrawalAmount = 49; }},
        {"a custom amount over the most", "XB", 3, 2309, 2,
         [](WithdrawalRequestData& o) { o.customWithdrawalAmount = 1001; }},
        {"a document of an unknown kind", "XB", 3, 2301, 1,
         [](WithdrawalRequestData& o) { o.documentType = "PASSPORT"; }},
        {"no document number", "XB", 3, 2301, 1, [](WithdrawalRequestData& o) { o.documentId.clear(); }},
    };
    for (const Case& c : cases) {
        // A fresh ledger for each case keeps one case from affecting the next. On the first pass
        // this test has not started a backend yet, so Stop must accept that.
        backend_.Stop();
        StartWith(300'000, c.country);  // 30 CTP or 300 BRP
        const WithdrawalResponseData refused = Order(c.provider, c.option, c.type, c.change);
        EXPECT_EQ(refused.code, "4004") << c.what;
        EXPECT_FALSE(refused.notice.msg.empty()) << c.what;
        // A refusal must come before any booking: the coins stay whole and no order waits for
        // review.
        EXPECT_EQ(Info().udCoin, 300'000) << c.what;
        EXPECT_TRUE(Records(2).empty()) << c.what;
    }
    // The custom option takes what was typed, within its range.
    backend_.Stop();
    StartWith(300'000, "XB");
    const WithdrawalResponseData custom =
        Order(3, 2309, 2, [](WithdrawalRequestData& o) { o.customWithdrawalAmount = 120; });
    EXPECT_EQ(custom.code, "2000") << custom.msg;
    // Brambly counts 1,000 coins to 1 BRP, so 120 BRP take 120,000 coins, with no commission on
    // top.
    EXPECT_EQ(custom.data.reduceCoin, 120'000);
}

}  // namespace
}  // namespace demo_test

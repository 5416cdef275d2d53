// The wire records write exactly the keys, order and number forms the servers expect, and read
// whatever an answer holds without losing the fields they understand.
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <string>

#include "backend/records/ad_network_custom_data.h"
#include "backend/records/ad_report_records.h"
#include "backend/records/country_records.h"
#include "backend/records/decimal_text.h"
#include "backend/records/login_records.h"
#include "backend/records/product_referral_records.h"
#include "backend/records/reward_records.h"
#include "backend/records/strategy_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "backend/records/withdrawal_order_records.h"
#include "backend/records/withdrawal_record_records.h"

namespace {

// Blank nested records are spelled out once and spliced into the expected texts below. Whole texts
// are compared, so the order of the keys counts as much as their names.
const std::string kEmptyIp =
    R"({"ip":"","city":"","region":"","country":"","loc":"","org":"","postal":"","timezone":""})";
const std::string kEmptyClick =
    R"({"viewW":"","viewH":"","downX":"","downY":"","downRawX":"","downRawY":"","downTs":"","upX":"",)"
    R"("upY":"","upRawX":"","upRawY":"","upTs":"","pressure":"","size":"","toolType":"","deviceId":"","source":""})";
// It has no braces of its own, because an answer continues the same object with its "data" key.
const std::string kEmptyBase = R"("code":"","msg":"","uid":"","st":0,"notice":{"msg":"","type":""})";

// Writes the record, then reads the text back into a new one and writes that: both must match.
template <class T>
std::pair<std::string, std::string> WriteAndReread(const T& record) {
    std::string first = wire::Write(record);
    T again;
    // EXPECT and not ASSERT: a fatal GoogleTest check leaves the function without a value, which a
    // function returning a pair does not allow. On failure the written text is printed.
    EXPECT_TRUE(wire::Read(first, again)) << first;
    return {first, wire::Write(again)};
}

// The record types differ, so each case hides its own behind a function that returns the two
// texts. One array and one loop can then cover them all.
struct WriteCase {
    const char* name;
    std::function<std::pair<std::string, std::string>()> write;
    std::string expected;
};

TEST(BackendRecords, WriteKeysInOrderWithShortestNumbersAndReadBack) {
    ADStrategyRequestData start;
    start.scene = "START";
    AD_CLICKRequestData click;
    // The same number appears in two forms: a PushTimeStamp is written as quoted text, while st in
    // the login answer below is written as a plain number.
    click.ts = PushTimeStamp(1'700'000'000'123);
    click.type = "AD_CLICK";
    click.data.auid = "unit";
    click.data.adplatform = "MAX";
    AD_SHOWRequestData show;
    show.ts = PushTimeStamp(1'700'000'000'123);
    show.type = "AD_SHOW";
    show.data.ecpm = "0.0012";
    RewardRequestData reward;
    reward.scene = "DOUBLE";
    // As a float, 0.35 is really about 0.34999999404. The expected text has 0.35, the shortest
    // form that reads back to the same float; widening to double before writing would show the
    // long digits. The same holds for 12.7 and 0.1 below.
    reward.ecpm = 0.35f;
    LoginResponseData login;
    login.code = "2000";
    login.st = 1'700'000'000'123;
    login.notice.msg = "hi";
    login.data.accessToken = "tok";
    login.data.udCoin = 120;
    login.data.udAmount = 0.35f;
    // Zero has two written forms in this record: reduceAmount comes out as 0 but commissionAmount
    // as 0.0. The unset bid factor of the ad configuration is also written as 0.0.
    WithdrawalData order;
    order.orderId = "A1";
    order.udAmount = 12.7f;
    order.commissionCion = 3;
    // The custom amount is left unset for a fixed-amount withdrawal, yet the expected text holds
    // it as 0: unset fields are written with their initial values and not left out.
    WithdrawalRequestData fixed;
    fixed.withdrawalType = 1;
    fixed.accountNo = "0812";
    fixed.paymentProviderId = 4;
    fixed.paymentProviderItemId = 9;
    WithdrawalRecordRequestData records;
    records.status = 2;
    AdConf conf;
    conf.IRONSOURCE = {"REWARDED_VIDEO", "INTERSTITIAL"};
    conf.MAX_ID.REWARDED_VIDEO = {"0123456789abcdef"};
    conf.bidFactor.REWARDED_VIDEO = 1.25;
    IronSourceCustomData iron;
    iron.vc = 7;
    iron.ts = 5;
    iron.revenue = 0.1f;
    // This answer carries no data of its own, but the "data" key must still be written, as an
    // empty object.
    ChangeCountryResponseData changed;
    changed.code = "2000";

    // The functions hold the records by reference. That works because they run in the loop below,
    // while these locals still exist.
    const WriteCase cases[] = {
        {"strategy request", [&] { return WriteAndReread(start); },
         R"({"scene":"START","ipInfo":)" + kEmptyIp + "}"},
        {"click report", [&] { return WriteAndReread(click); },
         R"({"ts":"1700000000123","type":"AD_CLICK","data":{"arid":"","atid":"","adplatform":"MAX","adNetwork":"",)"
         R"("auid":"unit","adFormat":"","clickDetail":)" +
             kEmptyClick + "}}"},
        {"show report", [&] { return WriteAndReread(show); },
         R"({"ts":"1700000000123","type":"AD_SHOW","data":{"arid":"","atid":"","adplatform":"","adNetwork":"",)"
         R"("adFormat":"","ecpm":"0.0012","auid":""}})"},
        {"reward request", [&] { return WriteAndReread(reward); },
         R"({"scene":"DOUBLE","ecpm":0.35,"atid":"","auid":"","pbTs":0,"peTs":0,"pDur":0,"adPlatform":"",)"
         R"("adFormat":"","adNetwork":"","userSrc":"","lastC":""})"},
        {"login answer", [&] { return WriteAndReread(login); },
         R"({"code":"2000","msg":"","uid":"","st":1700000000123,"notice":{"msg":"hi","type":""},"data":)"
         R"({"accessToken":"tok","udCoin":120,"udAmount":0.35,"countryCode":"","userNo":"","currencyCode":""}})"},
        {"withdrawal data, misspelt key kept", [&] { return WriteAndReread(order); },
         R"({"orderId":"A1","reduceCoin":0,"reduceAmount":0,"udAmount":12.7,"udAvailableAmount":0,)"
         R"("udPendingAmount":0,"udCoin":0,"status":0,"currencyCode":"","commissionAmount":0.0,"commissionCion":3})"},
        {"fixed-amount withdrawal", [&] { return WriteAndReread(fixed); },
         R"({"withdrawalType":1,"accountNo":"0812","email":"","fullName":"","documentType":"","documentId":"",)"
         R"("customWithdrawalAmount":0,"paymentProviderId":4,"paymentProviderItemId":9})"},
        {"records request", [&] { return WriteAndReread(records); },
         R"({"pageNum":0,"pageSize":0,"status":2})"},
        {"new payment provider", [&] { return WriteAndReread(PaymentProviders{}); },
         R"({"id":0,"name":"PayerMax","logoUrl":"PayerMax","accountNoType":"","inputParams":{"accountNo":)"
         R"({"inputType":"","displayText":""},"fullName":{"require":"","displayText":""},"document":{"require":"",)"
         R"("documentType":[],"documentId":{"inputType":"","displayText":""}}},"items":[]})"},
        {"ad configuration", [&] { return WriteAndReread(conf); },
         R"({"IRONSOURCE":["REWARDED_VIDEO","INTERSTITIAL"],"MAX_ID":{"BANNER":[],"REWARDED_VIDEO":)"
         R"(["0123456789abcdef"],"INTERSTITIAL":[],"SPLASH":[]},"TOPON_ID":{"BANNER":[],"REWARDED_VIDEO":[],)"
         R"("INTERSTITIAL":[],"SPLASH":[]},"maxAppKey":"","ironSourceAppKey":"","topOnAppKey":"","topOnAppId":"",)"
         R"("blockAdSource":{"TOPON":{"adSourceIds":[]}},"bidFactor":{"REWARDED_VIDEO":1.25,"INTERSTITIAL":0.0}})"},
        {"iron source data", [&] { return WriteAndReread(iron); },
         R"({"bundle":"","vc":7,"atid":"","ts":5,"auctionId":"","adUnit":"","adNetwork":"","instanceName":"",)"
         R"("instanceId":"","country":"","precision":"","lifetimeRevenue":"","revenue":0.1,"gaid":"","androidid":""})"},
        {"top on data", [&] { return WriteAndReread(TopOnCustomData{}); },
         R"({"bundle":"","vc":0,"atid":"","ts":0,"androidid":"","gaid":""})"},
        {"country change answer", [&] { return WriteAndReread(changed); },
         R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{}})"},
        {"referral answer", [&] { return WriteAndReread(ProductReferralResponseData{}); },
         "{" + kEmptyBase + R"(,"data":{"products":[],"withdrawalPopUpProducts":[]}})"},
    };
    for (const WriteCase& c : cases) {
        auto [written, reread] = c.write();
        // Both texts are compared with the expected one. The first checks the writer; the second
        // catches a field that is written correctly but lost or changed when it is read.
        EXPECT_EQ(written, c.expected) << c.name;
        EXPECT_EQ(reread, c.expected) << c.name << " after reading back";
    }
}

TEST(BackendRecords, ReadingKeepsKnownFieldsAndIgnoresTheRest) {
    WithdrawalInfoResponseData info;
    // One text mixes unknown keys at three depths, a null and a whole number written as 3.0. None
    // of them may count as mistyped, and the known fields around them must still arrive.
    auto result = wire::Read(
        R"({"code":"2000","extra":{"x":1},"data":{"udAmount":1.5,"udCoin":3.0,"new":[1],"paymentProviders":[)"
        R"({"id":4,"name":null,"surprise":"x","items":[{"id":9,"amount":0.35,"later":true}]}]}})",
        info);
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(result.mistyped.empty());
    EXPECT_EQ(info.code, "2000");
    EXPECT_EQ(info.notice.msg, "");  // absent: initial value
    EXPECT_FLOAT_EQ(info.data.udAmount, 1.5f);
    // 3.0 has no fraction, so an integer field takes it; 2.5 is turned down in the next test.
    EXPECT_EQ(info.data.udCoin, 3);
    // Sizes are asserted before elements are used, because indexing an empty vector would be
    // undefined behaviour.
    ASSERT_EQ(info.data.paymentProviders.size(), 1u);
    EXPECT_EQ(info.data.paymentProviders[0].name, "PayerMax");  // null keeps the initial value
    ASSERT_EQ(info.data.paymentProviders[0].items.size(), 1u);
    EXPECT_EQ(info.data.paymentProviders[0].items[0].id, 9);

    WithdrawalResponseData order;
    // Both spellings are present with different values, so the 2 shows which key was read.
    ASSERT_TRUE(wire::Read(R"({"data":{"commissionCoin":8,"commissionCion":2}})", order));
    EXPECT_EQ(order.data.commissionCion, 2);
    // The record still holds 2 from the read above. Getting 0 shows that the other spelling is
    // passed over and also that the old value does not survive a new read.
    ASSERT_TRUE(wire::Read(R"({"data":{"commissionCoin":8}})", order));
    EXPECT_EQ(order.data.commissionCion, 0) << "only the server's own spelling is read";
}

TEST(BackendRecords, WrongTypesAndUnfitNumbersKeepInitialValuesAndAreNamed) {
    struct Case {
        const char* data;
        const char* place;
    };
    // The numbers fail for different reasons: 2.5 has a fraction, 1e20 is beyond even 64 bits, and
    // 1e300 is beyond a float, which ends near 3.4e38. 4294967296 is 2 to the power 32: cut down
    // to 32 bits it would become 0, the same as the initial value, so its entry in mistyped is
    // what reveals that it was refused.
    for (auto [data, place] : {Case{R"({"udCoin":"abc"})", "data/udCoin"},
                               {R"({"udCoin":2.5})", "data/udCoin"},
                               {R"({"udCoin":1e20})", "data/udCoin"},
                               {R"({"udCoin":4294967296})", "data/udCoin"},
                               {R"({"udAmount":1e300})", "data/udAmount"},
                               {R"({"udAmount":true})", "data/udAmount"},
                               {R"({"accessToken":{"a":1}})", "data/accessToken"}}) {
        LoginResponseData login;
        login.data.userNo = "stale";
        auto result = wire::Read(std::string(R"({"code":"2000","data":)") + data + "}", login);
        ASSERT_TRUE(result) << data;
        // One bad field gives exactly one entry. The read as a whole still succeeds, so a caller
        // that cares about a certain field has to look in mistyped as well as at the result.
        ASSERT_EQ(result.mistyped.size(), 1u) << data;
        // A place is the path from the root with slashes between the keys and none in front.
        EXPECT_EQ(result.mistyped[0], place);
        EXPECT_EQ(login.code, "2000") << "the other fields are still read";
        EXPECT_EQ(login.data.udCoin, 0);
        EXPECT_EQ(login.data.udAmount, 0.f);
        EXPECT_EQ(login.data.accessToken, "");
        EXPECT_EQ(login.data.userNo, "") << "a read starts from a new record";
    }
    WithdrawalRecordResponseData list;
    auto result = wire::Read(R"({"data":{"record":[7,{"orderId":5},"x"]}})", list);
    ASSERT_TRUE(result);
    // Elements that are not objects are dropped, and their places use the positions in the text.
    // The surviving element stood at 1 there but is at 0 in the vector, so the two numberings must
    // not be mixed.
    EXPECT_EQ(result.mistyped, (std::vector<std::string>{"data/record/0", "data/record/2"}));
    ASSERT_EQ(list.data.record.size(), 1u);
    EXPECT_EQ(list.data.record[0].orderId, 5);
}

TEST(BackendRecords, TextThatIsNoObjectLeavesTheRecordAlone) {
    // The array and the quoted string are valid JSON but not objects, and the last text is cut
    // off. All five are errors of the whole text, unlike a field of the wrong type, which is
    // merely listed in mistyped.
    for (const char* text : {"", "not json", "[1,2]", "\"2000\"", R"({"code":)"}) {
        LoginResponseData login;
        login.code = "kept";
        auto result = wire::Read(text, login);
        EXPECT_FALSE(result) << text;
        EXPECT_FALSE(result.error.empty()) << text;
        // After a failed read the record is untouched, whereas a readable object resets it first,
        // as "stale" becoming empty shows in the test above.
        EXPECT_EQ(login.code, "kept") << text;
    }
}

TEST(BackendRecords, TypedTextThatIsNotUtf8IsStillWritten) {
    WithdrawalRequestData request;
    // The bytes ff and fe never occur in valid UTF-8. The check below looks for the readable
    // beginning alone, so it leaves open what is written in their place.
    request.fullName = "Ana \xff\xfe";
    const std::string written = wire::Write(request);
    EXPECT_NE(written.find(R"("fullName":"Ana )"), std::string::npos);
    WithdrawalRequestData again;
    // Reading the text back shows that the odd bytes did not spoil the JSON around them.
    EXPECT_TRUE(wire::Read(written, again));
}

// A locale whose decimal separator is a comma, as many devices use.
struct CommaDecimals : std::numpunct<char> {
    // Overriding this one function is enough; the other number settings stay those of the base
    // facet.
    char do_decimal_point() const override { return ','; }
};

TEST(BackendRecords, AmountTextsParseTheSameInEveryLanguage) {
    // The locale takes ownership of the facet, so the plain new needs no delete. The global locale
    // belongs to the whole process, which is why the previous one is kept and set again at the
    // end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    struct Case {
        const char* text;
        std::optional<double> decimal;
        std::optional<int64_t> whole;
    };
    // The whole text must be a number, with spaces around it allowed: " 7 " passes, "12abc" does
    // not. "1,5" fails although the comma is the decimal sign of the current locale. Twenty nines
    // round to 1e20 as a double but exceed a 64-bit integer, whose limit is near 9.22e18, so one
    // parser answers and the other does not; 1e999 is too large for both.
    for (auto [text, decimal, whole] : {Case{"1.5", 1.5, std::nullopt},
                                        {"0.35", 0.35, std::nullopt},
                                        {"120", 120.0, 120},
                                        {"-3", -3.0, -3},
                                        {" 7 ", 7.0, 7},
                                        {"1,5", std::nullopt, std::nullopt},
                                        {"12abc", std::nullopt, std::nullopt},
                                        {"", std::nullopt, std::nullopt},
                                        {"1e999", std::nullopt, std::nullopt},
                                        {"99999999999999999999", 1e20, std::nullopt}}) {
        EXPECT_EQ(ParseDecimalText(text), decimal) << text;
        EXPECT_EQ(ParseWholeText(text), whole) << text;
    }
    // The reward answer carries its amounts as quoted text, where the login answer has numbers.
    // Reading it and parsing the amounts are therefore two steps, and both must ignore the comma
    // locale.
    RewardResponseData reward;
    ASSERT_TRUE(wire::Read(R"({"code":"2000","data":{"udAmount":"12.75","udCoin":"300"}})", reward));
    EXPECT_EQ(ParseDecimalText(reward.data.udAmount), 12.75);
    EXPECT_EQ(ParseWholeText(reward.data.udCoin), 300);
    std::locale::global(previous);
}

}  // namespace

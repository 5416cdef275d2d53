// The backend client against a local server: what every request carries, which calls wait for
// the token, how answers that cannot be read end, and what never reaches the log.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "backend/http/http_handle.h"
#include "backend/http/http_handle_manager.h"
#include "backend/http/http_request.h"
#include "backend/os_game_manager.h"
#include "engine/net/md5_digest.h"
#include "engine/scene/node.h"
#include "http_backend_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

DeviceInfo Device() {
    DeviceInfo record;
    record.bundle = "com.example.jumble";
    record.vn = "2.4.1";
    record.androidId = "a1b2c3d4";
    record.brand = "Acme";
    record.vendor = "SomethingElse";
    record.emulator = true;
    return record;
}

class HttpRequestTest : public HttpBackendTest {
protected:
    HttpRequest& Client() { return HttpRequest::I(); }
    OSDataManager& Store() { return OSDataManager::Instance(); }

    /// The device record a request carried in its query.
    static Json InfoOf(const SeenRequest& request) {
        std::optional<std::string> standard = DeviceInfo::UrlDecode(request.Param("info"));
        if (!standard) return Json();
        return Json::parse(Open(*standard), nullptr, false);
    }
    static std::string Accepted(const std::string& dataJson) {
        return Seal(R"({"code":"2000","msg":"ok","data":)" + dataJson + "}");
    }
};

TEST_F(HttpRequestTest, RequestsCarryTheSealedQueryTheJsonHeadersAndAfterLoginTheToken) {
    Store().deviceInfo = Device();
    Answer({{200, Accepted(R"({"accessToken":"tok/en+1=","udCoin":5})")},
            {200, Accepted(R"({"earningSwitch":1,"dsaSw":1})")}});

    std::optional<LoginResponseData> login = Run(Client().Login());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->data.accessToken, "tok/en+1=");
    EXPECT_EQ(Store().access_token(), "tok/en+1=");

    ADStrategyRequestData request;
    request.scene = "START";
    std::optional<ADStrategyResponseData> strategy = Run(Client().Strategy(request));
    ASSERT_TRUE(strategy);
    EXPECT_EQ(strategy->data.earningSwitch, 1);

    const std::vector<SeenRequest> seen = Seen();
    ASSERT_EQ(seen.size(), 2u);
    const std::string prefix = "?svn=1.0.0&bundle=com.example.jumble&info=";
    for (const auto& [sent, path] : {std::pair{seen[0], "/user/login"}, {seen[1], "/st"}}) {
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.path, path);
        EXPECT_EQ(sent.target.substr(0, sent.path.size() + prefix.size()), path + prefix);
        EXPECT_EQ(sent.Param("info").find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << "info is URL-safe Base64 without fill";
        EXPECT_EQ(sent.Header("Content-Type"), "application/json;charset=utf-8");
        EXPECT_EQ(sent.Header("Accept"), "application/json;charset=utf-8");

        const Json info = InfoOf(sent);
        ASSERT_TRUE(info.is_object()) << path;
        const std::string signed_ = info["bundle"].get<std::string>() + "1.0.0" +
                                    info["vn"].get<std::string>() +
                                    std::to_string(info["ts"].get<int64_t>()) + kSalt;
        EXPECT_EQ(info["vs"], engine::Md5Hex(signed_));
        EXPECT_EQ(info["tedid"], "jumble@a1b2c3d4");
        EXPECT_EQ(info["vendor"], "Acme");
        EXPECT_EQ(info["ue"], 1);
        EXPECT_EQ(info["st"], 0) << "no earning manager, no server time";
        EXPECT_EQ(info["ifa"], "DEFAULT") << "no earning manager to ask";
    }
    EXPECT_GT(InfoOf(seen[1])["ts"].get<int64_t>(), InfoOf(seen[0])["ts"].get<int64_t>()) << "stamped afresh";
    EXPECT_NE(InfoOf(seen[1])["vs"], InfoOf(seen[0])["vs"]);

    EXPECT_FALSE(seen[0].HasHeader("access_token")) << "before the first login there is no token";
    EXPECT_EQ(seen[0].body, "") << "the login posts an empty body";
    EXPECT_EQ(seen[1].Header("access_token"), "tok/en+1=");
    // The body is the standard Base64 of the request record, not the URL-safe form of the query.
    EXPECT_EQ(seen[1].body, Seal(wire::Write(request)));
    EXPECT_EQ(Json::parse(Open(seen[1].body))["scene"], "START");

    EXPECT_EQ(events, (std::vector<std::string>{"ServerLogin", "ServerSt"}));
}

TEST_F(HttpRequestTest, CallsThatNeedATokenSendNothingUntilALoginStoresOne) {
    engine::Task<std::optional<ADStrategyResponseData>> strategy = Client().Strategy({});
    engine::Task<std::optional<WithdrawalInfoResponseData>> info = Client().WithdrawalInfo();
    engine::Task<std::optional<ProductReferralResponseData>> referral = Client().ProductReferral();
    engine::Task<std::optional<ChangeCountryResponseListData>> countries = Client().GetChangeCountryList();
    engine::Task<std::optional<ChangeCountryResponseData>> change = Client().ChangeCountry({});
    engine::Task<std::optional<RewardResponseData>> reward = Client().Reward({});
    engine::Task<std::optional<WithdrawalResponseData>> withdrawal = Client().Withdrawal({});
    engine::Task<std::optional<WithdrawalRecordResponseData>> records = Client().WithdrawalRecord({});
    AD_SHOWRequestData show;
    show.type = "AD_SHOW";
    show.data.ecpm = "0.25";
    engine::Task<> push = Client().Push(show);
    // These two go at once.
    engine::Task<std::optional<InfoResponseData>> user = Client().GetUserInfo();
    engine::Task<std::optional<WithdrawalOrderQueryResponseData>> order = Client().WithdrawalOrderQuery({});
    ASSERT_TRUE(FramesUntil([&] { return user.IsDone() && order.IsDone(); }));
    for (int i = 0; i < 30; ++i) Frame();
    {
        std::set<std::string> paths;
        for (const SeenRequest& request : Seen()) paths.insert(request.path);
        EXPECT_EQ(paths, (std::set<std::string>{"/user/info", "/withdrawal/order/query"}));
    }

    Answer({{200, Accepted(R"({"accessToken":"t-1"})")}});
    Run(Client().Login());
    // The report server answers with a record it never needs to read.
    Answer({{200, "not even Base64", "/report/push"}});
    ASSERT_TRUE(FramesUntil([&] {
        return strategy.IsDone() && info.IsDone() && referral.IsDone() && countries.IsDone() &&
               change.IsDone() && reward.IsDone() && withdrawal.IsDone() && records.IsDone() && push.IsDone();
    }));
    EXPECT_FALSE(push.Failed()) << "a report's answer is never decrypted";
    EXPECT_TRUE(strategy.Result().value().has_value());

    std::set<std::string> withToken;
    for (const SeenRequest& request : Seen())
        if (request.Header("access_token") == "t-1") withToken.insert(request.path);
    EXPECT_EQ(withToken,
              (std::set<std::string>{"/st", "/withdrawal/info", "/common/productReferral/get",
                                     "/user/changeCountryList", "/user/changeCountry", "/reward/imp",
                                     "/withdrawal/obtain", "/withdrawal/record", "/report/push"}));
    for (const SeenRequest& request : Seen()) {
        if (request.path == "/report/push") {
            const Json report = Json::parse(Open(request.body));
            EXPECT_EQ(report["type"], "AD_SHOW");
            EXPECT_EQ(report["data"]["ecpm"], "0.25");
        }
        const bool get = request.path == "/withdrawal/info" ||
                         request.path == "/common/productReferral/get" ||
                         request.path == "/user/changeCountryList" || request.path == "/user/info";
        EXPECT_EQ(request.method, get ? "GET" : "POST") << request.path;
    }
}

TEST_F(HttpRequestTest, AnEmptySavedTokenCountsAsOneButIsNotSent) {
    Store().SetAccess_token("");
    std::optional<ADStrategyResponseData> strategy = Run(Client().Strategy({}));
    ASSERT_TRUE(strategy);
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_FALSE(Seen()[0].HasHeader("access_token"));
}

TEST_F(HttpRequestTest, OnlyAnAcceptedLoginReplacesTheTokenAndUnreadableOnesYieldNone) {
    struct Case {
        const char* name;
        std::vector<ScriptedAnswer> answers;
        bool yields;
        std::vector<std::string> events;
        const char* token;
    };
    const std::vector<Case> cases{
        {"unreachable", {{500, "down"}, {500, "down"}}, false, {"ServerLogin"}, "old"},
        {"not Base64", {{200, "<html>proxy</html>"}}, false, {"ServerLogin", "ServerLoginFail"}, "old"},
        {"not a record", {{200, Seal("[1,2]")}}, false, {"ServerLogin", "ServerLoginFail"}, "old"},
        {"refused",
         {{200, Seal(R"({"code":"4001","data":{"accessToken":"new"}})")}},
         true,
         {"ServerLogin"},
         "old"},
        {"without data",
         {{200, Seal(R"({"code":"2000"})")}},
         true,
         {"ServerLogin", "ServerLoginFail"},
         "old"},
        {"accepted", {{200, Accepted(R"({"accessToken":"new"})")}}, true, {"ServerLogin"}, "new"},
    };
    for (const Case& c : cases) {
        Store().SetAccess_token("old");
        events.clear();
        Answer(c.answers);
        std::optional<LoginResponseData> answer = Run(Client().Login());
        EXPECT_EQ(answer.has_value(), c.yields) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(Store().access_token(), c.token) << c.name;
    }
}

TEST_F(HttpRequestTest, ALoginWhoseQueryCannotBeSealedIsAFailedCallAndSendsNothing) {
    Store().deviceInfo = Device();
    BackendEndpoints::Current().keys.aesKey = "seven-b";  // no AES key length
    engine::Task<std::optional<LoginResponseData>> login = Client().Login();
    ASSERT_TRUE(FramesUntil([&] { return login.IsDone(); }));
    EXPECT_FALSE(login.Failed());
    EXPECT_FALSE(login.Result().value().has_value());
    EXPECT_TRUE(Seen().empty());

    // Any other call ends with the error instead, for its caller to treat.
    Store().SetAccess_token("t");
    engine::Task<std::optional<ADStrategyResponseData>> strategy = Client().Strategy({});
    ASSERT_TRUE(FramesUntil([&] { return strategy.IsDone(); }));
    EXPECT_TRUE(strategy.Failed());
    EXPECT_TRUE(Seen().empty());
}

TEST_F(HttpRequestTest, OtherCallsEndWithAnErrorForAnswersThatCannotBeRead) {
    Store().SetAccess_token("t");
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool fails;
    };
    for (const Case& c : {Case{"not Base64", {200, "{\"code\":\"2000\"}"}, true},
                          Case{"under another key",
                               {200, *DeviceInfo::AesEncrypt("{}", "AnotherKeyOf24Characters", false)},
                               true},
                          Case{"not JSON", {200, Seal("code=2000")}, true},
                          // Indistinguishable from a transport failure, by design of the servers.
                          Case{"the failure text", {200, "-1"}, false}}) {
        Answer({c.answer});
        engine::Task<std::optional<WithdrawalInfoResponseData>> info = Client().WithdrawalInfo();
        ASSERT_TRUE(FramesUntil([&] { return info.IsDone(); })) << c.name;
        EXPECT_EQ(info.Failed(), c.fails) << c.name;
        if (!c.fails) EXPECT_FALSE(info.Result().value().has_value()) << c.name;
    }
}

TEST_F(HttpRequestTest, TheLogNeverCarriesTheTokenTheRecordTheQueryOrTheBodies) {
    Store().deviceInfo = Device();
    Store().SetSmDid("smdid-secret");
    Answer({{200, Accepted(R"({"accessToken":"secret-token-42","userNo":"u-77"})")}});
    Run(Client().Login());
    WithdrawalRequestData payee;
    payee.accountNo = "ACC-998877";
    payee.fullName = "Jane Payee";
    Run(Client().Withdrawal(payee));
    Run(Client().WithdrawalInfo());

    std::vector<std::string> secrets{"secret-token-42", "u-77",     "ACC-998877", "Jane Payee",
                                     "smdid-secret",    "a1b2c3d4", "svn=",       "info="};
    for (const SeenRequest& request : Seen()) {
        secrets.push_back(request.Param("info"));
        if (!request.body.empty()) secrets.push_back(request.body);
    }
    ASSERT_FALSE(logLines.empty());
    for (const std::string& line : logLines)
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_TRUE(Logged("/withdrawal/info")) << "addresses are logged, without their query";
}

TEST_F(HttpRequestTest, WaitingCallsYieldNoneWhenTheReLoginsGiveUpAndTheNextCallStartsANewSeries) {
    OSGameManager* manager = engine::Node::Create(OSGameManager::kNodeName)->AddComponent<OSGameManager>();
    ASSERT_EQ(&HttpHandleManager::I(), static_cast<IHttpWrapper*>(&HttpHandle::I()));
    engine::Task<std::optional<WithdrawalInfoResponseData>> info = Client().WithdrawalInfo();
    Answer(std::vector<ScriptedAnswer>(2 * OSGameManager::kReLoginAttempts, {500, "down"}));
    manager->ResetLogin().Forget("re-login");

    ASSERT_TRUE(FramesUntil([&] { return info.IsDone(); }));
    EXPECT_FALSE(info.Failed());
    EXPECT_FALSE(info.Result().value().has_value());
    std::vector<SeenRequest> seen = Seen();
    EXPECT_EQ(seen.size(), 2u * OSGameManager::kReLoginAttempts) << "two attempts for each of the ten logins";
    for (const SeenRequest& request : seen) EXPECT_EQ(request.path, "/user/login");

    // The next call that needs a token logs in anew and goes out once that succeeds.
    Answer({{200, Accepted(R"({"accessToken":"fresh"})")}});
    std::optional<ADStrategyResponseData> strategy = Run(Client().Strategy({}));
    EXPECT_TRUE(strategy);
    seen = Seen();
    ASSERT_EQ(seen.size(), 2u * OSGameManager::kReLoginAttempts + 2);
    EXPECT_EQ(seen[seen.size() - 2].path, "/user/login");
    EXPECT_EQ(seen.back().path, "/st");
    EXPECT_EQ(seen.back().Header("access_token"), "fresh");
}

}  // namespace

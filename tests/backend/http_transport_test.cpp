// The transport's two attempts: what counts as a failed one, what is sent again, and when a
// request must not be sent twice.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "backend/http/http.h"
#include "backend/http/http_request.h"
#include "http_backend_fixture.h"

namespace {

class HttpTransportTest : public HttpBackendTest {
protected:
    std::string Url(const char* path) const { return BackendEndpoints::Current().baseUrl + path + "?q=1"; }
};

TEST_F(HttpTransportTest, AFailedAttemptIsSentOnceMoreWithTheSameAddressAndBody) {
    struct Case {
        const char* name;
        std::vector<ScriptedAnswer> answers;
        std::string result;
        size_t attempts;
    };
    const std::vector<Case> cases{
        {"answered", {{200, "first"}}, "first", 1},
        {"an error status, then an answer", {{500, "busy"}, {200, "second"}}, "second", 2},
        {"a client error counts too", {{404, "no"}, {200, "second"}}, "second", 2},
        {"two error statuses", {{500, "busy"}, {503, "busy"}}, "-1", 2},
        {"below 400 is an answer whatever it says", {{302, "moved"}}, "moved", 1},
    };
    for (const Case& c : cases) {
        const size_t before = Seen().size();
        Answer(c.answers);
        Http http;
        EXPECT_EQ(Run(http.Post(Url("/st"), "Ym9keQ==")), c.result) << c.name;
        const std::vector<SeenRequest> seen = Seen();
        ASSERT_EQ(seen.size() - before, c.attempts) << c.name;
        for (size_t i = before; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].target, "/st?q=1") << c.name;
            EXPECT_EQ(seen[i].body, "Ym9keQ==") << c.name;
        }
    }
    Answer({{500, "busy"}, {200, "got it"}});
    Http http;
    EXPECT_EQ(Run(http.Get(Url("/withdrawal/info"))), "got it");
}

TEST_F(HttpTransportTest, ACashOutTheServerAnsweredIsNotAskedForAgain) {
    OSDataManager::Instance().SetAccess_token("t");
    Answer({{500, "failed while paying out"}});
    std::optional<WithdrawalResponseData> answer = Run(HttpRequest::I().Withdrawal({}));
    EXPECT_FALSE(answer);
    EXPECT_EQ(Seen().size(), 1u);
}

TEST_F(HttpTransportTest, TheIpLookupAsksUpToThreeTimesAndNobodyWhenNoServiceIsSet) {
    Http http;
    EXPECT_EQ(Run(http.GetIp()), "-1");
    EXPECT_TRUE(Seen().empty());

    BackendEndpoints::Current().ipInfoUrl = BackendEndpoints::Current().baseUrl + "/ip";
    OSDataManager::Instance().SetAccess_token("tok");
    Answer({{200, ""}, {500, "busy"}, {200, R"({"ip":"203.0.113.7","country":"ID"})"}});
    std::optional<IpInfoResponseData> info = Run(HttpRequest::I().IpInfo());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->data.country, "ID");
    ASSERT_EQ(Seen().size(), 3u);
    EXPECT_FALSE(Seen()[0].HasHeader("access_token")) << "a plain request to somebody else's service";
    EXPECT_FALSE(Logged("203.0.113.7"));

    Answer({{200, ""}, {200, ""}, {200, ""}});
    EXPECT_EQ(Run(http.GetIp()), "-1");
    EXPECT_EQ(Seen().size(), 6u);
}

/// Answers each request from a list on the next poll, and keeps what was sent.
class ScriptedTransport : public engine::WebTransport {
public:
    engine::RequestId Send(engine::WebRequest request, engine::WebCallback onDone) override {
        sent.push_back(std::move(request));
        engine::WebResponse response;
        if (!answers.empty()) {
            response = answers.front();
            answers.pop_front();
        } else {
            response.status = 200;
            response.body = "fine";
        }
        pending.emplace_back(std::move(response), std::move(onDone));
        return sent.size();
    }
    void Poll() override {
        auto due = std::move(pending);
        pending.clear();
        for (auto& [response, onDone] : due) onDone(std::move(response));
    }
    std::optional<engine::WebResponse> Take(engine::RequestId) override { return std::nullopt; }
    void Cancel(engine::RequestId) override {}
    size_t InFlight() const override { return pending.size(); }

    std::deque<engine::WebResponse> answers;
    std::vector<engine::WebRequest> sent;
    std::vector<std::pair<engine::WebResponse, engine::WebCallback>> pending;
};

engine::WebResponse Refused() {
    engine::WebResponse response;
    response.connectionFailed = true;
    response.error = "Couldn't connect to server";
    return response;
}
engine::WebResponse CutAfterTheStatus() {
    engine::WebResponse response = Refused();
    response.status = 200;
    response.error = "Transferred a partial file";
    return response;
}
engine::WebResponse ServerError() {
    engine::WebResponse response;
    response.status = 500;
    response.error = "HTTP 500";
    return response;
}

TEST_F(HttpTransportTest, OnlyARequestThatNeverGotAnAnswerIsSentAgainWhenItMustNotRunTwice) {
    web_.reset();
    ScriptedTransport transport;
    engine::WebSystem web(transport);
    BackendEndpoints::Current().caFile = "/etc/tasty/backend-ca.pem";
    OSDataManager::Instance().SetAccess_token("tok-9");

    struct Case {
        const char* name;
        engine::WebResponse first;
        HttpResend resend;
        size_t attempts;
    };
    const std::vector<Case> cases{
        {"refused, any failure", Refused(), HttpResend::AfterAnyFailure, 2},
        {"cut, any failure", CutAfterTheStatus(), HttpResend::AfterAnyFailure, 2},
        {"error status, any failure", ServerError(), HttpResend::AfterAnyFailure, 2},
        {"refused, only when unsent", Refused(), HttpResend::OnlyWhenUnsent, 2},
        {"cut, only when unsent", CutAfterTheStatus(), HttpResend::OnlyWhenUnsent, 1},
        {"error status, only when unsent", ServerError(), HttpResend::OnlyWhenUnsent, 1},
    };
    for (const Case& c : cases) {
        transport.sent.clear();
        transport.answers = {c.first, Refused()};
        Http http;
        EXPECT_EQ(Run(http.Post("https://api.example.com/withdrawal/obtain?info=x", "b", c.resend)), "-1")
            << c.name;
        EXPECT_EQ(transport.sent.size(), c.attempts) << c.name;
        for (const engine::WebRequest& request : transport.sent) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_DOUBLE_EQ(request.timeoutSeconds, 15.0);
            EXPECT_EQ(request.caFile, "/etc/tasty/backend-ca.pem");
            EXPECT_EQ(request.headers, (engine::HeaderList{{"Content-Type", "application/json;charset=utf-8"},
                                                           {"Accept", "application/json;charset=utf-8"},
                                                           {"access_token", "tok-9"}}));
        }
    }
    EXPECT_FALSE(Logged("info=x")) << "addresses are logged without their query";
}

/// The transport's own lines in order, each cut to its label; the values are checked apart.
std::vector<std::string> TransportLabels(const std::vector<std::string>& lines) {
    static const char* const kLabels[] = {"-----------request timeOut ------ 重复请求2次还是超时",
                                          "-----------request timeOut ------ 重复请求3次还是超时",
                                          "-----------request timeOut ------",
                                          "失败等待时间",
                                          "当前时间",
                                          "等待时间",
                                          "ResponseCode",
                                          "Get url",
                                          "Get uri"};
    std::vector<std::string> labels;
    for (const std::string& line : lines)
        for (const char* label : kLabels)
            if (line.rfind(label, 0) == 0) {
                labels.emplace_back(label);
                break;
            }
    return labels;
}

TEST_F(HttpTransportTest, EachAttemptLogsItsTimingAndTheLastFailureSaysSo) {
    web_.reset();
    ScriptedTransport transport;
    engine::WebSystem web(transport);
    Http http;

    transport.answers = {ServerError(), ServerError()};
    logLines.clear();
    EXPECT_EQ(Run(http.Post("https://api.example.com/st?info=x", "b")), "-1");
    EXPECT_EQ(
        TransportLabels(logLines),
        (std::vector<std::string>{"当前时间", "失败等待时间", "ResponseCode", "当前时间", "失败等待时间",
                                  "ResponseCode", "-----------request timeOut ------ 重复请求2次还是超时"}));
    EXPECT_TRUE(Logged("ResponseCode500"));
    for (const std::string& line : logLines) {
        if (line.rfind("当前时间", 0) == 0)
            EXPECT_EQ(line.size(),
                      std::string("当前时间").size() + std::string("2026-01-01 00:00:00.000").size())
                << line;
        if (line.rfind("失败等待时间", 0) == 0) EXPECT_EQ(line.find("失败等待时间00:00:0"), 0u) << line;
    }

    transport.answers = {Refused()};
    logLines.clear();
    EXPECT_EQ(Run(http.Post("https://api.example.com/st?info=x", "b")), "fine");
    EXPECT_EQ(TransportLabels(logLines),
              (std::vector<std::string>{"当前时间", "失败等待时间", "ResponseCode", "当前时间", "等待时间"}));
    EXPECT_TRUE(Logged("ResponseCode0"));

    // A GET tells its failures apart by address only.
    transport.answers = {ServerError(), ServerError()};
    logLines.clear();
    EXPECT_EQ(Run(http.Get("https://api.example.com/user/info?info=x")), "-1");
    EXPECT_EQ(TransportLabels(logLines),
              (std::vector<std::string>{"Get url", "Get url",
                                        "-----------request timeOut ------ 重复请求2次还是超时"}));
}

TEST_F(HttpTransportTest, TheIpLookupMarksItsFirstEmptyAnswerAndItsLast) {
    web_.reset();
    ScriptedTransport transport;
    engine::WebSystem web(transport);
    BackendEndpoints::Current().ipInfoUrl = "https://ip.example.com/json";
    engine::WebResponse empty;
    empty.status = 200;
    transport.answers = {empty, empty, empty};
    Http http;
    EXPECT_EQ(Run(http.GetIp()), "-1");
    EXPECT_EQ(transport.sent.size(), 3u);
    EXPECT_EQ(TransportLabels(logLines),
              (std::vector<std::string>{"Get uri", "-----------request timeOut ------", "Get uri", "Get uri",
                                        "-----------request timeOut ------ 重复请求3次还是超时"}));
}

}  // namespace

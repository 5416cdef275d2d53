// The controls tests use to spoil the demo backend's answers: a chosen code, rubbish, a dropped
// connection or silence, each for a path or for the next call, with the call carried out or not.
#include <chrono>

#include "demo_backend_fixture.h"

#include "backend/records/reward_records.h"
#include "backend/records/strategy_records.h"

namespace demo_test {
namespace {

// Spoils chosen answers of the demo backend and checks both what the client receives and whether
// the call took effect behind it. A test describes a fault, injects it and sends a request; the
// fault waits for a call to its path, or takes the next call if it names none, and is gone once
// used its number of times. Effects are read back through a path the fault does not touch, such as
// the balance in the user info. The strategy request built here is valid and sealed, so any code
// but "2000" comes from the fault.
std::string StrategyBody(DemoClient& client) {
    ADStrategyRequestData request;
    request.scene = "START";
    return client.Seal(wire::Write(request));
}

TEST_F(DemoBackendTest, ChosenCodesAnswerThePathTheyAreFor) {
    Start();
    LogIn();
    for (const char* code : {"4001", "4100", "5000"}) {
        DemoFault fault;
        fault.code = code;
        fault.path = "/st";
        fault.notice = "A test notice";
        fault.times = 2;
        backend_.InjectFault(fault);
        // A call to another path must neither be spoilt nor use up one of the two times. It also
        // shows that a made-up 4001 from the round before did not end the real login.
        EXPECT_EQ(DemoClient::CodeOf(client().Send("GET", "/withdrawal/info")), "2000") << "another path";
        for (int i = 0; i < 2; ++i) {
            const auto answer = DemoClient::Read<ADStrategyResponseData>(
                client().Send("POST", "/st", StrategyBody(client())));
            EXPECT_EQ(answer.code, code);
            EXPECT_EQ(answer.notice.msg, "A test notice");
        }
        // The third call is answered normally, as the fault was good for two.
        EXPECT_EQ(DemoClient::CodeOf(client().Send("POST", "/st", StrategyBody(client()))), "2000") << code;
    }
    // Without a path the fault takes the next call, the login included.
    backend_.InjectFault(DemoFault{});
    EXPECT_EQ(DemoClient::CodeOf(client().Send("POST", "/user/login")), "4001");
    backend_.InjectFault(DemoFault{});
    // Without this the pending fault would take the login below.
    backend_.ClearFaults();
    EXPECT_EQ(DemoClient::CodeOf(client().Send("POST", "/user/login")), "2000");
}

TEST_F(DemoBackendTest, ASpoiltCallIsCarriedOutOnlyWhenAsked) {
    Start();
    LogIn();
    RewardRequestData reward;
    reward.scene = "COMMON";
    const std::string body = client().Seal(wire::Write(reward));
    // Reads the balance from the books through a path of its own, so the spoilt reward answer
    // cannot mislead the check.
    auto coins = [this] { return client().Ask<InfoResponseData>("GET", "/user/info").data.udCoin; };

    struct Case {
        DemoFault::Kind kind;
        bool carryOut;
    };
    for (const Case c : {Case{DemoFault::Kind::Code, false}, Case{DemoFault::Kind::Code, true},
                         Case{DemoFault::Kind::Rubbish, false}, Case{DemoFault::Kind::Rubbish, true},
                         Case{DemoFault::Kind::Close, false}, Case{DemoFault::Kind::Close, true}}) {
        // Taken anew for each case, since the cases that are carried out raise the balance.
        const int before = coins();
        DemoFault fault;
        fault.kind = c.kind;
        fault.code = "5000";
        fault.path = "/reward/imp";
        fault.carryOut = c.carryOut;
        backend_.InjectFault(fault);
        const Reply reply = client().Send("POST", "/reward/imp", body);
        switch (c.kind) {
            case DemoFault::Kind::Code:
                EXPECT_EQ(DemoClient::CodeOf(reply), "5000");
                break;
            case DemoFault::Kind::Rubbish:
                EXPECT_TRUE(reply.reached);
                EXPECT_EQ(reply.status, 200);
                // The status is an ordinary 200, so the fault shows only when the body fails to
                // decrypt and no clear text results.
                EXPECT_FALSE(reply.clear) << "rubbish decrypted: " << reply.body;
                break;
            default:
                EXPECT_FALSE(reply.reached) << "a dropped answer arrived whole: " << reply.body;
                break;
        }
        // Comparing two truth values checks both directions: coins must rise when the call is
        // carried out and must not when it is not.
        EXPECT_EQ(coins() > before, c.carryOut) << int(c.kind) << " carried out " << c.carryOut;
    }
}

TEST_F(DemoBackendTest, ASilentAnswerHoldsUntilItsTimeOrTheStop) {
    Start();
    LogIn();
    DemoFault fault;
    fault.kind = DemoFault::Kind::Hang;
    fault.path = "/withdrawal/info";
    fault.hold = std::chrono::milliseconds(300);
    backend_.InjectFault(fault);
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(client().Send("GET", "/withdrawal/info").reached);
    // A lower bound, measured from before the call: the connection was held for the full time and
    // not dropped at once.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(DemoClient::CodeOf(client().Send("GET", "/withdrawal/info")), "2000")
        << "the next call is answered";

    // A hold far past the client's patience: the client gives up, and stopping lets the call go.
    fault.hold = std::chrono::minutes(5);
    backend_.InjectFault(fault);
    // The client gives up after one second while the server still holds the call, so Stop meets a
    // request in progress.
    client().readTimeoutSeconds = 1;
    started = std::chrono::steady_clock::now();
    EXPECT_FALSE(client().Send("GET", "/withdrawal/info").reached);
    backend_.Stop();
    // The limit includes the client's second of waiting. If Stop waited for the hold to run out,
    // this would take five minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // The held, the answered and the abandoned call all count, although just one of them got an
    // answer.
    EXPECT_EQ(backend_.CallsTo("/withdrawal/info"), 3);
}

TEST_F(DemoBackendTest, ChosenDataStandsInForTheAnswerAndTheCallIsCarriedOutOnlyWhenAsked) {
    Start();
    LogIn();
    auto coins = [this] { return client().Ask<InfoResponseData>("GET", "/user/info").data.udCoin; };
    RewardRequestData reward;
    reward.scene = "COMMON";
    const std::string body = client().Seal(wire::Write(reward));
    for (const bool carryOut : {false, true}) {
        const int before = coins();
        DemoFault fault;
        fault.kind = DemoFault::Kind::Data;
        fault.path = "/reward/imp";
        // Text where a number is expected, a negative balance and markup: the chosen data goes out
        // as given, under the normal code "2000".
        fault.data = R"({"rewardCoin": "a lot", "udCoin": -5, "doubleSwitch": "<b>t</b>"})";
        fault.carryOut = carryOut;
        backend_.InjectFault(fault);
        const auto answer = DemoClient::Read<RewardResponseData>(client().Send("POST", "/reward/imp", body));
        EXPECT_EQ(answer.code, "2000");
        EXPECT_EQ(answer.data.rewardCoin, "a lot");
        EXPECT_EQ(answer.data.doubleSwitch, "<b>t</b>");
        // The balance comes from the books, not from the -5 in the chosen answer.
        EXPECT_EQ(coins() > before, carryOut);
    }
    // Text that is no JSON at all becomes a data string, which no record reads.
    DemoFault fault;
    fault.kind = DemoFault::Kind::Data;
    fault.path = "/withdrawal/info";
    fault.data = "{not json";
    backend_.InjectFault(fault);
    const Reply reply = client().Send("GET", "/withdrawal/info");
    EXPECT_EQ(DemoClient::CodeOf(reply), "2000");
    // Fatal, because the next line dereferences the clear text. The chosen text has no character
    // that JSON would escape, so it can be searched for as it stands.
    ASSERT_TRUE(reply.clear);
    EXPECT_NE(reply.clear->find("{not json"), std::string::npos) << *reply.clear;
}

}  // namespace
}  // namespace demo_test

// The demo backend checks what every real request carries: the signed device record in the
// query, the token of calls after the login, and bodies encrypted under the shared key. Every
// refusal is an answer with a code of its own, never a crash and never "2000".
#include <cstdlib>
#include <set>
#include <vector>

#include "demo_backend_fixture.h"

#include "backend/records/country_records.h"
#include "backend/records/reward_records.h"
#include "backend/records/strategy_records.h"
#include "backend/records/withdrawal_order_records.h"
#include "backend/records/withdrawal_record_records.h"
#include "engine/net/base64.h"

namespace demo_test {
namespace {

// Sends the demo backend requests with one part of the envelope wrong and checks which code comes
// back. A missing, expired or foreign token gives 4001, a bad query 4002 and a bad body 4003,
// while 4004 means the envelope was accepted but the order or provider does not exist. The
// fixture's client builds the query from its device record and keys and uses the token of its last
// login, unless a test passes its own query or token. Tests therefore change the device or the
// keys to spoil one part, and most also send an intact request to show that the spoilt part caused
// the refusal.
TEST_F(DemoBackendTest, EachLoginHandsOutATokenAndPlayMoneyBalances) {
    Start();
    const LoginResponseData first = LogIn();
    EXPECT_EQ(first.data.accessToken.size(), 32u);
    EXPECT_EQ(first.data.countryCode, "XC");
    EXPECT_EQ(first.data.currencyCode, "CTP");
    EXPECT_EQ(first.data.udCoin, 0);
    EXPECT_EQ(first.st, now_.load());
    EXPECT_NE(first.notice.msg.find("play money"), std::string::npos) << first.notice.msg;

    // A new login brings a new token; the last few stay good, older ones do not.
    std::vector<std::string> tokens{first.data.accessToken};
    // Five logins in all. The loop below expects the first token to be refused and the other four
    // to work, so a device keeps its last four.
    for (int i = 0; i < 4; ++i) tokens.push_back(LogIn().data.accessToken);
    EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i)
        EXPECT_EQ(DemoClient::CodeOf(client().Send("GET", "/user/info", {}, {}, tokens[i])),
                  i == 0 ? "4001" : "2000")
            << "token " << i;
    // Tokens belong to their device, and the ledger keeps none of them.
    client().device.androidId = "android-test-2";
    // This token was accepted a moment ago for the first device; the device record in the query is
    // all that changed.
    EXPECT_EQ(DemoClient::CodeOf(client().Send("GET", "/user/info", {}, {}, tokens.back())), "4001");
    const std::string ledger = ReadFile(backend_.LedgerFile());
    for (const std::string& token : tokens) EXPECT_EQ(ledger.find(token), std::string::npos);
}

TEST_F(DemoBackendTest, EnvelopesThatDoNotCheckOutAreRefused) {
    Start();
    const EnvelopeKeys good = client().keys();
    // Copies of the good keys with one of them changed, so a case fails on the signature or on the
    // encryption, not on both.
    EnvelopeKeys otherSalt = good;
    otherSalt.signSalt = "0123456789abcdef";
    EnvelopeKeys otherKey = good;
    // Picks whichever of the two differs from the real key. Both have 24 characters, a valid AES
    // key length, so it is the mismatch that counts and not a malformed key.
    otherKey.aesKey = good.aesKey == std::string(24, 'k') ? std::string(24, 'j') : std::string(24, 'k');

    const std::string goodQuery = client().Query();
    std::string otherBundle = goodQuery;
    // The 7 is the length of "bundle=". The sealed info still holds the device's real bundle, so
    // the two no longer agree.
    otherBundle.replace(otherBundle.find("bundle=") + 7, client().device.bundle.size(),
                        "another.bundle.id.xx");
    std::string otherVersion = goodQuery;
    otherVersion.replace(otherVersion.find("svn=1.0.0"), 9, "svn=2.0.0");

    struct Case {
        const char* what;
        std::string query;
    };
    const Case cases[] = {
        {"signed with another salt", client().Query(otherSalt)},
        {"sealed with another key", client().Query(otherKey)},
        {"without a device record", "?svn=1.0.0&bundle=demo.tests.tastyjumble&info="},
        {"with an info that is no cipher text", "?svn=1.0.0&bundle=demo.tests.tastyjumble&info=abc"},
        {"with a bundle other than the record's", otherBundle},
        {"of another protocol version", otherVersion},
    };
    for (const Case& c : cases) {
        const Reply reply = client().Send("POST", "/user/login", {}, c.query);
        // A refusal has to arrive as an answer; a dropped connection would fail here, before the
        // code is read.
        ASSERT_TRUE(reply.reached) << c.what;
        EXPECT_EQ(DemoClient::CodeOf(reply), "4002") << c.what;
    }
    // The query that two cases were cut from passes untouched, so their changes are what got them
    // refused.
    EXPECT_EQ(DemoClient::CodeOf(client().Send("POST", "/user/login", {}, goodQuery)), "2000");
}

TEST_F(DemoBackendTest, EveryCallButTheLoginWantsTheDevicesToken) {
    Start();
    const std::string token = LogIn().data.accessToken;

    ADStrategyRequestData strategy;
    strategy.scene = "START";
    RewardRequestData reward;
    reward.scene = "COMMON";
    ChangeCountryRequestData country;
    country.countryCode = "XB";
    WithdrawalRecordRequestData records;
    records.status = 2;
    WithdrawalOrderQueryRequestData order;
    order.orderId = 42;
    struct Case {
        const char* method;
        const char* path;
        std::string body;
        const char* withToken;  // what a proper call answers
    };
    // The two 4004 rows still prove the token was accepted, because the call got as far as looking
    // for a provider or an order. An empty body marks the calls that send none.
    const Case cases[] = {
        {"GET", "/user/info", "", "2000"},
        {"GET", "/user/changeCountryList", "", "2000"},
        {"POST", "/user/changeCountry", wire::Write(country), "2000"},
        {"POST", "/reward/imp", wire::Write(reward), "2000"},
        {"POST", "/withdrawal/obtain", wire::Write(WithdrawalRequestData{}), "4004"},  // no such provider
        {"POST", "/withdrawal/record", wire::Write(records), "2000"},
        {"GET", "/withdrawal/info", "", "2000"},
        {"POST", "/withdrawal/order/query", wire::Write(order), "4004"},  // no such order
        {"POST", "/st", wire::Write(strategy), "2000"},
        {"GET", "/common/productReferral/get", "", "2000"},
        {"POST", "/push", R"({"ts":"1767225600000","type":"AD_SHOW","data":{}})", "2000"},
    };
    for (const Case& c : cases) {
        const std::string body = c.body.empty() ? "" : client().Seal(c.body);
        // The empty string is passed as the token itself; leaving the argument out would send the
        // one from the login.
        EXPECT_EQ(DemoClient::CodeOf(client().Send(c.method, c.path, body, {}, std::string())), "4001")
            << c.path << " without a token";
        // Has the 32 characters of a real token but was never handed out, so its length cannot be
        // what gives it away.
        EXPECT_EQ(DemoClient::CodeOf(client().Send(c.method, c.path, body, {}, std::string(32, '0'))), "4001")
            << c.path << " with another token";
        EXPECT_EQ(DemoClient::CodeOf(client().Send(c.method, c.path, body, {}, token)), c.withToken)
            << c.path;
    }
    // A device that never logged in has no token to match, even an empty one.
    client().device.androidId = "android-never-seen";
    // The token is good for the first device; this one has no login on the books to match it with.
    EXPECT_EQ(DemoClient::CodeOf(client().Send("GET", "/withdrawal/info", {}, {}, token)), "4001");
}

TEST_F(DemoBackendTest, BodiesMustBeEncryptedRecords) {
    Start();
    LogIn();
    const std::string json = R"({"scene":"START","ipInfo":{}})";
    std::string otherKey = client().keys().aesKey;
    // Changes one character and keeps the length, and the choice of letter makes sure the key
    // really differs.
    otherKey[0] = otherKey[0] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string body;
    };
    // The cases go from the outside in: not encrypted, empty, the wrong key, the wrong alphabet,
    // and finally text that decrypts and parses but is an array where a record must be an object.
    const Case cases[] = {
        {"plain JSON", json},
        {"nothing", ""},
        {"sealed with another key", DeviceInfo::AesEncrypt(json, otherKey, false).value_or("")},
        {"sealed in the URL-safe alphabet", engine::Base64::ToUrlSafe(client().Seal(json))},
        {"a sealed text that is no JSON object", client().Seal("[1,2,3]")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DemoClient::CodeOf(client().Send("POST", "/st", c.body)), "4003") << c.what;
    // The same JSON under the right key is accepted, so the refusals above were about the wrapping
    // and not the content.
    EXPECT_EQ(DemoClient::CodeOf(client().Send("POST", "/st", client().Seal(json))), "2000");
}

// The end-to-end tests trust the server through an authority of their own, made as here.
TEST_F(DemoBackendTest, ServesHttpsWithAGivenCertificate) {
    const fs::path pki = dataDir_ / "pki";
    fs::create_directories(pki);
    const std::string script = fmt::format(
        "cd '{}' && "
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj /CN=demo-test-ca "
        "&& "
        "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj /CN=127.0.0.1 && "
        "printf 'subjectAltName=IP:127.0.0.1\\n' > san.ext && "
        "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 "
        "-extfile san.ext",
        pki.string());
    // The parentheses send the output of the whole chain to the null device, and the chained &&
    // lets any failed step turn the exit status non-zero.
    ASSERT_EQ(std::system(("(" + script + ") > /dev/null 2>&1").c_str()), 0)
        << "openssl could not make the test authority";

    DemoBackendOptions options;
    options.certFile = (pki / "server.pem").string();
    options.keyFile = (pki / "server.key").string();
    options.caFile = (pki / "ca.pem").string();
    Start(options);
    const BackendEndpoints endpoints = backend_.Endpoints();
    // rfind with position 0 looks at the start of the text only, so this is a prefix test; the
    // port after the colon is left open.
    EXPECT_EQ(endpoints.baseUrl.rfind("https://127.0.0.1:", 0), 0u) << endpoints.baseUrl;
    EXPECT_EQ(endpoints.caFile, options.caFile);
    EXPECT_EQ(LogIn().data.countryCode, "XC");

    // A client that does not trust the authority gets no answer at all.
    httplib::Client untrusting(endpoints.baseUrl);
    // Given the server's own certificate instead of the authority's. That one is not self-signed,
    // so the chain ends at no root this client knows and the handshake fails.
    untrusting.set_ca_cert_path((pki / "server.pem").string().c_str());
    // The result is false when no response came at all; a refusal with a code would still count as
    // true.
    EXPECT_FALSE(untrusting.Post("/user/login" + client().Query(), "", "application/json"));

    backend_.Stop();
    // The certificate is still there and just the key is missing. Start must then fail with a
    // message rather than run on without encryption.
    options.keyFile = (pki / "missing.key").string();
    std::string error;
    EXPECT_FALSE(backend_.Start(dataDir_, options, &error));
    EXPECT_NE(error.find("certificate"), std::string::npos) << error;
}

}  // namespace
}  // namespace demo_test

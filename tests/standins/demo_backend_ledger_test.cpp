// The demo backend's ledger outlives the server: tokens and balances come back at the next start,
// while the key and salt are drawn anew; books it cannot read are kept aside and new ones begun.
#include "demo_backend_fixture.h"

#include "backend/records/reward_records.h"

namespace demo_test {
namespace {

// SetUp empties the data folder before the test, while Stop and Start leave it in place, so both
// runs here share one ledger.
TEST_F(DemoBackendTest, TheLedgerSurvivesARestartButTheSecretsDoNot) {
    Start();
    const std::string token = LogIn().data.accessToken;
    RewardRequestData reward;
    reward.scene = "COMMON";
    const RewardResponseData earned = client().Call<RewardResponseData>("/reward/imp", reward);
    ASSERT_EQ(earned.code, "2000");
    const EnvelopeKeys firstKeys = backend_.Endpoints().keys;
    EXPECT_EQ(firstKeys.aesKey.size(), 24u);
    EXPECT_EQ(firstKeys.signSalt.size(), 16u);
    // A copy by value keeps the first run's address, key, salt and token, while the next Start
    // puts a new client in the fixture's place.
    DemoClient stale = client();

    backend_.Stop();
    EXPECT_FALSE(backend_.Running());
    EXPECT_FALSE(fs::exists(dataDir_ / "demo_backend_ledger.json.writing")) << "a temporary file was left";
    Start();
    EXPECT_TRUE(backend_.KeptAside().empty());
    EXPECT_NE(backend_.Endpoints().keys.aesKey, firstKeys.aesKey);
    EXPECT_NE(backend_.Endpoints().keys.signSalt, firstKeys.signSalt);

    // The saved token still opens the calls, with the new secrets only.
    client().token = token;
    // This has to come before the LogIn below, which gives the client a different token.
    const auto info = client().Ask<InfoResponseData>("GET", "/user/info");
    EXPECT_EQ(info.code, "2000");
    // The reward answer carries the balance as text and the info answer as a number, so the number
    // is turned into text first.
    EXPECT_EQ(std::to_string(info.data.udCoin), earned.data.udCoin);
    EXPECT_NE(LogIn().data.accessToken, token);
    EXPECT_EQ(DemoClient::CodeOf(stale.Send("GET", "/user/info")), "(no readable answer)")
        << "an answer under the old key";
}

// The four texts are a file cut off midway, one with keys missing, one with a text where the coin
// number belongs, and one of version 7.
TEST_F(DemoBackendTest, ABrokenLedgerIsKeptAsideAndANewOneBegun) {
    for (const std::string& damaged :
         {std::string("{\"version\": 1, \"players\": {\"android-test-1\": {\"tok"),
          std::string(R"({"version": 1, "players": {}})"),  // keys missing
          std::string(R"({"version": 1, "maxAppKey": "", "topOnAppKey": "", "nextOrderId": 1, "nextNumber": 1,
                         "players": {"a": {"token": "t", "number": 1, "coin": "lots", "country": "XC", "orders": []}}})"),
          std::string(R"({"version": 7, "whatever": true})")}) {
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        WriteFile(dataDir_ / "demo_backend_ledger.json", damaged);
        Start();
        const std::string aside = backend_.KeptAside();
        ASSERT_FALSE(aside.empty()) << damaged;
        EXPECT_EQ(ReadFile(dataDir_ / aside), damaged) << "the damaged books are kept as they were";
        EXPECT_EQ(LogIn().data.udCoin, 0) << damaged;
        // The file is read while the backend still runs, so the login must already be on disk
        // before Stop.
        EXPECT_NE(ReadFile(backend_.LedgerFile()).find("android-test-1"), std::string::npos);
        backend_.Stop();
    }
}

// A plain file stands where a parent folder is needed. The test calls the backend directly because
// the fixture's own Start asserts success.
TEST_F(DemoBackendTest, StartFailsPlainlyWhenTheDataFolderCannotBeMade) {
    WriteFile(dataDir_ / "a-file", "not a folder");
    std::string error;
    EXPECT_FALSE(backend_.Start(dataDir_ / "a-file" / "inside", {}, &error));
    EXPECT_NE(error.find("data folder"), std::string::npos) << error;
    EXPECT_FALSE(backend_.Running());
}

}  // namespace
}  // namespace demo_test

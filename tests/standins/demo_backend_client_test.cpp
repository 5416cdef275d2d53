// The game's own backend client against the demo backend, on the engine's frame loop: every call
// the game makes goes through, and a spoilt answer reaches the client as the game would see it.
#include <gtest/gtest.h>

#include <memory>

#include <fmt/format.h>

#include "app/save_fixture.h"
#include "backend/http/backend_endpoints.h"
#include "backend/http/http_handle_manager.h"
#include "backend/os_ad_config.h"
#include "backend/os_data_manager.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/net/web_client.h"
#include "engine/net/web_system.h"
#include "standins/demo_backend/demo_backend.h"

namespace {

namespace fs = std::filesystem;

// Drives the game's HTTP client against a demo backend running in the same process, with frames
// pumped by hand instead of by a game loop. SetUp starts the server, points the global endpoints
// at it and fills in the device record; a test then passes a backend task to Run, which turns
// frames until the task ends. Endpoints, ad configuration and player data are process-wide, so a
// login in a test leaves its token there for the calls that follow. TearDown takes things apart in
// a fixed order and puts the default endpoints back.
class DemoBackendClientTest : public SaveEngineTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's ledger;
        // clearing the directory removes what an earlier run with the same id left.
        dataDir_ = fs::temp_directory_path() / fmt::format("demo_backend_client_{}", ::getpid());
        fs::remove_all(dataDir_);
        dispatcher_ = std::make_unique<engine::MainThreadDispatcher>();
        std::string error;
        // A failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(backend_.Start(dataDir_, {}, &error)) << error;
        // Taken after Start, once the server is up and its address is settled.
        BackendEndpoints::Current() = backend_.Endpoints();

        nlohmann::ordered_json config{{"PackageName", "demo.tests.tastyjumble"}, {"appcode", "jumble"}};
        ASSERT_TRUE(OSAdConfigManager::Instance().ApplyOverride(config));
        OSDataManager::Instance().Init();
        DeviceInfo device;
        device.bundle = "demo.tests.tastyjumble";
        device.vn = "1.4.2";
        device.androidId = "android-client-1";
        // Assigned after Init, so this record stands whatever Init put there.
        OSDataManager::Instance().deviceInfo = device;
    }

    void TearDown() override {
        // The web system was built on a reference to the client, so it has to go first.
        web_.reset();
        client_.reset();  // before the server: its shutdown waits for open connections
        backend_.Stop();
        dispatcher_.reset();
        // The endpoints are global: left as they were, later tests in this process would call a
        // server that has stopped.
        BackendEndpoints::Current() = BackendEndpoints{};
        fs::remove_all(dataDir_);
    }

    // Turns frames until the task is done or 20 seconds of real time have passed. The checks after
    // the loop do not stop the test, so a call that hung or failed still yields a default T, which
    // is an empty optional for the calls that return one. A void task has no result to hand back.
    template <class T>
    T Run(engine::Task<T> task) {
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !task.IsDone() && std::chrono::steady_clock::now() < until;) {
            // Game time moves a sixtieth of a second per pass however long the pass takes, whereas
            // the time limit above runs on the real clock.
            clock->Advance(1.0 / 60);
            engineInstance->Frame(1.0 / 60, false);
            client_->WaitForActivity(2);
        }
        EXPECT_TRUE(task.IsDone()) << "the call did not end";
        EXPECT_FALSE(task.Failed()) << "the call ended with an error";
        if constexpr (!std::is_void_v<T>) return task.Result().value_or(T{});
    }

    IHttpWrapper& Backend() { return HttpHandleManager::I(); }

    fs::path dataDir_;
    std::unique_ptr<engine::MainThreadDispatcher> dispatcher_;
    DemoBackend backend_;
    std::unique_ptr<engine::WebClient> client_ = std::make_unique<engine::WebClient>();
    // Declared after client_ because its initializer dereferences it; members are built in the
    // order of their declaration.
    std::unique_ptr<engine::WebSystem> web_ = std::make_unique<engine::WebSystem>(*client_);
};

TEST_F(DemoBackendClientTest, EveryCallTheGameMakesGoesThrough) {
    std::optional<LoginResponseData> login = Run(Backend().Login());
    ASSERT_TRUE(login);
    ASSERT_EQ(login->code, "2000") << login->msg;
    // Nothing in the test stores the token, so this shows that Login itself keeps it for the later
    // calls.
    EXPECT_EQ(OSDataManager::Instance().access_token(), login->data.accessToken);

    ADStrategyRequestData start;
    start.scene = "START";
    std::optional<ADStrategyResponseData> strategy = Run(Backend().Strategy(start));
    ASSERT_TRUE(strategy);
    EXPECT_EQ(strategy->code, "2000");
    EXPECT_EQ(strategy->data.earningSwitch, 1);

    RewardRequestData reward;
    reward.scene = "COMMON";
    std::optional<RewardResponseData> earned = Run(Backend().Reward(reward));
    ASSERT_TRUE(earned);
    EXPECT_EQ(earned->code, "2000");
    // A new player starts from zero, so after one reward the balance equals that reward.
    EXPECT_EQ(earned->data.udCoin, earned->data.rewardCoin);
    // Two doubled rewards more make at least 50,000 coins.
    reward.scene = "DOUBLE";
    // Checks just that an answer came, not its code; too few coins would show up below as a
    // refused order.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Run(Backend().Reward(reward)));

    std::optional<ChangeCountryResponseListData> countries = Run(Backend().GetChangeCountryList());
    ASSERT_TRUE(countries);
    EXPECT_EQ(countries->data.detail.size(), 3u);
    ChangeCountryRequestData change;
    change.countryCode = "XM";
    std::optional<ChangeCountryResponseData> changed = Run(Backend().ChangeCountry(change));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->code, "2000");

    // Asked after the change of country, as the providers depend on it. The coins earned before
    // the change pay for the order below.
    std::optional<WithdrawalInfoResponseData> info = Run(Backend().WithdrawalInfo());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->data.countryCode, "XM");
    ASSERT_EQ(info->data.paymentProviders.size(), 2u);

    // Mintmere's smallest option, 0.5 MNP, costs 50,000 coins.
    WithdrawalRequestData order;
    order.paymentProviderId = info->data.paymentProviders[0].id;
    order.paymentProviderItemId = info->data.paymentProviders[0].items[0].id;
    order.withdrawalType = 1;
    // No full name or document is given, since this provider accepts an order without them.
    order.accountNo = "player@example.org";
    std::optional<WithdrawalResponseData> placed = Run(Backend().Withdrawal(order));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->code, "2000") << placed->notice.msg;

    WithdrawalRecordRequestData records;
    records.status = 2;
    std::optional<WithdrawalRecordResponseData> listed = Run(Backend().WithdrawalRecord(records));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->code, "2000");
    // The order was placed a moment ago, so it is still under review, which is status 2.
    ASSERT_EQ(listed->data.record.size(), 1u);
    EXPECT_EQ(listed->data.record[0].amount, 0.5f);

    std::optional<ProductReferralResponseData> referral = Run(Backend().ProductReferral());
    ASSERT_TRUE(referral);
    EXPECT_EQ(referral->data.products.size(), 3u);

    AD_SHOWRequestData show;
    show.ts = "1767225600000";
    show.type = "AD_SHOW";
    Run(Backend().Push(PushRecord{show}));
    // The result of the push is not looked at, so the server's own count has to prove that it
    // arrived.
    EXPECT_EQ(backend_.CallsTo("/push"), 1);
}

TEST_F(DemoBackendClientTest, SpoiltAnswersReachTheClientAsTheGameSeesThem) {
    ASSERT_TRUE(Run(Backend().Login()));
    ADStrategyRequestData start;
    start.scene = "START";

    DemoFault refuse;
    refuse.code = "4100";
    refuse.path = "/st";
    backend_.InjectFault(refuse);
    std::optional<ADStrategyResponseData> blocked = Run(Backend().Strategy(start));
    // A refusal is still an answer: the optional is filled and carries the code, unlike the
    // dropped answers below, which leave it empty.
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->code, "4100");

    // Two dropped answers use up both attempts of the transport: the call yields nothing.
    DemoFault drop;
    drop.kind = DemoFault::Kind::Close;
    drop.path = "/st";
    // With a single drop the second attempt would succeed and hide the fault.
    drop.times = 2;
    backend_.InjectFault(drop);
    // Earlier calls to this path are already counted, so the check compares with this number.
    // Dropped calls count as well, which makes both attempts visible.
    const int before = backend_.CallsTo("/st");
    EXPECT_FALSE(Run(Backend().Strategy(start)));
    EXPECT_EQ(backend_.CallsTo("/st"), before + 2);
    EXPECT_TRUE(Run(Backend().Strategy(start))) << "the next call is answered";
}

}  // namespace

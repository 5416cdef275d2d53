// The desktop host against the demo backend over a real loopback connection: the game logs in
// with the device record the host delivers, and a watched rewarded ad is paid by the server the
// host asks for the reward.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "backend/analytics_manager.h"
#include "backend/http/backend_endpoints.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/sdk_core.h"
#include "backend/sdk_game_ad.h"
#include "engine/java/java_interop.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/net/web_client.h"
#include "engine/net/web_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "standins/demo_backend/demo_backend.h"
#include "standins/desktop_host/desktop_host.h"

namespace {

namespace fs = std::filesystem;

// Runs the game on the real system clock, so waits are bounded by wall time while each test steps
// the frames by hand. SetUp publishes process-wide state (endpoints, Java runtime, log switch)
// that TearDown puts back, because the next test in the process would otherwise inherit it.
class HostWithDemoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEnabled(false);
        // The process id keeps test processes that run at the same time in separate directories;
        // the removal below clears what an earlier process with the same id left.
        dataDir = fs::temp_directory_path() / fmt::format("host_demo_backend_{}", ::getpid());
        fs::remove_all(dataDir);
        std::string why;
        // A failed start leaves SetUp here with the engine and host still null. GoogleTest then
        // skips the test body but still runs TearDown, which is why TearDown checks both pointers.
        ASSERT_TRUE(backend.Start(dataDir, {}, &why)) << why;
        BackendEndpoints::Current() = backend.Endpoints();
        prefs = engine::PreferenceStore::OpenInMemory();
        engine::EngineServices services;
        services.clock = &clock;
        services.seed = 7;
        services.prefs = prefs.get();
        // Each asset load fails with a null document, because this test builds no scene from
        // files. The error pointer may be null, so it is checked before it is written.
        services.loadJson = [](std::string_view, std::string* error) {
            if (error) *error = "no assets here";
            return std::shared_ptr<const nlohmann::ordered_json>();
        };
        engineInstance = std::make_unique<engine::Engine>(services);
        dispatcher = std::make_unique<engine::MainThreadDispatcher>();
        webSystem = std::make_unique<engine::WebSystem>(web);
        host = std::make_unique<standins::DesktopHost>();
        // The runtime is installed as a raw pointer, so it has to be cleared before the host is
        // destroyed.
        engine::java::SetRuntime(host.get());
    }
    void TearDown() override {
        // Requests the game sent last (the strategy after a reward) are let finish: one cut off at
        // shutdown would leave its waiting task behind.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Counts frames in a row that began with no request in flight. One finished request can
        // start another, so a single quiet frame proves little: a request seen at count 12 puts
        // the count back to 0, and thirty quiet frames are needed again. The deadline bounds the
        // wait if traffic does not stop.
        for (int settled = 0;
             engineInstance && host && settled < 30 && std::chrono::steady_clock::now() < deadline;) {
            settled = web.InFlight() == 0 ? settled + 1 : 0;
            host->WaitIdle();
            web.WaitForActivity(5);
            engineInstance->Frame(1.0 / 60, false);
        }
        // The engine is shut down while the host, dispatcher and web system still exist, but the
        // object itself is destroyed after them. Keep the two steps apart when changing this
        // order.
        if (engineInstance) engineInstance->Shutdown();
        engine::java::SetRuntime(nullptr);
        host.reset();
        dispatcher.reset();
        webSystem.reset();
        backend.Stop();
        engineInstance.reset();
        BackendEndpoints::Current() = BackendEndpoints{};
        engine::Log::SetEnabled(true);
        fs::remove_all(dataDir);
    }

    /// Runs frames until `done` holds or ten real seconds have passed.
    template <class Done>
    bool RunUntil(Done done) {
        // The condition is tested before the first frame, so one that already holds costs no time.
        // A timeout returns false instead of failing the test, so callers have to assert the
        // result.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host->WaitIdle();
            web.WaitForActivity(5);
            engineInstance->Frame(1.0 / 60, false);
        }
        return true;
    }

    fs::path dataDir;
    DemoBackend backend;
    engine::SystemClock clock;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::Engine> engineInstance;
    std::unique_ptr<engine::MainThreadDispatcher> dispatcher;
    // Declared before the web system built over it, so it is destroyed later.
    engine::WebClient web;
    std::unique_ptr<engine::WebSystem> webSystem;
    std::unique_ptr<standins::DesktopHost> host;
};

TEST_F(HostWithDemoBackendTest, LogsInWithTheHostsDeviceAndAWatchedAdIsPaidByTheServer) {
    AnalyticsManager::I();
    OSDataManager::I().Init();
    SDKCore::I().Init();
    // The game manager can still be null during start-up, so the pointer is tested before its
    // flag.
    ASSERT_TRUE(RunUntil([] { return OSGameManager::I() && OSGameManager::I()->isStartGame; }));
    ASSERT_TRUE(OSDataManager::I().access_token().has_value());
    EXPECT_FALSE(OSDataManager::I().access_token()->empty()) << "the server accepted the host's device";
    // Stops the test here if earning is off, before an ad is requested.
    ASSERT_TRUE(OSGameManager::I()->earningSwitch);

    // The outcome is scripted before the ad is requested, since the host acts on it during the
    // request.
    host->SetScriptedOutcome(standins::AdOutcome::Reward);
    // The amount is the server's choice, so the test compares against the earlier balance and
    // expects no fixed sum.
    const int32_t coinsBefore = OSDataManager::I().udCoin();
    engine::Task<bool> ad = SDKGameAd::ShowAd(true, false);
    // The task finishes over several frames, and RunUntil supplies them.
    ASSERT_TRUE(RunUntil([&] { return ad.IsDone(); }));
    EXPECT_EQ(ad.Result(), std::optional<bool>(true));
    // Exactly one reward call shows that a single watched ad is not claimed twice.
    EXPECT_EQ(backend.CallsTo("/reward/imp"), 1);
    EXPECT_GT(OSDataManager::I().udCoin(), coinsBefore);
}

}  // namespace

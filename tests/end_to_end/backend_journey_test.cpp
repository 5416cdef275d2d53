// The whole start-up against a backend of the test's own: the first run logs in, a later run reuses
// the saved login, over HTTP and over TLS; and whatever the server does, the player gets home and
// into the next level.
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "backend/http/backend_endpoints.h"
#include "game_session.h"
#include "standins/demo_backend/demo_backend.h"
#include "support/test_authority.h"

namespace e2e {
namespace {

game::Settings RemoteTo(const BackendEndpoints& endpoints) {
    game::Settings settings;
    settings.backend = "remote";
    settings.baseUrl = endpoints.baseUrl;
    settings.pushUrl = endpoints.pushUrl;
    settings.aesKey = endpoints.keys.aesKey;
    settings.signSalt = endpoints.keys.signSalt;
    settings.caFile = endpoints.caFile;
    return settings;
}

/// Runs frames until the saved earning state says the player is logged in; false when it never does.
bool StepUntilLoggedIn(Session& game, int budget = 600) {
    for (int frames = 0; frames < budget; frames += 10) {
        json record = EarningRecord(game.Prefs());
        if (!record.is_null() && record.value("isLogin", false)) return true;
        game.Step(10);
    }
    return false;
}

/// From the home screen into a level: the road every player takes first.
void PlayFromHome(Session& game, const std::string& label) {
    ASSERT_TRUE(StepUntilScene(game, "Home", 3000)) << label << ": never reached home";
    // A balance that reaches the first cash-out option brings the withdraw tutorial first.
    game.Step(60);
    WalkThroughWithdrawTutorial(game);
    ASSERT_TRUE(TapWhenReady(game, "UIHome/play")) << label;
    EXPECT_TRUE(StepUntilScene(game, "Game")) << label << ": the level did not open";
}

TEST(BackendJourneyTest, AFirstRunLogsInAndALaterRunReusesTheLoginOverHttpAndTls) {
    for (bool tls : {false, true}) {
        const std::string label = tls ? "tls" : "http";
        auto dir = FreshDir("backend-" + label);
        DemoBackendOptions serverOptions;
        if (tls) {
            auto files = test_support::MakeTestAuthority(dir);
            serverOptions.certFile = files.certFile.string();
            serverOptions.keyFile = files.keyFile.string();
            serverOptions.caFile = files.caFile.string();
        }
        DemoBackend server;
        std::string why;
        ASSERT_TRUE(server.Start(dir / "server", serverOptions, &why)) << why;
        const game::Settings settings = RemoteTo(server.Endpoints());
        EXPECT_EQ(settings.baseUrl.rfind(tls ? "https://" : "http://", 0), 0u) << settings.baseUrl;

        std::string token;
        {
            Session first(dir / "game", 7, "", std::nullopt, settings);
            ASSERT_TRUE(first.Ok());
            ASSERT_TRUE(StepUntilLoggedIn(first)) << label;
            json record = EarningRecord(first.Prefs());
            token = record.value("access_token", "");
            EXPECT_FALSE(token.empty()) << label;
            EXPECT_EQ(record["aDStrategyResponseData"].value("code", ""), "2000") << label;
            PlayFromHome(first, label);
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "game" / "analytics_events.jsonl"))
            << "without the debug switch analytics must write nothing";
        EXPECT_EQ(server.CallsTo("/user/login"), 1) << label;
        const int strategies = server.CallsTo("/st");
        EXPECT_GE(strategies, 1) << label;
        {
            Session later(dir / "game", 8, "", std::nullopt, settings);
            ASSERT_TRUE(later.Ok());
            PlayFromHome(later, label + " later");
            EXPECT_EQ(EarningRecord(later.Prefs()).value("access_token", ""), token) << label;
        }
        EXPECT_EQ(server.CallsTo("/user/login"), 1) << label << ": a later run logs in again";
        EXPECT_GT(server.CallsTo("/st"), strategies) << label << ": a later run asks for its strategy";
        server.Stop();
    }
}

TEST(BackendJourneyTest, AnUntrustedCertificateIsRefusedAndThePlayerStillPlays) {
    auto dir = FreshDir("backend-untrusted");
    auto files = test_support::MakeTestAuthority(dir);
    DemoBackendOptions serverOptions;
    serverOptions.certFile = files.certFile.string();
    serverOptions.keyFile = files.keyFile.string();
    DemoBackend server;
    std::string why;
    ASSERT_TRUE(server.Start(dir / "server", serverOptions, &why)) << why;
    game::Settings settings = RemoteTo(server.Endpoints());
    settings.caFile.clear();  // the game is never told to trust the test's authority
    {
        Session game(dir / "game", 9, "", std::nullopt, settings);
        ASSERT_TRUE(game.Ok());
        PlayFromHome(game, "untrusted");
        json record = EarningRecord(game.Prefs());
        EXPECT_FALSE(!record.is_null() && record.value("isLogin", false));
    }
    EXPECT_EQ(server.CallsTo("/user/login"), 0) << "a request got past the refused handshake";
    server.Stop();
}

TEST(BackendJourneyTest, NewAdAppKeysAfterARewardAskForARestartThatTheNoticeCarriesOut) {
    auto dir = FreshDir("backend-restart");
    DemoBackend server;
    std::string why;
    ASSERT_TRUE(server.Start(dir / "server", {}, &why)) << why;
    Session game(dir / "game", 13, "Game", std::nullopt, RemoteTo(server.Endpoints()));
    ASSERT_TRUE(game.Ok());
    game.Run({{"op", "ad"}, {"outcome", "reward"}});
    ASSERT_TRUE(StepUntilLoggedIn(game));
    ASSERT_TRUE(StepUntilScene(game, "Game"));
    EXPECT_FALSE(game.Host().RestartRequested());
    // The strategy asked for after the next reward carries keys other than the saved ones: the
    // native ad layer reads them only at start, so the game must start anew.
    server.SetAppKeys("changed-max-key", "changed-topon-key");
    ASSERT_TRUE(game.WinLevel(6000));
    ASSERT_TRUE(TapWhenReady(game, "/rewardBtn", 300)) << "no rewarded-ad button on the win window";
    bool shown = false;
    for (int frames = 0; frames < 900 && !shown; frames += 10) {
        shown = game::LevelBot::Find(game.Tree(), "UIRestartAPP/fit/window/btnGain", true) != nullptr;
        game.Step(10);
    }
    ASSERT_TRUE(shown) << "no restart notice";
    game.Step(30);  // a player reads the notice before pressing
    // The next level opens meanwhile: its order pop-up and a new tool's tip may lie over the
    // notice for a while, and the player taps the tip away first.
    bool pressed = false;
    for (int frames = 0; frames < 900 && !pressed; frames += 10) {
        e2e::DismissToolTip(game);
        pressed = e2e::TapNode(game, game.Tree(), "UIRestartAPP/fit/window/btnGain");
        game.Step(10);
    }
    ASSERT_TRUE(pressed) << "the restart notice never took its tap";
    for (int frames = 0; frames < 180 && !game.Host().RestartRequested(); frames += 10) game.Step(10);
    EXPECT_TRUE(game.Host().RestartRequested()) << "the notice's button did not restart the game";
    EXPECT_TRUE(game.Host().QuitRequested());
    server.Stop();
}

TEST(BackendJourneyTest, TheOfflineBackendStartsAndPlaysWithoutAnyServer) {
    game::Settings settings;
    settings.backend = "offline";
    settings.adConfigOverride = R"({"Debug": true})";  // the events go to a file in the data folder
    const auto dir = FreshDir("backend-offline");
    Session game(dir, 10, "", std::nullopt, settings);
    ASSERT_TRUE(game.Ok());
    EXPECT_EQ(game.Host().Demo(), nullptr);
    PlayFromHome(game, "offline");
    EXPECT_TRUE(StepUntilLoggedIn(game)) << "the local answers did not log the player in";
    std::ifstream events(dir / "analytics_events.jsonl");
    const std::string journal((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(journal.find("\"event\":\"GetDeviceInfo\""), std::string::npos) << journal.substr(0, 400);
    json problems = game.Stats()["problems"];
    EXPECT_TRUE(problems.empty()) << problems.dump(1);
}

TEST(BackendJourneyTest, WhateverTheServerDoesThePlayerGetsHomeAndIntoTheNextLevel) {
    using Kind = DemoFault::Kind;
    struct Case {
        const char* label;
        Kind kind;
        const char* path;  // empty: every call
        int times;
    };
    const Case cases[] = {
        {"rubbish at login", Kind::Rubbish, "/user/login", 1},
        {"dropped login twice", Kind::Close, "/user/login", 2},
        {"refused login", Kind::Code, "/user/login", 1},
        {"rubbish strategy", Kind::Rubbish, "/st", 5},
        {"dropped cash-out info", Kind::Close, "/withdrawal/info", 5},
        {"rubbish referral", Kind::Rubbish, "/common/productReferral/get", 5},
        {"slow login", Kind::Hang, "/user/login", 1},
        {"re-login asked at every step", Kind::Code, "/st", 3},
    };
    for (const Case& c : cases) {
        auto dir = FreshDir("backend-fault");
        DemoBackend server;
        std::string why;
        ASSERT_TRUE(server.Start(dir / "server", {}, &why)) << why;
        DemoFault fault;
        fault.kind = c.kind;
        fault.path = c.path;
        fault.times = c.times;
        if (c.kind == Kind::Code) fault.code = std::string(c.label).find("re-login") == 0 ? "4001" : "5003";
        fault.hold = std::chrono::seconds(3);
        server.InjectFault(fault);
        {
            Session game(dir / "game", 11, "", std::nullopt, RemoteTo(server.Endpoints()));
            ASSERT_TRUE(game.Ok()) << c.label;
            game.Stats();  // frame times from here on
            PlayFromHome(game, c.label);
            // A slow answer is waited for across frames, never inside one.
            EXPECT_LT(game.Stats()["logic_ms"]["max"].get<double>(), 1000.0) << c.label;
        }
        server.Stop();
    }

    // No server at all, and one that answers 500 to everything.
    httplib::Server failing;
    failing.set_error_handler([](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    failing.Get(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    failing.Post(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    const int port = failing.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { failing.listen_after_bind(); });
    while (!failing.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    BackendEndpoints endpoints;
    endpoints.keys = {std::string(24, 'k'), std::string(16, 's')};
    for (auto [label, url] : {std::pair{"server down", std::string("http://127.0.0.1:9")},
                              std::pair{"500 everywhere", "http://127.0.0.1:" + std::to_string(port)}}) {
        endpoints.baseUrl = endpoints.pushUrl = url;
        auto dir = FreshDir("backend-absent");
        Session game(dir, 12, "", std::nullopt, RemoteTo(endpoints));
        ASSERT_TRUE(game.Ok()) << label;
        PlayFromHome(game, label);
    }
    failing.stop();
    serving.join();
}

}  // namespace
}  // namespace e2e

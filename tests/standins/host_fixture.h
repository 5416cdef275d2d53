/*
 * Runs the game engine inside a test on simulated time, with network answers scripted by the test.
 * HostTest builds the whole set in its constructor and takes it down in its destructor; calling
 * StartEngine again plays a further run over the same preferences. Requests pass through the web
 * system into ScriptedTransport, which queues them until Poll and then answers through the
 * replaceable respond function. Frames drives everything: it waits for the host's thread, moves
 * the clock and runs one engine frame. Log lines are collected across runs, so a test can also
 * check what was not logged.
 */
#pragma once
// A running engine with the desktop host installed as the Java side, the main-thread dispatcher,
// the game's UI templates from the source tree, and a web transport that answers in the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/bridges/as_ad_bridge.h"
#include "backend/http/backend_endpoints.h"
#include "engine/java/java_interop.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/net/web_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "standins/desktop_host/desktop_host.h"

/// Answers every request with what `respond` gives, at the next poll.
class ScriptedTransport final : public engine::WebTransport {
public:
    // The default answer is a connection failure, so a test that needs a server replaces it.
    // StopEngine replaces it too and StartEngine does not restore it, so after a restart a test
    // has to set its own answer again.
    std::function<engine::WebResponse(const engine::WebRequest&)> respond = [](const engine::WebRequest&) {
        engine::WebResponse refused;
        refused.error = "no server in this test";
        refused.connectionFailed = true;
        return refused;
    };
    // Keeps a copy of each request in sending order. It survives Poll and restarts, so a test
    // clears it when it wants to look at one step alone.
    std::vector<engine::WebRequest> sent;

    engine::RequestId Send(engine::WebRequest request, engine::WebCallback onDone) override {
        sent.push_back(request);
        // Ids are incremented before use and start at 1, so 0 is not handed out.
        pending_.push_back({++next_, std::move(request), std::move(onDone)});
        return next_;
    }
    void Poll() override {
        // The queue is emptied before any callback runs, because a callback may send again. Such a
        // request lands in the fresh queue and waits for the next Poll, and the loop's iterators
        // stay valid.
        auto batch = std::move(pending_);
        pending_.clear();
        for (auto& item : batch) {
            engine::WebResponse response = respond(item.request);
            if (item.onDone) item.onDone(std::move(response));
        }
    }
    // Answers are delivered through the callback alone, so there is nothing to collect by id.
    std::optional<engine::WebResponse> Take(engine::RequestId) override { return std::nullopt; }
    // Cancelling has no effect: the request stays queued and its callback still runs at the next
    // Poll.
    void Cancel(engine::RequestId) override {}
    size_t InFlight() const override { return pending_.size(); }

private:
    struct Item {
        engine::RequestId id;
        engine::WebRequest request;
        engine::WebCallback onDone;
    };
    std::vector<Item> pending_;
    engine::RequestId next_ = 0;
};

class HostTest : public ::testing::Test {
protected:
    // Test values placed in the endpoints; tests use the same key to decrypt what the game sent.
    // The base address is not contacted, since the transport answers in memory.
    static constexpr const char* kAesKey = "0123456789abcdefghijklmn";
    static constexpr const char* kSalt = "saltsaltsaltsalt";
    static constexpr const char* kBaseUrl = "http://127.0.0.1:9";

    HostTest() : prefs(engine::PreferenceStore::OpenInMemory()) {
        // Installed before the engine starts, so start-up lines are captured too. The sink
        // captures this fixture, so the destructor has to remove it.
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        BackendEndpoints& endpoints = BackendEndpoints::Current();
        // Resets to defaults first, so fields not set below cannot carry over from another test.
        endpoints = BackendEndpoints{};
        endpoints.baseUrl = kBaseUrl;
        endpoints.pushUrl = kBaseUrl;
        endpoints.keys = {kAesKey, kSalt};
        StartEngine();
    }
    ~HostTest() override {
        StopEngine();
        BackendEndpoints::Current() = BackendEndpoints{};
        engine::Log::SetSink({});
    }

    /// A run of the game: a new engine and a new host over the same preference store.
    void StartEngine() {
        // Makes a restart a plain second call; in the constructor there is no engine yet and this
        // returns at once.
        StopEngine();
        engine::Problems::Clear();
        // Each run begins at the same fixed time, so a second run does not continue from where the
        // first one's clock stopped.
        clock = std::make_unique<engine::SimulatedClock>(1'710'028'800'000);
        engine::EngineServices services;
        services.clock = clock.get();
        services.seed = 7;
        services.prefs = prefs.get();
        services.loadJson = [](std::string_view path,
                               std::string* error) -> std::shared_ptr<const nlohmann::ordered_json> {
            // Paths come without an extension: "scenes/Game" reads scenes/Game.json under the
            // assets directory. A missing file gives null with a reason, while malformed JSON
            // throws from the parser.
            std::ifstream file(AssetsDir() / (std::string(path) + ".json"));
            if (!file) {
                if (error) *error = "no such asset";
                return nullptr;
            }
            std::stringstream text;
            text << file.rdbuf();
            return std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text.str()));
        };
        engineInstance = std::make_unique<engine::Engine>(services);
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        dispatcher = std::make_unique<engine::MainThreadDispatcher>();
        web = std::make_unique<engine::WebSystem>(transport);
        host = std::make_unique<standins::DesktopHost>();
        engine::java::SetRuntime(host.get());
    }
    void StopEngine() {
        if (!engineInstance) return;
        // Requests still in flight are answered (refused), so nothing waits on them for ever.
        transport.respond = [](const engine::WebRequest&) {
            engine::WebResponse refused;
            refused.error = "the test is over";
            refused.connectionFailed = true;
            return refused;
        };
        // An answer can trigger a follow-up request, so several polls may be needed; the limit of
        // ten keeps code that retries on every refusal from looping here.
        for (int i = 0; i < 10 && transport.InFlight(); ++i) transport.Poll();
        // Uninstalled before the host is destroyed, so the global pointer does not dangle.
        engine::java::SetRuntime(nullptr);
        // Slots a test filled point into it; the next test must not reach them.
        ASAD::ASAdBridge::HandleAdResult = nullptr;
        ASAD::ASAdBridge::HandleTenJinAttributionInfo = nullptr;
        ASAD::ASAdBridge::HandleNotifyDeviceInfo = nullptr;
        ASAD::ASAdBridge::HandleGetQueryID = nullptr;
        ASAD::ASAdBridge::HandleAdStageEvent = nullptr;
        web.reset();
        dispatcher.reset();
        engineInstance.reset();
        host.reset();
    }

    /// Frames of 1/60 s; before each, whatever the host's thread still has to hand over is handed.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            host->WaitIdle();
            // The clock moves by the same step that the frame receives, so code reading either one
            // sees the same time pass.
            clock->Advance(1.0 / 60);
            engineInstance->Frame(1.0 / 60, false);
        }
    }
    // The extra frame makes up for the truncation: 0.5 seconds gives 30 + 1 = 31 frames.
    void Seconds(double seconds) { Frames(int(seconds * 60) + 1); }

    static std::filesystem::path AssetsDir() {
        // The environment variable wins; otherwise the source root is found three levels above
        // this header.
        if (const char* source = std::getenv("TJ_SOURCE_DIR"))
            return std::filesystem::path(source) / "assets";
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    }

    bool Logged(std::string_view part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared first and left alone by StopEngine, so saved state outlives each engine that uses
    // it.
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::SimulatedClock> clock;
    std::unique_ptr<engine::Engine> engineInstance;
    std::unique_ptr<engine::MainThreadDispatcher> dispatcher;
    ScriptedTransport transport;
    std::unique_ptr<engine::WebSystem> web;
    std::unique_ptr<standins::DesktopHost> host;
    std::vector<std::string> logLines;
};

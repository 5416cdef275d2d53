/*
 * Runs the real web client against an HTTP server on a loopback port, with the server on its own
 * threads and the engine stepped frame by frame on the test's thread. SetUp points the endpoints,
 * keys and package settings at that server. The handler notes each request and picks its answer;
 * the notes and the script are shared between threads and guarded by one mutex. A test queues
 * answers, runs a call to its end, then looks at the requests seen and the event names. On the way
 * down the client must be gone before the server stops.
 */
#pragma once
// The backend client against a local HTTP server that plays both backend servers: it keeps what
// every request carried and answers from a script, by default an accepted record.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/save_fixture.h"
#include "backend/analytics_manager.h"
#include "backend/http/backend_endpoints.h"
#include "backend/message_envelope.h"
#include "backend/os_ad_config.h"
#include "backend/os_data_manager.h"
#include "engine/net/web_client.h"
#include "engine/net/web_system.h"

/// What one request brought to the server.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string target;  // path and query as sent
    httplib::Params params;
    httplib::Headers headers;
    std::string body;

    // A missing header gives a marker text, so it cannot be mistaken for one that was sent empty.
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string("<none>") : it->second;
    }
    bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
    std::string Param(const std::string& name) const {
        auto it = params.find(name);
        return it == params.end() ? std::string("<none>") : it->second;
    }
};

/// An answer of the script: a status and a body as the server sends it, to the next request for
/// `path` or, when that is empty, to the next request at all.
struct ScriptedAnswer {
    ScriptedAnswer(int status, std::string body, std::string path = {})
        : status(status), body(std::move(body)), path(std::move(path)) {}
    int status;
    std::string body;
    std::string path;
};

/// Keeps the analytics events' names.
class EventNames : public AnalyticsSdk {
public:
    // The list is borrowed and must outlive this object.
    explicit EventNames(std::vector<std::string>* names) : names_(names) {}
    void Start(const std::string&, const std::string&) override {}
    void SetDistinctId(const std::string&) override {}
    void Login(const std::string&) override {}
    void SetSuperProperties(const AnalyticsProperties&) override {}
    void EnableAutoTrack(int) override {}
    void SetUserProperties(const AnalyticsProperties&) override {}
    void Track(const std::string& name, const AnalyticsProperties&) override { names_->push_back(name); }

private:
    std::vector<std::string>* names_;
};

class HttpBackendTest : public SaveEngineTest {
protected:
    // 24 characters, a valid AES key length. The endpoints and the sealing helpers share it, so
    // each side can read the other's messages.
    static constexpr const char* kKey = "TastyJumbleTestKey24chr!";
    static constexpr const char* kSalt = "salt-for-tests16";
    static constexpr const char* kPackage = "com.example.jumble";

    void SetUp() override {
        // Sealed here: the server's threads must not write to the test's log.
        const ScriptedAnswer accepted{200, Seal(R"({"code":"2000","msg":"ok"})")};
        // The default answer is captured by value because the handler lives on after SetUp
        // returns.
        auto handler = [this, accepted](const httplib::Request& req, httplib::Response& res) {
            ScriptedAnswer answer = accepted;
            {
                std::lock_guard lock(mutex_);
                seen_.push_back({req.method, req.path, req.target, req.params, req.headers, req.body});
                // The first entry that fits the path is used once and removed; the others keep
                // their place. With one entry for /a followed by one for any path, a request for
                // /b takes the second and leaves the first waiting.
                for (auto it = script_.begin(); it != script_.end(); ++it) {
                    if (!it->path.empty() && it->path != req.path) continue;
                    answer = *it;
                    script_.erase(it);
                    // Erasing invalidates the iterator, so the loop has to end here.
                    break;
                }
            }
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        // The system chooses a free port, so parallel runs do not collide. Binding before the
        // thread starts makes the port known for the addresses below.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the thread to begin listening, but gives up after 1000 short sleeps.
        for (int i = 0; i < 1000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));

        BackendEndpoints& endpoints = BackendEndpoints::Current();
        // Starts from the defaults, so that no setting of an earlier test, such as the offline
        // switch, remains.
        endpoints = BackendEndpoints{};
        endpoints.baseUrl = fmt::format("http://127.0.0.1:{}", port_);
        endpoints.pushUrl = fmt::format("http://127.0.0.1:{}/report", port_);
        endpoints.keys = {kKey, kSalt};

        nlohmann::ordered_json config{{"PackageName", kPackage}, {"appcode", "jumble"}};
        ASSERT_TRUE(OSAdConfigManager::Instance().ApplyOverride(config));
        AnalyticsManager::Instance().SetSdk(std::make_unique<EventNames>(&events));
        OSDataManager::Instance().Init();
    }

    void TearDown() override {
        // The web system holds a reference to the client, so it goes first.
        web_.reset();
        client_.reset();  // before the server: its shutdown waits for open connections
        server_.stop();
        // A thread that is still joinable when destroyed would end the whole program.
        thread_.join();
        BackendEndpoints::Current() = BackendEndpoints{};
    }

    static std::string Seal(const std::string& json) { return *DeviceInfo::AesEncrypt(json, kKey, false); }
    // Text that cannot be decrypted gives a marker, so a comparison fails readably instead of
    // throwing.
    static std::string Open(const std::string& cipher) {
        return DeviceInfo::AesDecrypt(cipher, kKey).value_or("<not sealed>");
    }

    void Answer(std::vector<ScriptedAnswer> answers) {
        std::lock_guard lock(mutex_);
        script_.insert(script_.end(), answers.begin(), answers.end());
    }
    // Returns a copy made under the lock, as the server may still be adding requests.
    std::vector<SeenRequest> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    void Frame() {
        clock->Advance(1.0 / 60);
        engineInstance->Frame(1.0 / 60, false);
        // Gives the server's threads some real time; without it the loop would race through frames
        // while an answer is on its way. A test may already have dropped the client.
        if (client_) client_->WaitForActivity(2);
    }
    /// Runs frames until the condition holds or ten seconds went by.
    bool FramesUntil(const std::function<bool()>& done) {
        // The limit uses the real clock, because the test's own clock moves only when a frame
        // advances it.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < until;) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    template <class T>
    T Run(engine::Task<T> task) {
        EXPECT_TRUE(FramesUntil([&] { return task.IsDone(); })) << "the call did not end";
        EXPECT_FALSE(task.Failed()) << "the call ended with an error";
        // A call without a result yields a default value, after the checks above have reported any
        // failure.
        if constexpr (!std::is_void_v<T>) return task.Result().value_or(T{});
    }

    std::vector<std::string> events;
    // Declared before the web system, whose initializer needs it.
    std::unique_ptr<engine::WebClient> client_ = std::make_unique<engine::WebClient>();
    std::unique_ptr<engine::WebSystem> web_ = std::make_unique<engine::WebSystem>(*client_);

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    std::deque<ScriptedAnswer> script_;
};

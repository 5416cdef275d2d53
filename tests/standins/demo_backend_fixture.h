#pragma once
// A demo backend on a loopback port and a small client that wraps its requests in the real
// envelope and reads its answers back through the client's own records.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "backend/message_envelope.h"
#include "backend/records/login_records.h"
#include "backend/records/wire_json.h"
#include "standins/demo_backend/demo_backend.h"

namespace demo_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

/// What came back for one request: the transport's outcome and the decrypted text.
struct Reply {
    bool reached = false;  // an HTTP answer came
    int status = 0;
    std::string body;
    std::optional<std::string> clear;  // the decrypted body
};

/// Plays the game's side: one device, its token once logged in.
class DemoClient {
public:
    explicit DemoClient(BackendEndpoints endpoints) : endpoints_(std::move(endpoints)) {
        device.bundle = "demo.tests.tastyjumble";
        device.vn = "1.4.2";
        device.androidId = "android-test-1";
        device.brand = "TestBrand";
    }

    DeviceInfo device;
    std::string token;
    /// Changes what the next queries are built with, to make broken ones.
    EnvelopeKeys keys() const { return endpoints_.keys; }
    int64_t nowMs = 1'767'000'000'000;
    int readTimeoutSeconds = 5;

    std::string Query(const EnvelopeKeys& keys) {
        RequestStamps stamps;
        stamps.packageName = device.bundle;
        stamps.appCode = "test";
        stamps.nowMs = ++nowMs;
        stamps.advertisingId = "DEFAULT";
        return MessageEnvelope::Query(&device, stamps, keys).value_or("");
    }
    std::string Query() { return Query(endpoints_.keys); }

    std::string Seal(const std::string& json) const {
        return DeviceInfo::AesEncrypt(json, endpoints_.keys.aesKey, false).value_or("");
    }

    /// Sends `body` as it stands; `query` empty: a fresh, correct one.
    Reply Send(const std::string& method, const std::string& path, const std::string& body = {},
               std::string query = {}, std::optional<std::string> tokenHeader = std::nullopt) {
        if (query.empty()) query = Query();
        httplib::Client client(endpoints_.baseUrl);
        client.set_read_timeout(readTimeoutSeconds, 0);
        if (!endpoints_.caFile.empty()) client.set_ca_cert_path(endpoints_.caFile.c_str());
        httplib::Headers headers{{"Accept", "application/json;charset=utf-8"}};
        const std::string sent = tokenHeader.value_or(token);
        if (!sent.empty()) headers.emplace("access_token", sent);
        httplib::Result result =
            method == "GET" ? client.Get(path + query, headers)
                            : client.Post(path + query, headers, body, "application/json;charset=utf-8");
        Reply reply;
        if (!result) return reply;
        reply.reached = true;
        reply.status = result->status;
        reply.body = result->body;
        reply.clear = DeviceInfo::AesDecrypt(result->body, endpoints_.keys.aesKey);
        return reply;
    }

    /// A call with a request record, read back as `Answer`.
    template <class Answer, class Request>
    Answer Call(const std::string& path, const Request& request) {
        return Read<Answer>(Send("POST", path, Seal(wire::Write(request))));
    }
    /// A call without a body, read back as `Answer`.
    template <class Answer>
    Answer Ask(const std::string& method, const std::string& path) {
        return Read<Answer>(Send(method, path));
    }

    template <class Answer>
    static Answer Read(const Reply& reply) {
        Answer answer;
        EXPECT_TRUE(reply.reached) << "no answer";
        EXPECT_EQ(reply.status, 200);
        if (!reply.clear) {
            ADD_FAILURE() << "the answer does not decrypt: " << reply.body.substr(0, 80);
            return answer;
        }
        wire::ReadResult read = wire::Read(*reply.clear, answer);
        EXPECT_TRUE(read.parsed) << read.error;
        EXPECT_TRUE(read.mistyped.empty()) << "mistyped: " << read.mistyped.front();
        return answer;
    }

    /// The code of an answer whatever its data.
    static std::string CodeOf(const Reply& reply) {
        if (!reply.clear) return "(no readable answer)";
        auto json = wire::Json::parse(*reply.clear, nullptr, false);
        return json.is_object() && json.contains("code") ? json["code"].get<std::string>() : "(no code)";
    }

private:
    BackendEndpoints endpoints_;
};

class DemoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() /
                   fmt::format("demo_backend_{}_{}", ::getpid(),
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override {
        backend_.Stop();
        fs::remove_all(dataDir_);
    }

    /// Starts the backend with a clock the test moves, and a client for it.
    void Start(DemoBackendOptions options = {}) {
        if (!options.clock) options.clock = [this] { return now_.load(); };
        std::string error;
        ASSERT_TRUE(backend_.Start(dataDir_, std::move(options), &error)) << error;
        client_.emplace(backend_.Endpoints());
    }

    DemoClient& client() { return *client_; }

    /// Logs the client in and keeps its token.
    LoginResponseData LogIn() {
        auto answer = DemoClient::Read<LoginResponseData>(client().Send("POST", "/user/login"));
        EXPECT_EQ(answer.code, "2000") << answer.msg;
        client().token = answer.data.accessToken;
        return answer;
    }

    fs::path dataDir_;
    DemoBackend backend_;
    std::optional<DemoClient> client_;
    std::atomic<int64_t> now_{1'767'225'600'000};  // 2026-01-01 00:00 UTC
};

}  // namespace demo_test

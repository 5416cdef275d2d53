// HTTPS against a local server whose certificate comes from an authority made for the test.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "engine/net/web_client.h"
#include "support/test_authority.h"

namespace engine {
namespace {

// stop() is lost on a server whose thread has not begun listening yet, and the join would hang.
void WaitUntilRunning(const httplib::Server& server) {
    for (int i = 0; i < 1000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class WebClientTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tj-tls-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so it needs a writable string; each test
        // gets a folder of its own.
        dir_ = mkdtemp(pattern.data());
        test_support::MakeTestAuthority(dir_);

        // Built here and not as a plain member because its constructor reads the certificate and
        // key, which exist only after MakeTestAuthority has run.
        server_ = std::make_unique<httplib::SSLServer>((dir_ / "server.pem").c_str(),
                                                       (dir_ / "server.key").c_str());
        ASSERT_TRUE(server_->is_valid());
        server_->Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            // Reached only after a completed handshake, so a count of zero means that no request
            // got through.
            ++hits_;
            res.set_content("secure hi", "text/plain");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        WaitUntilRunning(*server_);

        plain_.Get("/to-https",
                   [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(Url()); });
        plainPort_ = plain_.bind_to_any_port("127.0.0.1");
        plainThread_ = std::thread([this] { plain_.listen_after_bind(); });
        WaitUntilRunning(plain_);
    }

    void TearDown() override {
        // The client closes its kept connections first; then each server is stopped before its
        // thread is joined, and the folder goes last, when nothing serves from it.
        client_.reset();
        server_->stop();
        thread_.join();
        plain_.stop();
        plainThread_.join();
        std::filesystem::remove_all(dir_);
    }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/hello", port_); }

    WebResponse Run(WebRequest request) {
        const RequestId id = client_->Send(std::move(request));
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < until;) {
            client_->Poll();
            if (auto response = client_->Take(id)) return *response;
            client_->WaitForActivity(20);
        }
        // The test is marked failed and goes on with a default response, so its checks still run.
        ADD_FAILURE() << "no answer";
        return {};
    }

    std::filesystem::path dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    httplib::Server plain_;
    std::thread thread_, plainThread_;
    int port_ = 0, plainPort_ = 0;
    // Raised on the server's side and read by the test, hence atomic.
    std::atomic<int> hits_ = 0;
    std::unique_ptr<WebClient> client_ = std::make_unique<WebClient>();
};

TEST_F(WebClientTlsTest, TheServerIsTrustedOnlyWithItsAuthority) {
    WebRequest request;
    request.url = Url();
    // Sent without a CA file. The test's authority is then unknown, and the handshake fails before
    // the server sees a request.
    const WebResponse untrusted = Run(request);
    EXPECT_FALSE(untrusted.ok());
    EXPECT_TRUE(untrusted.connectionFailed);
    EXPECT_EQ(hits_, 0);

    // The only change from the first attempt, so it alone explains the success.
    request.caFile = (dir_ / "ca.pem").string();
    const WebResponse trusted = Run(request);
    EXPECT_TRUE(trusted.ok()) << trusted.error;
    EXPECT_EQ(trusted.body, "secure hi");
}

TEST_F(WebClientTlsTest, APlainRequestIsNotRedirectedToAnotherScheme) {
    WebRequest request;
    request.url = fmt::format("http://127.0.0.1:{}/to-https", plainPort_);
    request.caFile = (dir_ / "ca.pem").string();  // so that following it would have worked
    const WebResponse response = Run(request);
    EXPECT_FALSE(response.ok());
    // The counter belongs to the https server, so zero shows that the redirect was not followed at
    // all, and not merely answered with an error.
    EXPECT_EQ(hits_, 0);
}

}  // namespace
}  // namespace engine

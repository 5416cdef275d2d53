/*
 * Drives the web client against a real httplib server on loopback that runs on its own thread.
 * Send returns an id at once; Poll, called on the test's thread, moves the transfers on, and the
 * answer is then fetched by id with Take or handed to a callback. The handlers run on the server's
 * side, so the flag and the counter they share with the tests are atomic. The fixture binds first,
 * which settles the port for the URLs, then starts listening and waits until the server runs
 * before a test may send.
 */
#include "engine/net/web_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

namespace engine {
namespace {

// stop() is lost on a server whose thread has not begun listening yet, and the join would hang.
void WaitUntilRunning(const httplib::Server& server) {
    // Gives up after 1000 sleeps of a millisecond, so a server that never starts cannot hold the
    // test here for good.
    for (int i = 0; i < 1000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A port on 127.0.0.1 that is bound but never listens, so connecting is refused at once.
class RefusingPort {
public:
    // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
    // then writes the choice back into the same struct.
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    // The socket stays open as long as the object lives, so the port remains taken and nothing
    // else starts answering on it.
    ~RefusingPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Fruit", "kiwi");
            res.set_content("hi there", "text/plain");
        });
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            // Counts what reached the server, which lets a test prove that a request was never
            // sent.
            ++echoes_;
            res.set_content(fmt::format("{}|{}|{}|{}", req.method, req.get_header_value("X-Token"),
                                        req.get_header_value("Content-Type"), req.body),
                            "application/octet-stream");
        };
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string seen;
            // files is ordered by field name, so the text does not depend on the order in which
            // the differently named parts were sent.
            for (const auto& [name, part] : req.files)
                seen += fmt::format("{}:{}:{}:{};", name, part.filename, part.content_type, part.content);
            res.set_content(seen, "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Up to 1000 waits of 5 ms, about five seconds, but stopping_ cuts them short so that
            // shutdown does not have to sit them out.
            for (int i = 0; i < 1000 && !stopping_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100'000, 'b'), "application/octet-stream");
        });
        server_.Get("/to-hello",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // port_ is still 0 when this handler is registered; reading it through this at request
        // time gives the bound port.
        server_.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(fmt::format("ftp://127.0.0.1:{}/hello", port_));
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        WaitUntilRunning(server_);
    }

    void TearDown() override {
        // The client goes first: the server's shutdown waits for connections the client keeps open.
        client_.reset();
        // Raised before stop and join, so a /slow handler still at work leaves its loop and the
        // server can finish.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    WebRequest Get(std::string_view path) {
        WebRequest request;
        request.url = Url(path);
        return request;
    }

    // Polls as a frame loop would until the answer is there (or a generous limit passes).
    std::optional<WebResponse> Run(WebRequest request) {
        const RequestId id = client_->Send(std::move(request));
        // Answers appear only through Poll, so each round polls, tries Take and then waits for
        // activity instead of spinning.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < until;) {
            client_->Poll();
            if (auto response = client_->Take(id)) return response;
            client_->WaitForActivity(20);
        }
        ADD_FAILURE() << "no answer";
        return std::nullopt;
    }

    // Keeps going for the whole time even once answers are in, which suits tests that have to show
    // that nothing more arrives.
    void PollFor(double seconds) {
        for (auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
             std::chrono::steady_clock::now() < until;) {
            client_->Poll();
            client_->WaitForActivity(10);
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> echoes_ = 0;
    // Held by pointer so that a test or TearDown can destroy the client while the server is still
    // running.
    std::unique_ptr<WebClient> client_ = std::make_unique<WebClient>();
};

TEST_F(WebClientTest, GetGivesStatusBodyAndHeaders) {
    const auto response = Run(Get("/hello"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok()) << response->error;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "hi there");
    EXPECT_EQ(response->Header("x-fruit"), "kiwi");
    EXPECT_EQ(client_->InFlight(), 0u);
    // Relies on the client numbering its requests from 1.
    EXPECT_FALSE(client_->Take(1)) << "an answer is handed out once";
}

TEST_F(WebClientTest, PostAndPutSendTheBodyBytesAndHeadersAsGiven) {
    // The length is given because the text holds a zero byte, at which the constructor for a plain
    // C string would stop.
    const std::string bytes("a\0b\xff", 4);
    struct Case {
        const char* method;
        const char* contentType;  // empty: none sent, not a guessed form type
    };
    for (const auto& [method, contentType] :
         {Case{"POST", "application/json"}, Case{"PUT", ""}, Case{"POST", ""}}) {
        WebRequest request = Get("/echo");
        request.method = method;
        request.body = bytes;
        request.headers = {{"X-Token", "t-1"}};
        if (*contentType) request.headers.emplace_back("Content-Type", contentType);
        const auto response = Run(request);
        ASSERT_TRUE(response);
        EXPECT_TRUE(response->ok()) << response->error;
        // An absent type shows as an empty slot: PUT|t-1|| and then the body. A type the client
        // added by itself would appear there.
        EXPECT_EQ(response->body, fmt::format("{}|t-1|{}|{}", method, contentType, bytes)) << method;
    }
}

TEST_F(WebClientTest, AFormIsSentAsMultipartSections) {
    WebRequest request = Get("/form");
    request.method = "POST";
    // Each entry is name, content, file name and type. The plain field leaves the last two empty,
    // so the handler prints it as player:::ana;
    request.form = {{"player", "ana", "", ""}, {"shot", std::string("\x89PNG\0", 5), "a.png", "image/png"}};
    const auto response = Run(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "player:::ana;shot:a.png:image/png:" + std::string("\x89PNG\0", 5) + ";");
}

TEST_F(WebClientTest, RedirectsAreFollowedOnlyWithinTheScheme) {
    const auto followed = Run(Get("/to-hello"));
    ASSERT_TRUE(followed);
    EXPECT_TRUE(followed->ok()) << followed->error;
    EXPECT_EQ(followed->body, "hi there");
    EXPECT_EQ(followed->Header("X-Fruit"), "kiwi") << "headers are those of the final answer";

    // A refused redirect counts as a failed connection, not as an answer with a redirect status.
    const auto refused = Run(Get("/to-ftp"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok());
    EXPECT_TRUE(refused->connectionFailed);
}

TEST_F(WebClientTest, EachKindOfFailureIsAnsweredWithItsOwnSigns) {
    RefusingPort refusing;
    struct Case {
        const char* name;
        WebRequest request;
        int status;
        bool connectionFailed;
        bool requestSent;  // whether the server may have seen it
    };
    WebRequest refused;
    refused.url = fmt::format("http://127.0.0.1:{}/", refusing.port());
    WebRequest timeout = Get("/slow");
    timeout.timeoutSeconds = 0.2;
    WebRequest tooLong = Get("/big");
    tooLong.maxResponseBytes = 1000;
    WebRequest tls = Get("/hello");
    tls.url = fmt::format("https://127.0.0.1:{}/hello", port_);  // the server speaks plain HTTP
    WebRequest missingCa = tls;
    missingCa.caFile = "/nonexistent/ca.pem";
    // An error status is a complete answer, so connectionFailed stays false there. The overlong
    // answer keeps its 200, since the status had come in before the body passed 1000 bytes, and
    // yet counts as failed.
    const Case cases[] = {
        {"error status", Get("/missing"), 404, false, true},
        {"refused", refused, 0, true, false},
        {"timed out", timeout, 0, true, true},
        {"too long", tooLong, 200, true, true},
        {"not TLS", tls, 0, true, false},
        {"unreadable CA file", missingCa, 0, true, false},
    };
    for (const auto& [name, request, status, connectionFailed, requestSent] : cases) {
        const auto response = Run(request);
        ASSERT_TRUE(response) << name;
        EXPECT_FALSE(response->ok()) << name;
        EXPECT_FALSE(response->error.empty()) << name;
        EXPECT_EQ(response->status, status) << name << ": " << response->error;
        EXPECT_EQ(response->connectionFailed, connectionFailed) << name;
        EXPECT_EQ(response->requestSent, requestSent) << name;
    }
}

TEST_F(WebClientTest, ARequestThatMustNotLeaveIsAnsweredWithAnErrorAndNeverSent) {
    // Starts from a POST to /echo and applies one change, so each row is refused for what that
    // change did; echoes_ would count a POST or PUT that got through.
    auto with = [&](auto change) {
        WebRequest request = Get("/echo");
        request.method = "POST";
        change(request);
        return request;
    };
    const WebRequest cases[] = {
        with([](WebRequest& r) { r.method = "DELETE"; }),
        with([](WebRequest& r) { r.method = "post"; }),
        with([&](WebRequest& r) { r.url = fmt::format("ftp://127.0.0.1:{}/echo", port_); }),
        with([](WebRequest& r) { r.url = "not an address"; }),
        with([&](WebRequest& r) { r.url = Url("/echo\r\nX-Evil: 1"); }),
        with([](WebRequest& r) { r.headers = {{"X-Token", "a\r\nX-Evil: 1"}}; }),
        with([](WebRequest& r) { r.headers = {{"Bad Name", "v"}}; }),
        with([](WebRequest& r) { r.method = "GET", r.body = "x"; }),
        with([](WebRequest& r) { r.body = "x", r.form = {{"a", "b", "", ""}}; }),
    };
    int answered = 0;
    for (const WebRequest& request : cases)
        client_->Send(request, [&](WebResponse response) {
            ++answered;
            EXPECT_EQ(response.status, 0);
            EXPECT_FALSE(response.error.empty());
        });
    EXPECT_EQ(answered, 0) << "answers come during Poll, never inside Send";
    client_->Poll();
    EXPECT_EQ(answered, static_cast<int>(std::size(cases)));
    EXPECT_EQ(client_->InFlight(), 0u);
    EXPECT_EQ(echoes_, 0);
}

TEST_F(WebClientTest, ACallbackRunsOnceAndMayStartTheNextRequest) {
    std::vector<std::string> bodies;
    // The inner Send runs while Poll is delivering the first answer, so the client has to accept
    // new requests at that point.
    client_->Send(Get("/hello"), [&](WebResponse first) {
        bodies.push_back(first.body);
        client_->Send(Get("/missing"), [&](WebResponse second) { bodies.push_back(second.body); });
    });
    // Polling goes on after both answers, so a callback run twice would add a third entry.
    PollFor(0.5);
    EXPECT_EQ(bodies, (std::vector<std::string>{"hi there", "nope"}));
}

TEST_F(WebClientTest, ACancelledRequestIsNeverAnswered) {
    int answers = 0;
    const RequestId slow = client_->Send(Get("/slow"), [&](WebResponse) { ++answers; });
    const RequestId quick = client_->Send(Get("/hello"));
    const RequestId cancelledInTime = client_->Send(Get("/hello"));
    // Withdrawn before the first Poll; slow is withdrawn after five, by which time it can be under
    // way.
    client_->Cancel(cancelledInTime);
    for (int i = 0; i < 5; ++i) client_->Poll();
    client_->Cancel(slow);
    PollFor(0.3);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(client_->Take(quick));
    EXPECT_FALSE(client_->Take(slow));
    EXPECT_FALSE(client_->Take(cancelledInTime));
    EXPECT_EQ(client_->InFlight(), 0u);
}

TEST_F(WebClientTest, ClosingTheClientWithRequestsInFlightIsSafe) {
    client_->Send(Get("/slow"), [](WebResponse) { ADD_FAILURE() << "answered after closing"; });
    for (int i = 0; i < 5; ++i) client_->Poll();
    // Destroyed here while the request is unanswered; TearDown's own reset then finds an empty
    // pointer and does nothing.
    client_.reset();
}

TEST_F(WebClientTest, LoopbackNeverGoesThroughAProxy) {
    // A request sent through this proxy would be refused, so an ok answer proves a direct
    // connection.
    RefusingPort proxy;
    const std::string proxyUrl = fmt::format("http://127.0.0.1:{}", proxy.port());
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        ::setenv(name, proxyUrl.c_str(), 1);
    ::setenv("no_proxy", "example.invalid", 1);  // the user's own list is kept, loopback added to it
    const auto response = Run(Get("/hello"));
    // Cleared before the first ASSERT, which would leave the test early and let the variables
    // reach later tests.
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy", "no_proxy"})
        ::unsetenv(name);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok()) << response->error;
}

}  // namespace
}  // namespace engine

// The icon cache against a local HTTP server: downloads are kept whole or not at all, only web
// addresses are fetched, and a kept icon needs no request.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "backend/remote_icon_cache.h"
#include "engine/net/web_client.h"
#include "engine/net/web_system.h"
#include "engine/scene/scene_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string PngBytes(int width, int height, const fs::path& scratch) {
    engine::Image image{width, height, std::vector<uint8_t>(size_t(width * height * 4), 200)};
    std::string error;
    EXPECT_TRUE(engine::SavePng(scratch.string(), image, &error)) << error;
    std::ifstream in(scratch, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class IconCacheTest : public engine::SceneTest {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / fmt::format("icon_cache_{}", ::getpid());
        fs::remove_all(root_);
        fs::create_directories(root_);
        png_ = PngBytes(3, 2, root_ / "scratch.png");
        fs::remove(root_ / "scratch.png");
        folder_ = root_ / "icons";
        server_.Get("/flag.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content(png_, "image/png");
        });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "text/html");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Promises the whole picture, sends half of it and hangs up.
        server_.Get("/cut", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(png_.size(), "image/png",
                                     [this](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(png_.data(), png_.size() / 2);
                                         return false;
                                     });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 1000 && !stopping_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content(png_, "image/png");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 1000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void TearDown() override {
        web_.reset();
        client_.reset();  // before the server: its shutdown waits for open connections
        stopping_ = true;
        server_.stop();
        thread_.join();
        fs::remove_all(root_);
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    RemoteIcon Run(const RemoteIconCache& cache, std::string url) {
        engine::Task<RemoteIcon> task = cache.Load(std::move(url));
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !task.IsDone() && std::chrono::steady_clock::now() < until;) {
            Frames();
            client_->WaitForActivity(10);
        }
        auto result = task.Result();
        if (!result) ADD_FAILURE() << "the load did not finish";
        return result.value_or(RemoteIcon{});
    }

    std::vector<fs::path> FilesKept() const {
        std::vector<fs::path> files;
        if (fs::exists(folder_))
            for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path());
        return files;
    }

    fs::path root_, folder_;
    std::string png_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> hits_ = 0;
    std::unique_ptr<engine::WebClient> client_ = std::make_unique<engine::WebClient>();
    std::unique_ptr<engine::WebSystem> web_ = std::make_unique<engine::WebSystem>(*client_);
};

TEST_F(IconCacheTest, DownloadIsKeptAndALaterLoadNeedsNoRequest) {
    RemoteIconCache cache(folder_);
    RemoteIcon first = Run(cache, Url("/flag.png"));
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_FALSE(first.fromCache);
    EXPECT_EQ(first.image->width, 3);
    EXPECT_EQ(first.image->height, 2);
    EXPECT_EQ(FilesKept(), std::vector<fs::path>{folder_ / RemoteIconCache::FileNameFor(Url("/flag.png"))});

    // A fresh cache on the same folder stands for the next run.
    RemoteIcon again = Run(RemoteIconCache(folder_), Url("/flag.png"));
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_TRUE(again.fromCache);
    EXPECT_EQ(again.image->pixels, first.image->pixels);
    EXPECT_EQ(hits_, 1);
}

TEST_F(IconCacheTest, OnlyWebAddressesAreFetched) {
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/flag.png", "javascript:alert(1)", "",
                            "flag.png", "http://"}) {
        RemoteIcon icon = Run(RemoteIconCache(folder_), url);
        EXPECT_FALSE(icon.ok()) << url;
        EXPECT_FALSE(icon.error.empty()) << url;
        EXPECT_EQ(web_->InFlight(), 0u) << url;
    }
    EXPECT_TRUE(FilesKept().empty());
    std::string upper = fmt::format("HTTP://127.0.0.1:{}/flag.png", port_);
    EXPECT_TRUE(Run(RemoteIconCache(folder_), upper).ok()) << "the scheme is not case sensitive";
}

TEST_F(IconCacheTest, FailedOrBrokenDownloadKeepsNothing) {
    for (const char* path : {"/garbage", "/missing", "/cut"}) {
        RemoteIcon icon = Run(RemoteIconCache(folder_), Url(path));
        EXPECT_FALSE(icon.ok()) << path;
        EXPECT_FALSE(icon.error.empty()) << path;
        EXPECT_TRUE(FilesKept().empty()) << path << " left " << FilesKept().size() << " files";
    }
}

TEST_F(IconCacheTest, ASlowServerTimesOutAndKeepsNothing) {
    RemoteIcon icon = Run(RemoteIconCache(folder_, 0.3), Url("/slow"));
    EXPECT_FALSE(icon.ok());
    EXPECT_FALSE(icon.error.empty());
    EXPECT_TRUE(FilesKept().empty());
}

/// Holds requests without answering, to look at what the cache asks for.
class HoldingTransport : public engine::WebTransport {
public:
    engine::RequestId Send(engine::WebRequest request, engine::WebCallback) override {
        sent.push_back(std::move(request));
        return sent.size();
    }
    void Poll() override {}
    std::optional<engine::WebResponse> Take(engine::RequestId) override { return std::nullopt; }
    void Cancel(engine::RequestId) override {}
    size_t InFlight() const override { return 0; }
    std::vector<engine::WebRequest> sent;
};

TEST_F(IconCacheTest, DownloadsAreBoundedByFifteenSeconds) {
    web_.reset();
    HoldingTransport holding;
    engine::WebSystem web(holding);
    RemoteIconCache(folder_).Load(Url("/flag.png")).Forget("held");
    ASSERT_EQ(holding.sent.size(), 1u);
    EXPECT_EQ(holding.sent[0].method, "GET");
    EXPECT_DOUBLE_EQ(holding.sent[0].timeoutSeconds, 15.0);
}

TEST_F(IconCacheTest, FileNamesStayInsideTheFolderAndDifferByAddress) {
    std::set<std::string> names;
    for (const char* url : {"http://a/../../etc/passwd", "http://a/x?name=/tmp/evil", "http://a/b\\..\\c",
                            "http://a/x", "http://a/y"}) {
        std::string name = RemoteIconCache::FileNameFor(url);
        EXPECT_EQ(fs::path(name).filename().string(), name) << url;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_."), std::string::npos) << url;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 5u);
}

}  // namespace

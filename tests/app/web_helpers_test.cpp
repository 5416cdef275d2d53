// The download helpers against a fake server: what each one reports for a good answer, an error
// status and an unreachable host, what it sends, and what a scene change does to waiting work.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/web/c_web_request.h"
#include "app/web/download_manager.h"
#include "engine/net/web_system.h"
#include "engine/render/image.h"
#include "engine/scene/type_info.h"
#include "support/picture_server.h"
#include "utils/kit_engine_fixture.h"

namespace {

// Names ending in .invalid are reserved and never resolve, so a request that slipped past the fake
// server could not reach a real host.
constexpr const char* kGood = "https://files.invalid/good";
// No test gives this address a body, so the server answers it with an error status.
constexpr const char* kMissing = "https://files.invalid/missing";
constexpr const char* kUnreachable = "https://down.invalid/any";

// Known addresses answer with their body, the "down" host with a connection failure.
using FakeServer = test_support::PictureServer;

class WebHelpersTest : public KluvUtils::KitEngineTest {
protected:
    // The types are registered and the second scene is written before the engine starts. The web
    // system comes last, since it is built on the server.
    WebHelpersTest() {
        engine::TypeRegistry::Register<C_WebRequest>("C_WebRequest");
        engine::TypeRegistry::Register<DownloadManager>("DownloadManager");
        Write("scenes/Other.json", R"({"nodes": []})");
        StartEngine();
        server.downPrefix = "https://down.invalid/";
        web = std::make_unique<engine::WebSystem>(server);
    }
    // Takes things down in reverse: the web system goes first, while the engine is still running.
    ~WebHelpersTest() override {
        web.reset();
        StopEngine();
    }

    // SavePng writes to a path, so the bytes go through a scratch file that each call overwrites.
    // A pixel takes four bytes, which gives the width * height * 4.
    std::string Png(int width, int height) {
        const auto file = root / "scratch.png";
        engine::Image image{width, height, std::vector<uint8_t>(size_t(width * height * 4), 90)};
        std::string error;
        EXPECT_TRUE(engine::SavePng(file.string(), image, &error)) << error;
        return Read(file);
    }
    static std::string Wav(int frames) {
        auto clip = engine::AudioClip::FromSamples(std::vector<int16_t>(size_t(frames), 100), 1, 8000);
        std::vector<uint8_t> bytes = clip->EncodeWav();
        return std::string(bytes.begin(), bytes.end());
    }
    // Binary mode keeps the bytes as they are; text mode could change line endings inside a
    // picture on some platforms.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Answers do not arrive inside the call that asks for them. The engine has to run for a moment
    // before the callbacks can be checked.
    void Settle() { Seconds(0.1); }

    // Declared before web, which uses it, so members are destroyed in the right order as well.
    FakeServer server;
    std::unique_ptr<engine::WebSystem> web;
};

TEST_F(WebHelpersTest, GetCallsBackOnceWhateverTheOutcomeAndReleasesTheRequest) {
    server.pictures[kGood] = "hello";
    struct Case {
        const char* url;
        WebOutcome outcome;
    };
    for (const Case& c : {Case{kGood, WebOutcome::Success}, Case{kMissing, WebOutcome::ProtocolError},
                          Case{kUnreachable, WebOutcome::ConnectionError}}) {
        SCOPED_TRACE(c.url);
        // Holding the shared pointers keeps each finished request readable after its callback.
        // That is how the test sees released change from false inside the callback to true
        // afterwards.
        std::vector<std::shared_ptr<FinishedRequest>> calls;
        C_WebRequest::Instance().Get(c.url, [&](const std::shared_ptr<FinishedRequest>& finished) {
            EXPECT_FALSE(finished->released);  // still usable inside the callback
            calls.push_back(finished);
        });
        Settle();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]->Outcome(), c.outcome);
        EXPECT_EQ(calls[0]->request.url, c.url);
        EXPECT_TRUE(calls[0]->released);
        if (c.outcome == WebOutcome::Success) EXPECT_EQ(calls[0]->response.body, "hello");
    }
    // A missing callback is simply skipped.
    C_WebRequest::Instance().Get(kGood, nullptr);
    Settle();
    // Without a callback the request is still sent; only the report is left out.
    EXPECT_EQ(server.sent.back().method, "GET");
}

TEST_F(WebHelpersTest, AssetDownloadsGiveTheAssetOnlyForAGoodAnswer) {
    server.pictures[kGood] = Png(3, 2);
    const std::string wavAddress = "https://files.invalid/sound.wav";
    server.pictures[wavAddress] = Wav(400);
    C_WebRequest& web = C_WebRequest::Instance();

    std::vector<std::optional<DownloadedTexture>> textures;
    std::vector<std::optional<DownloadedBundle>> bundles;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const char* url : {kGood, kMissing, kUnreachable}) {
        web.GetTexture(url, [&](std::optional<DownloadedTexture> t) { textures.push_back(std::move(t)); });
        // A bundle keeps the body as raw bytes and does not parse it, so the picture can stand in
        // for one here.
        web.GetBundle(url, [&](std::optional<DownloadedBundle> b) { bundles.push_back(std::move(b)); });
    }
    for (const std::string& url : {wavAddress, std::string(kMissing), std::string(kUnreachable)})
        web.GetAudioClip(url, AudioEncoding::Wav,
                         [&](std::shared_ptr<engine::AudioClip> clip, AudioEncoding kind) {
                             EXPECT_EQ(kind, AudioEncoding::Wav);
                             clips.push_back(std::move(clip));
                         });
    Settle();

    // Textures and bundles report every outcome, a failure as an empty optional. The answers come
    // in the order of the requests, so index 0 is the good address.
    ASSERT_EQ(textures.size(), 3u);
    ASSERT_TRUE(textures[0].has_value());
    EXPECT_EQ(textures[0]->image.width, 3);
    EXPECT_EQ(textures[0]->image.height, 2);
    EXPECT_FALSE(textures[1].has_value());
    EXPECT_FALSE(textures[2].has_value());

    ASSERT_EQ(bundles.size(), 3u);
    ASSERT_TRUE(bundles[0].has_value());
    EXPECT_EQ(bundles[0]->url, kGood);
    EXPECT_EQ(bundles[0]->checksum, 4294967295u);
    EXPECT_EQ(bundles[0]->bytes, server.pictures[kGood]);
    EXPECT_FALSE(bundles[1].has_value());
    EXPECT_FALSE(bundles[2].has_value());

    // A sound calls back only when it arrived: the 404 and the dead host are silent.
    ASSERT_EQ(clips.size(), 1u);
    ASSERT_NE(clips[0], nullptr);
    EXPECT_EQ(clips[0]->Frames(), 400);
}

TEST_F(WebHelpersTest, PostAndUploadSendWhatTheyAreGiven) {
    const std::string uploadAddress = "https://files.invalid/upload/7";
    // An empty body is still a good answer, so the upload to this address counts as a success.
    server.pictures[uploadAddress] = "";
    server.pictures[kGood] = "taken";
    C_WebRequest& web = C_WebRequest::Instance();

    std::vector<bool> uploads;
    // The length is passed with the bytes because the first one is zero. Built from the literal
    // alone, the string would end there and be empty.
    for (const std::string& url : {uploadAddress, std::string(kMissing), std::string(kUnreachable)})
        web.UploadByPut(url, std::string("\x00\x01raw", 5), [&](bool ok) { uploads.push_back(ok); });
    std::vector<std::shared_ptr<FinishedRequest>> posts;
    web.Post(kGood, {{"name", "value", "", ""}, {"file", "bytes", "a.bin", ""}},
             [&](const std::shared_ptr<FinishedRequest>& f) { posts.push_back(f); });
    Settle();

    EXPECT_EQ(uploads, (std::vector<bool>{true, false, false}));
    // Three uploads and one post: requests that fail are recorded as well, which puts the post at
    // index 3.
    ASSERT_EQ(server.sent.size(), 4u);
    const engine::WebRequest& put = server.sent[0];
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.url, uploadAddress);
    EXPECT_EQ(put.body, std::string("\x00\x01raw", 5));
    EXPECT_TRUE(put.headers.empty());  // no content type is sent

    const engine::WebRequest& post = server.sent[3];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, kGood);
    ASSERT_EQ(post.form.size(), 2u);
    EXPECT_EQ(post.form[1].filename, "a.bin");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]->response.body, "taken");
    // Unlike Get, Post does not release the request after the callback, so whoever keeps it
    // decides when it ends.
    EXPECT_FALSE(posts[0]->released);
}

TEST_F(WebHelpersTest, DownloadFileSavesAGoodBodyAndLeavesTheFileAloneOnFailure) {
    server.pictures[kGood] = "fresh";
    const auto file = root / "saved.bin";
    int calls = 0;
    auto count = [&](const std::shared_ptr<FinishedRequest>&) { ++calls; };
    C_WebRequest::Instance().DownloadFile(kGood, file.string(), count);
    Settle();
    EXPECT_EQ(Read(file), "fresh");

    // Neither an error page nor a dead host overwrites what was saved.
    C_WebRequest::Instance().DownloadFile(kMissing, file.string(), count);
    C_WebRequest::Instance().DownloadFile(kUnreachable, file.string(), count);
    Settle();
    // The callback runs for failures too, so a call alone does not mean that a file was written.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Read(file), "fresh");
}

TEST_F(WebHelpersTest, ManagerReportsSuccessOnlyForAGoodAnswer) {
    server.pictures[kGood] = Png(2, 2);
    const std::string textAddress = "https://files.invalid/notes.txt";
    server.pictures[textAddress] = "line one";

    std::vector<bool> textureOks;
    std::vector<std::pair<bool, std::string>> texts;
    for (const char* url : {kGood, kMissing, kUnreachable})
        DownloadManager::LoadTexture(url, [&](bool ok, std::optional<DownloadedTexture> texture) {
            // The flag and the optional say the same thing, so a caller may test either.
            EXPECT_EQ(ok, texture.has_value());
            textureOks.push_back(ok);
        });
    // A good status whose body is no picture is not a texture either.
    DownloadManager::LoadTexture(textAddress, [&](bool ok, auto) { textureOks.push_back(ok); });
    for (const std::string& url : {textAddress, std::string(kMissing), std::string(kUnreachable)})
        DownloadManager::LoadText(
            url, [&](bool ok, std::string text) { texts.emplace_back(ok, std::move(text)); });
    Settle();

    // In order of request: the picture, the error status, the dead host and the text that is no
    // picture.
    EXPECT_EQ(textureOks, (std::vector<bool>{true, false, false, false}));
    // A failed text download gives an empty string, so the page that came with an error status is
    // not passed on as content.
    EXPECT_EQ(texts,
              (std::vector<std::pair<bool, std::string>>{{true, "line one"}, {false, ""}, {false, ""}}));
    EXPECT_TRUE(Logged("404"));
    EXPECT_TRUE(Logged("could not connect"));
    EXPECT_EQ(server.sent.back().timeoutSeconds, 5);
}

TEST_F(WebHelpersTest, ASceneChangeEndsWaitingRequestsButNotTheManager) {
    server.pictures[kGood] = "late";
    // The first change puts the test in a scene that was itself loaded. The component used below
    // is made in that scene and can end with it.
    ASSERT_TRUE(engine->Scenes().LoadScene("Other"));
    Settle();
    int requestCalls = 0, managerCalls = 0;
    // Holding the answers back keeps both requests waiting while the scene changes. Answered
    // earlier, they would call back before there was anything to test.
    server.held = true;
    C_WebRequest::Instance().Get(kGood, [&](const auto&) { ++requestCalls; });
    DownloadManager::LoadText(kGood, [&](bool, std::string) { ++managerCalls; });
    ASSERT_TRUE(engine->Scenes().LoadScene("Other"));
    Settle();
    server.held = false;
    Settle();
    // The request component goes with its scene and its callback never runs. The manager outlives
    // the change and delivers the late answer once.
    EXPECT_EQ(requestCalls, 0);
    EXPECT_EQ(managerCalls, 1);

    // The next use makes a fresh component that works.
    C_WebRequest::Instance().Get(kGood, [&](const auto&) { ++requestCalls; });
    Settle();
    EXPECT_EQ(requestCalls, 1);
}

// A plain test without the fixture, since the conversion is static and needs no engine. The result
// ends in a four-byte UTF-8 character, which shows that bytes above 0x7F come through whole.
TEST(DownloadManagerBase64, DecodesToTextAndRefusesMalformedInput) {
    EXPECT_EQ(DownloadManager::ConvertBase64String("aGVsbG8g8J+Nkw=="), "hello \xF0\x9F\x8D\x93");
    EXPECT_EQ(DownloadManager::ConvertBase64String(""), "");
    // The space and the exclamation mark are not in the Base64 alphabet, and the text is refused
    // with an exception instead of being decoded in part.
    EXPECT_THROW(DownloadManager::ConvertBase64String("not base64!"), std::invalid_argument);
}

}  // namespace

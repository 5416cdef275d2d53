#include "engine/render/picture_preloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <unistd.h>

#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;

class PicturePreloaderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("tj-preload-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    /// A picture of one straight-alpha colour.
    std::string Picture(const char* name, std::array<uint8_t, 4> rgba) {
        Image image{4, 4, {}};
        for (int i = 0; i < 16; ++i) image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
        const std::string path = (dir_ / name).string();
        std::string error;
        EXPECT_TRUE(SavePng(path, image, &error)) << error;
        return path;
    }

    /// The centre pixel of the window with the texture drawn over black across it.
    test::Rgba Shown(const std::shared_ptr<Texture>& texture) {
        Image shown =
            Frame([&] { Quad({0, 0, float(kSize), float(kSize)}, {1, 1, 1, 1}, nullptr, texture); });
        return At(shown, kSize / 2, kSize / 2);
    }

    std::filesystem::path dir_;
};

TEST_F(PicturePreloaderTest, AQueuedPictureIsDecodedOnceAheadAndDrawsAsIfReadFromItsFile) {
    const std::string translucent = Picture("red.png", {255, 0, 0, 128});
    const std::string opaque = Picture("blue.png", {0, 0, 255, 255});
    PicturePreloader preloader;
    preloader.Queue({translucent, opaque});
    for (int i = 0; i < 1000 && preloader.NextDecoded() != translucent; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(preloader.NextDecoded(), translucent);

    // With the file gone, only the decoded copy can give the pixels: premultiplied exactly once,
    // half red over black shows as half-bright red.
    std::filesystem::remove(translucent);
    std::string error;
    auto texture = Texture::Load(translucent, {}, &error);
    ASSERT_TRUE(texture) << error;
    const test::Rgba red = Shown(texture);
    EXPECT_NEAR(red[0], 128, 2);
    EXPECT_EQ(red[2], 0);
    // Handed over, not kept: a second load goes to the (missing) file.
    EXPECT_FALSE(Texture::Load(translucent, {}, &error));
    EXPECT_NE(error.find("red.png"), std::string::npos) << error;

    // Taken whether the worker has reached it yet or not.
    auto blue = Texture::Load(opaque, {}, &error);
    ASSERT_TRUE(blue) << error;
    EXPECT_EQ(Shown(blue), (test::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(preloader.Outstanding(), 0u);
    EXPECT_FALSE(preloader.NextDecoded());
}

TEST_F(PicturePreloaderTest, BrokenUnqueuedAndAbandonedFilesFallBackToTheFileOrGoAway) {
    const std::string broken = (dir_ / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    const std::string plain = Picture("green.png", {0, 255, 0, 255});
    std::string error;
    {
        PicturePreloader preloader;
        preloader.Queue({broken});
        // A picture that cannot be decoded is reported as reading the file reports it.
        EXPECT_FALSE(Texture::Load(broken, {}, &error));
        EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
        // A file nobody queued is read as usual.
        auto green = Texture::Load(plain, {}, &error);
        ASSERT_TRUE(green) << error;
        EXPECT_EQ(Shown(green), (test::Rgba{0, 255, 0, 255}));
        // More work than the worker may hold decoded: ending the preloader with it queued ends
        // the worker without waiting for the rest.
        std::vector<std::string> many(PicturePreloader::kMaxWaiting + 4);
        for (size_t i = 0; i < many.size(); ++i)
            many[i] = Picture(("many" + std::to_string(i) + ".png").c_str(), {1, 2, 3, 255});
        preloader.Queue(many);
    }
    EXPECT_EQ(PicturePreloader::Current(), nullptr);
}

TEST(HalfSizeTest, EachPixelIsTheMeanOfTheTwoByTwoItCoversAndAnOddEdgeOfItself) {
    // 3 x 3, channel values rising along the rows: 0, 10, 20 / 30, 40, 50 / 60, 70, 80.
    Image in{3, 3, {}};
    for (int i = 0; i < 9; ++i)
        for (int channel = 0; channel < 4; ++channel) in.pixels.push_back(uint8_t(i * 10 + channel));
    const Image out = HalfSize(in);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 2);
    EXPECT_EQ(out.At(0, 0)[0], 20);  // (0 + 10 + 30 + 40) / 4
    EXPECT_EQ(out.At(1, 0)[0], 35);  // (20 + 50) / 2
    EXPECT_EQ(out.At(0, 1)[3], 68);  // (60 + 70) / 2, plus the channel's 3
    EXPECT_EQ(out.At(1, 1)[1], 81);  // the corner alone
}

TEST_F(PicturePreloaderTest, PicturesKeptAtHalfSizeKeepTheirFileSizeAndClearEdges) {
    // Opaque red beside transparent white: averaged after premultiplying, the edge is half red;
    // straight colours would have mixed the invisible white into a pink fringe.
    Image image{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
        const bool red = i % 4 < 1;
        const uint8_t pixel[4] = {255, uint8_t(red ? 0 : 255), uint8_t(red ? 0 : 255),
                                  uint8_t(red ? 255 : 0)};
        image.pixels.insert(image.pixels.end(), pixel, pixel + 4);
    }
    const std::string path = (dir_ / "edge.png").string();
    std::string error;
    ASSERT_TRUE(SavePng(path, image, &error)) << error;
    Texture::SetFileDivisor(2);
    for (bool preloaded : {false, true}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "read at once");
        std::optional<PicturePreloader> preloader;
        if (preloaded) preloader.emplace().Queue({path});
        auto texture = Texture::Load(path, {}, &error);
        ASSERT_TRUE(texture) << error;
        EXPECT_EQ(texture->Width(), 4);
        EXPECT_EQ(texture->Height(), 4);
        // A kept-small picture takes no pixels by the file's measure.
        const uint8_t pixel[4] = {0, 0, 0, 255};
        EXPECT_FALSE(texture->Update(0, 0, 1, 1, pixel, AlphaMode::Premultiplied));
        Image shown =
            Frame([&] { Quad({0, 0, float(kSize), float(kSize)}, {1, 1, 1, 1}, nullptr, texture); });
        const test::Rgba edge = At(shown, kSize / 8, kSize / 2);
        EXPECT_NEAR(edge[0], 128, 3);
        EXPECT_EQ(edge[1], 0);
        EXPECT_EQ(edge[2], 0);
    }
    Texture::SetFileDivisor(1);
}

}  // namespace
}  // namespace engine

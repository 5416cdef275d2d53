// The manager's icon maps: every load calls back with a new sprite, a country keeps one logo per
// address beside its flag, and a failed load leaves what was held.
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "backend/os_game_manager_fixture.h"
#include "engine/net/web_system.h"
#include "engine/render/image.h"
#include "support/picture_server.h"

namespace earning_test {
namespace {

namespace fs = std::filesystem;

using test_support::PictureServer;

class IconsTest : public EarningTest {
protected:
    IconsTest() : folder_(fs::temp_directory_path() / fmt::format("earning_icons_{}", ::getpid())) {
        fs::remove_all(folder_);
        manager->iconFolder = folder_;
        server_.pictures[kLogo] = Png(3, 2);
        server_.pictures[kFlag] = Png(4, 4);
        server_.pictures[kIcon] = Png(5, 1);
    }
    ~IconsTest() override {
        web_.reset();
        fs::remove_all(folder_);
    }

    std::string Png(int width, int height) {
        fs::create_directories(folder_);
        const fs::path scratch = folder_ / "scratch.png";
        engine::Image image{width, height, std::vector<uint8_t>(size_t(width * height * 4), 180)};
        std::string error;
        EXPECT_TRUE(engine::SavePng(scratch.string(), image, &error)) << error;
        std::ifstream in(scratch, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        fs::remove_all(folder_);
        return bytes;
    }

    struct Calls {
        std::vector<bool> oks;
        std::vector<glm::vec2> sizes;
    };
    OSGameManager::IconCallback Record(Calls& calls) {
        return [&calls](bool ok, const engine::Sprite* sprite) {
            calls.oks.push_back(ok);
            calls.sizes.push_back(sprite ? sprite->size : glm::vec2(-1.f));
        };
    }

    static constexpr const char* kLogo = "https://cdn.invalid/pay/wallet.png?size=2";
    static constexpr const char* kFlag = "https://cdn.invalid/flags/id.png";
    static constexpr const char* kIcon = "https://cdn.invalid/products/one.png";

    fs::path folder_;
    PictureServer server_;
    std::unique_ptr<engine::WebSystem> web_ = std::make_unique<engine::WebSystem>(server_);
};

TEST_F(IconsTest, ACountryKeepsOneLogoPerAddressBesideItsFlag) {
    Calls calls;
    engine::Task<void> first = manager->StartLoadCountryIconPay(kLogo, "ID", Record(calls));
    Finish(first);
    engine::Task<void> again = manager->StartLoadCountryIconPay(kLogo, "ID", Record(calls));
    Finish(again);
    // Two loads, two answers, one logo held, known by its address.
    EXPECT_EQ(calls.oks, (std::vector<bool>{true, true}));
    const SpriteData& country = manager->spList.at("ID");
    ASSERT_EQ(country.spritePay.size(), 1u);
    EXPECT_EQ(country.spritePay[0].name, kLogo);
    EXPECT_EQ(country.spritePay[0].size, glm::vec2(3, 2));
    EXPECT_EQ(country.spritePay[0].pivot, glm::vec2(0.5f));
    EXPECT_FALSE(country.sprite.has_value());
    // The query is not logged.
    EXPECT_TRUE(Logged("wechat url  https://cdn.invalid/pay/wallet.png"));
    EXPECT_FALSE(Logged("size=2"));

    engine::Task<void> flag = manager->StartLoadCountryIcon(kFlag, "ID", Record(calls));
    Finish(flag);
    ASSERT_TRUE(manager->spList.at("ID").sprite.has_value());
    EXPECT_EQ(manager->spList.at("ID").sprite->size, glm::vec2(4, 4));
    EXPECT_EQ(manager->spList.at("ID").spritePay.size(), 1u);

    // A later flag replaces the earlier one.
    engine::Task<void> newFlag = manager->StartLoadCountryIcon(kIcon, "ID", Record(calls));
    Finish(newFlag);
    EXPECT_EQ(manager->spList.at("ID").sprite->size, glm::vec2(5, 1));
}

TEST_F(IconsTest, AFailedLoadCallsBackWithNothingAndKeepsWhatWasHeld) {
    Calls calls;
    engine::Task<void> icon = manager->StartLoadProductIcon(kIcon, "One", Record(calls));
    Finish(icon);
    ASSERT_TRUE(manager->proList.contains("One"));

    for (const char* url : {"https://cdn.invalid/products/gone.png", "file:///etc/passwd"}) {
        engine::Task<void> failed = manager->StartLoadProductIcon(url, "One", Record(calls));
        Finish(failed);
        engine::Task<void> noFlag = manager->StartLoadCountryIcon(url, "BR", Record(calls));
        Finish(noFlag);
    }
    EXPECT_EQ(calls.oks, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(calls.sizes.back(), glm::vec2(-1.f));
    EXPECT_EQ(manager->proList.at("One").size, glm::vec2(5, 1));
    EXPECT_FALSE(manager->spList.contains("BR"));
}

}  // namespace
}  // namespace earning_test

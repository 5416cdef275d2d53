// Round trips of the demo backend's paths outside the cash-out, read back through the client's
// records: strategy, rewards, countries, referrals, reports and the pictures they point at.
#include <set>
#include <string>

#include "demo_backend_fixture.h"

#include "backend/records/ad_report_records.h"
#include "backend/records/country_records.h"
#include "backend/records/decimal_text.h"
#include "backend/records/product_referral_records.h"
#include "backend/records/reward_records.h"
#include "backend/records/strategy_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "engine/render/image.h"
#include "standins/demo_backend/demo_catalogue.h"
#include "standins/demo_backend/demo_pictures.h"

namespace demo_test {
namespace {

// Amounts travel as the shortest text of a 32-bit float.
float FloatOf(std::string_view text) { return float(ParseDecimalText(text).value_or(-1)); }

// Each use goes through Call, which seals the request, sends the client's current token, and
// expects status 200 with no mistyped field. The test compares three such answers: at first, after
// the changes, and after a restart.
ADStrategyResponseData AskStrategy(DemoClient& client) {
    ADStrategyRequestData request;
    request.scene = "START";
    return client.Call<ADStrategyResponseData>("/st", request);
}

TEST_F(DemoBackendTest, StrategyFollowsTheEarningSwitchAndAppKeys) {
    Start();
    LogIn();
    ADStrategyResponseData strategy = AskStrategy(client());
    EXPECT_EQ(strategy.code, "2000");
    EXPECT_EQ(strategy.data.earningSwitch, 1);
    EXPECT_EQ(strategy.data.adConf.maxAppKey, demo::Catalogue::kMaxAppKey);
    EXPECT_EQ(strategy.data.adConf.topOnAppKey, demo::Catalogue::kTopOnAppKey);
    // The list sizes are asserted, not just expected, because the next line indexes into the list.
    ASSERT_EQ(strategy.data.adConf.MAX_ID.REWARDED_VIDEO.size(), 2u);
    EXPECT_EQ(strategy.data.adConf.MAX_ID.REWARDED_VIDEO[0].size(), 16u);
    ASSERT_EQ(strategy.data.adConf.TOPON_ID.INTERSTITIAL.size(), 1u);
    EXPECT_EQ(strategy.data.adConf.TOPON_ID.INTERSTITIAL[0].size(), 14u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the link begins with the backend's own address.
    EXPECT_EQ(strategy.data.groupLink.rfind(backend_.Endpoints().baseUrl, 0), 0u) << strategy.data.groupLink;

    // Both changes are made while the backend runs, and the next answer must show them without a
    // restart or another login.
    backend_.SetEarning(false);
    backend_.SetAppKeys("changed-max-key", "changed-topon-key");
    strategy = AskStrategy(client());
    EXPECT_EQ(strategy.data.earningSwitch, 0);
    EXPECT_EQ(strategy.data.adConf.maxAppKey, "changed-max-key");
    EXPECT_EQ(strategy.data.adConf.topOnAppKey, "changed-topon-key");

    // The keys are kept with the ledger; the switch is the test's alone and starts on.
    backend_.Stop();
    // The client made by this Start has an empty token, so it logs in again before asking.
    Start();
    LogIn();
    strategy = AskStrategy(client());
    EXPECT_EQ(strategy.data.earningSwitch, 1);
    EXPECT_EQ(strategy.data.adConf.maxAppKey, "changed-max-key");
}

// The test keeps its own running total in coins and holds the answers to it after each reward, so
// a balance that drifts from the sum of the rewards shows at the scene that caused it.
TEST_F(DemoBackendTest, RewardsAddCoinsAndAnswerInTexts) {
    Start();
    LogIn();
    const demo::Country& home = demo::Catalogue::Home();
    int64_t coins = 0;
    for (const char* scene : {"COMMON", "DOUBLE"}) {
        RewardRequestData request;
        request.scene = scene;
        const RewardResponseData reward = client().Call<RewardResponseData>("/reward/imp", request);
        ASSERT_EQ(reward.code, "2000") << scene;
        // Parsing gives no value when the text is not a whole number, so this is asserted before
        // the value is used.
        const std::optional<int64_t> earned = ParseWholeText(reward.data.rewardCoin);
        ASSERT_TRUE(earned) << reward.data.rewardCoin;
        EXPECT_GT(*earned, 0);
        coins += *earned;
        // An empty optional is unequal to any number, so a balance that cannot be parsed fails
        // here as well.
        EXPECT_EQ(ParseWholeText(reward.data.udCoin), coins) << scene;
        // FloatOf turns an unreadable amount into -1. The comparison is exact, with no tolerance,
        // so the text must give back the very same float.
        EXPECT_EQ(FloatOf(reward.data.udAmount), home.AmountOf(coins)) << reward.data.udAmount;
        EXPECT_EQ(FloatOf(reward.data.rewardAmount), home.AmountOf(*earned));
        EXPECT_EQ(reward.data.currencyCode, home.currency);
        if (std::string(scene) == "DOUBLE") EXPECT_EQ(reward.data.doubleSwitch, "f") << "doubled once only";
    }

    const auto info = client().Ask<InfoResponseData>("GET", "/user/info");
    // Read before the loop below, whose forty further rewards would raise the balance past coins.
    EXPECT_EQ(info.data.udCoin, coins);
    // The folder was emptied in SetUp, so this device is the first player in new books and gets
    // number 1.
    EXPECT_EQ(info.data.userNo, "DEMO-000001");

    // A common reward may be doubled now and then, not always.
    std::set<std::string> switches;
    // The set keeps distinct values, so forty answers must bring both "f" and "t" and no third
    // text.
    for (int i = 0; i < 40; ++i) {
        RewardRequestData request;
        request.scene = "COMMON";
        switches.insert(client().Call<RewardResponseData>("/reward/imp", request).data.doubleSwitch);
    }
    EXPECT_EQ(switches, (std::set<std::string>{"f", "t"}));
}

TEST_F(DemoBackendTest, CountriesCanBeListedAndChanged) {
    Start();
    LogIn();
    const auto list = client().Ask<ChangeCountryResponseListData>("GET", "/user/changeCountryList");
    ASSERT_EQ(list.data.detail.size(), demo::Catalogue::Countries().size());
    for (const ChangeCountryData& country : list.data.detail) {
        const demo::Country* known = demo::Catalogue::FindCountry(country.countryCode);
        // The checks below read the flag and providers through this pointer, so an unknown code
        // must end the test here.
        ASSERT_NE(known, nullptr) << country.countryCode;
        EXPECT_NE(country.countryName.find("demo"), std::string::npos) << country.countryName;
        EXPECT_EQ(country.nationalFlagUrl,
                  backend_.Endpoints().baseUrl + "/pictures/" + known->flag + ".png");
        EXPECT_EQ(country.paymentProvidersLogoUrl.size(), known->providers.size());
    }

    ChangeCountryRequestData change;
    // The change is checked through another path, /withdrawal/info, which shows that it was kept
    // for the player and not just acknowledged.
    change.countryCode = "XB";
    EXPECT_EQ(client().Call<ChangeCountryResponseData>("/user/changeCountry", change).code, "2000");
    const auto info = client().Ask<WithdrawalInfoResponseData>("GET", "/withdrawal/info");
    EXPECT_EQ(info.data.countryCode, "XB");
    EXPECT_EQ(info.data.currencyCode, "BRP");

    change.countryCode = "US";
    // A refusal still comes with HTTP status 200, which Read expects; the refusal itself is in the
    // record's code and notice.
    const auto refused = client().Call<ChangeCountryResponseData>("/user/changeCountry", change);
    EXPECT_EQ(refused.code, "4004");
    EXPECT_FALSE(refused.notice.msg.empty());
    EXPECT_EQ(client().Ask<InfoResponseData>("GET", "/user/info").data.countryCode, "XB");
}

TEST_F(DemoBackendTest, ReportsOfShowsAndClicksAreTakenOthersRefused) {
    Start();
    LogIn();
    AD_SHOWRequestData show;
    // The stamp is made from now_, the same value the backend reads as its clock, so both sides
    // agree on the time.
    show.ts = PushTimeStamp(now_);
    show.type = "AD_SHOW";
    AD_CLICKRequestData click;
    click.ts = PushTimeStamp(now_);
    click.type = "AD_CLICK";
    EXPECT_EQ(client().Call<PublicResponseData>("/push", show).code, "2000");
    EXPECT_EQ(client().Call<PublicResponseData>("/push", click).code, "2000");
    // Just the type differs from the click accepted above, so the 4003 must come from the type.
    click.type = "AD_SOMETHING";
    EXPECT_EQ(client().Call<PublicResponseData>("/push", click).code, "4003");
    // Refused reports count too: two taken and one refused make three.
    EXPECT_EQ(backend_.CallsTo("/push"), 3);
}

// A two-frame atlas made here stands for the built one.
TEST_F(DemoBackendTest, ReferralsPointAtPicturesItServes) {
    // The atlas lies inside the data folder, so TearDown removes it with the rest.
    const fs::path atlas = dataDir_ / "atlas";
    fs::create_directories(atlas);
    // Six by four pixels at four bytes each make 96 bytes, all zero to begin with.
    engine::Image page{6, 4, std::vector<uint8_t>(6 * 4 * 4, 0)};
    // The red byte of pixel (x, y) is at (y * 6 + x) * 4, so pixel (2, 1) has its red at byte 32.
    // Columns 0 and 1 get 250 and columns 2 to 5 get 20, so the colour tells which frame a picture
    // was cut from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) page.pixels[size_t((y * 6 + x) * 4)] = uint8_t(x < 2 ? 250 : 20);
    std::string error;
    ASSERT_TRUE(engine::SavePng((atlas / "pics.png").string(), page, &error)) << error;
    // The first frame lies within the 250 columns. The second starts at (2, 1) and reaches exactly
    // the right and bottom edges, 2 + 4 = 6 and 1 + 3 = 4, so a cut that is off by one would show.
    WriteFile(atlas / "pics.json", R"({"image": "pics.png", "width": 6, "height": 4, "frames": {
        "icon_berry_blocks": {"x": 0, "y": 0, "w": 2, "h": 3},
        "icon_citrus_sort": {"x": 2, "y": 1, "w": 4, "h": 3}}})");
    DemoBackendOptions options;
    options.atlas = atlas / "pics.json";
    Start(options);
    LogIn();

    const auto referral = client().Ask<ProductReferralResponseData>("GET", "/common/productReferral/get");
    ASSERT_EQ(referral.data.products.size(), demo::Catalogue::Products().size());
    ASSERT_EQ(referral.data.withdrawalPopUpProducts.size(), 1u);
    EXPECT_NE(referral.data.products[0].title.find("demo"), std::string::npos);
    EXPECT_EQ(referral.data.products[0].downloadUrl.rfind(backend_.Endpoints().baseUrl + "/pages/", 0), 0u);

    httplib::Client web(backend_.Endpoints().baseUrl);
    // The expected size and the red of the top left pixel. Swapped frames or an ignored offset
    // would change one of them: 2 by 3 at 250 against 4 by 3 at 20.
    struct Case {
        std::string url;
        int width, height, red;
    };
    for (const Case& c : {Case{referral.data.products[0].iconUrl, 2, 3, 250},
                          Case{referral.data.products[1].iconUrl, 4, 3, 20}}) {
        // The record holds a full address, while the HTTP client is already bound to the base and
        // takes a path, so the base is cut off.
        auto result = web.Get(c.url.substr(backend_.Endpoints().baseUrl.size()));
        ASSERT_TRUE(result) << c.url;
        ASSERT_EQ(result->status, 200) << c.url;
        EXPECT_EQ(result->get_header_value("Content-Type"), "image/png");
        // Pictures are served in the clear: the body is decoded as it came, without the key, and
        // was asked for without a token.
        auto picture = engine::DecodeImage(reinterpret_cast<const uint8_t*>(result->body.data()),
                                           result->body.size(), c.url, &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        EXPECT_EQ(picture->At(0, 0)[0], c.red);
    }
    // A frame the atlas lacks, and names that are no frame's, find nothing.
    for (const char* path :
         {"/pictures/icon_melon_merge.png", "/pictures/..%2Fpics.png", "/pictures/pics.json"}) {
        auto result = web.Get(path);
        // An empty result means no HTTP answer at all, which must not be mistaken for the 404
        // checked next.
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << path;
    }
    auto page404 = web.Get(referral.data.products[0].downloadUrl.substr(backend_.Endpoints().baseUrl.size()));
    ASSERT_TRUE(page404);
    EXPECT_NE(page404->body.find("play money"), std::string::npos);
}

// The atlas the build makes from our SVG art holds every picture the records name.
TEST(DemoBackendArt, TheBuiltAtlasHasEveryPictureTheRecordsName) {
    // With the variable unset the path stays empty and the test is skipped; the same happens when
    // the folder is there but the atlas has not been built.
    const char* build = std::getenv("TJ_BUILD_DIR");
    const fs::path atlas = build ? fs::path(build) / "assets" / "atlases" / "demo_backend.json" : fs::path();
    if (!build || !fs::exists(atlas))
        GTEST_SKIP() << "TJ_BUILD_DIR names no build with the demo backend's atlas";
    // The pictures are loaded without a running backend. Find gives a pointer to the PNG bytes, or
    // null for a name the atlas lacks, so each name is checked before decoding.
    demo::Pictures pictures;
    std::string error;
    ASSERT_TRUE(pictures.Load(atlas, &error)) << error;
    for (const std::string& name : demo::Catalogue::PictureNames()) {
        const std::string* png = pictures.Find(name);
        ASSERT_NE(png, nullptr) << name;
        auto picture =
            engine::DecodeImage(reinterpret_cast<const uint8_t*>(png->data()), png->size(), name, &error);
        ASSERT_TRUE(picture) << error;
        // The shorter side counts: 96 by 128 passes, 95 by 200 does not.
        EXPECT_GE(std::min(picture->width, picture->height), 96) << name;
    }
}

}  // namespace
}  // namespace demo_test

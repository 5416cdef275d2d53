// The demo backend's answers outside the cash-out: login, user info, countries, rewards, the ad
// strategy, referrals and reports.
#include <algorithm>
#include <climits>
#include <ctime>

#include <fmt/format.h>

#include "standins/demo_backend/demo_backend_impl.h"

namespace demo {

// Only a JSON integer counts: 5.0 and "5" both read as 0, just like a missing field. A body that
// is no object has no fields to find and also gives 0, so callers need no check of their own, but
// they cannot tell a sent 0 from an absent one.
int64_t WholeField(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_number_integer()) return 0;
    return it->get<int64_t>();
}

// Missing, of another kind and empty all come back as the empty string, so a single empty() test
// in a caller covers the three cases.
std::string TextField(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// The float is formatted as it is; widened to a double first, 0.1f would print as
// 0.10000000149011612 instead of 0.1.
std::string AmountText(float amount) { return fmt::format("{}", amount); }

// Milliseconds are cut off, so 86,400,999 gives "1970-01-02 00:00:00". gmtime_r fills a record of
// this function's own, where plain gmtime would use one shared by all threads.
std::string TimeText(int64_t unixMs) {
    const std::time_t seconds = std::time_t(unixMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Coins are counted in 64 bits but sent in 32. A balance of 3,000,000,000 goes out as
// 2,147,483,647 instead of wrapping to a negative number, while the ledger keeps the full value.
int32_t ClampToInt32(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace demo

namespace {

using Json = demo::Json;

// A stored code that the catalogue does not know falls back to the home country, so callers always
// have a country to work with and need no null check. The stored code itself is left as it is.
const demo::Country& CountryOf(const demo::Player& player) {
    const demo::Country* country = demo::Catalogue::FindCountry(player.country);
    return country ? *country : demo::Catalogue::Home();
}

// A demo id of the length the ad networks use, made from a seed so that it stays put.
std::string HexId(unsigned seed, size_t length) {
    std::string id;
    // Stepping by 13, which shares no factor with 16, visits all sixteen digits before one
    // repeats. Seed 1 starts at 7, then 20 % 16 = 4, then 33 % 16 = 1, giving "741...".
    for (size_t i = 0; i < length; ++i) id += "0123456789abcdef"[(seed * 7 + i * 13) % 16];
    return id;
}

}  // namespace

// This call arrives without a player, so it fetches the record for the device itself and fills in
// call.player, which the other handlers find already set.
DemoBackend::Impl::Answer DemoBackend::Impl::Login(Call& call) {
    demo::Player& player = ledger.Join(call.device, demo::Catalogue::Home().code);
    call.player = &player;
    Answer answer;
    // Every login brings a new token; the few before it stay good a while.
    const std::string token = RandomText(32, "0123456789abcdef");
    demo::Ledger::AddToken(player, token);
    // Set for a known device too, since its list of tokens has changed in any case.
    answer.changedLedger = true;
    const demo::Country& country = CountryOf(player);
    answer.notice = "Demo server: every coin and cash amount here is play money.";
    // The number is padded to six digits: player 42 is shown as DEMO-000042.
    answer.data = Json{{"accessToken", token},
                       {"udCoin", demo::ClampToInt32(player.coin)},
                       {"udAmount", country.AmountOf(player.coin)},
                       {"countryCode", country.code},
                       {"userNo", fmt::format("DEMO-{:06}", player.number)},
                       {"currencyCode", country.currency}};
    return answer;
}

// Changes nothing, so changedLedger stays false. The amount is worked out from the coins at the
// country's rate on each call, and so follows a change of country at once.
DemoBackend::Impl::Answer DemoBackend::Impl::UserInfo(Call& call) {
    const demo::Country& country = CountryOf(*call.player);
    Answer answer;
    answer.data = Json{{"udCoin", demo::ClampToInt32(call.player->coin)},
                       {"udAmount", country.AmountOf(call.player->coin)},
                       {"countryCode", country.code},
                       {"userNo", fmt::format("DEMO-{:06}", call.player->number)},
                       {"currencyCode", country.currency}};
    return answer;
}

// The list depends on the catalogue alone, so each player gets the same countries in catalogue
// order.
DemoBackend::Impl::Answer DemoBackend::Impl::CountryList(Call&) {
    Json detail = Json::array();
    for (const demo::Country& country : demo::Catalogue::Countries()) {
        Json logos = Json::array();
        for (const demo::Provider& provider : country.providers) logos.push_back(PictureUrl(provider.logo));
        detail.push_back(Json{{"paymentProvidersLogoUrl", std::move(logos)},
                              {"countryCode", country.code},
                              {"countryName", country.name},
                              {"nationalFlagUrl", PictureUrl(country.flag)}});
    }
    Answer answer;
    answer.data = Json{{"detail", std::move(detail)}};
    return answer;
}

// Coins are not converted. With 100,000 coins a player sees 10 in Citrusia, 100 in Berryland and 1
// in Mintmere, because only the rate used for display changes. Naming the current country again is
// accepted but leaves the ledger unmarked.
DemoBackend::Impl::Answer DemoBackend::Impl::ChangeCountry(Call& call) {
    const std::string code = demo::TextField(call.body, "countryCode");
    const demo::Country* country = demo::Catalogue::FindCountry(code);
    if (!country) return Refuse(kRefused, "unknown country", "The demo server has no such country.");
    Answer answer;
    if (call.player->country != country->code) {
        call.player->country = country->code;
        answer.changedLedger = true;
    }
    return answer;
}

DemoBackend::Impl::Answer DemoBackend::Impl::Reward(Call& call) {
    const bool doubled = demo::TextField(call.body, "scene") == "DOUBLE";
    std::uniform_int_distribution<int64_t> hundreds(100, 300);
    // A common reward is 10,000 to 30,000 coins in steps of 100, a doubled one 20,000 to 60,000.
    // In Citrusia, at 10,000 coins to the unit, a common one is worth 1 to 3 units.
    const int64_t coins = hundreds(random) * 100 * (doubled ? 2 : 1);
    // A common reward may be doubled by a further video about one time in three; a doubled one
    // never again.
    const bool mayDouble = !doubled && std::uniform_int_distribution<int>(0, 2)(random) == 0;
    // Added before the answer is built, so that udCoin and udAmount already include this reward.
    call.player->coin += coins;
    const demo::Country& country = CountryOf(*call.player);
    Answer answer;
    answer.changedLedger = true;
    // The reward answer carries its numbers as texts.
    answer.data = Json{{"udAmount", demo::AmountText(country.AmountOf(call.player->coin))},
                       {"rewardAmount", demo::AmountText(country.AmountOf(coins))},
                       {"udCoin", fmt::format("{}", demo::ClampToInt32(call.player->coin))},
                       {"rewardCoin", fmt::format("{}", coins)},
                       {"currencyCode", country.currency},
                       {"doubleSwitch", mayDouble ? "t" : "f"}};
    return answer;
}

DemoBackend::Impl::Answer DemoBackend::Impl::Strategy(Call&) {
    // Makes `count` ids from seeds that follow one another. The calls below use seeds 1 to 8 once
    // each, which keeps the ids distinct; a new entry needs seeds outside that range.
    auto ids = [](unsigned seed, size_t count, size_t length) {
        Json list = Json::array();
        for (size_t i = 0; i < count; ++i) list.push_back(HexId(seed + unsigned(i), length));
        return list;
    };
    const Json adConf{{"IRONSOURCE", Json::array({"REWARDED_VIDEO", "INTERSTITIAL"})},
                      {"MAX_ID", Json{{"BANNER", ids(1, 1, 16)},
                                      {"REWARDED_VIDEO", ids(2, 2, 16)},
                                      {"INTERSTITIAL", ids(4, 2, 16)},
                                      {"SPLASH", ids(6, 1, 16)}}},
                      {"TOPON_ID", Json{{"BANNER", Json::array()},
                                        {"REWARDED_VIDEO", ids(7, 1, 14)},
                                        {"INTERSTITIAL", ids(8, 1, 14)},
                                        {"SPLASH", Json::array()}}},
                      {"maxAppKey", ledger.maxAppKey},
                      {"ironSourceAppKey", "demo-ironsource-app-key"},
                      {"topOnAppKey", ledger.topOnAppKey},
                      {"topOnAppId", "demo-topon-app-id"},
                      {"blockAdSource", Json{{"TOPON", Json{{"adSourceIds", Json::array()}}}}},
                      {"bidFactor", Json{{"REWARDED_VIDEO", 1.0}, {"INTERSTITIAL", 1.0}}}};
    Answer answer;
    // The earning switch and the two app keys taken from the ledger are read afresh here, so
    // SetEarning and SetAppKeys show in the next answer without a restart.
    answer.data = Json{{"earningSwitch", earning ? 1 : 0},
                       {"dsaSw", 0},
                       {"interactiveAdUrl", BaseUrl() + "/pages/interactive"},
                       {"groupLink", BaseUrl() + "/pages/group"},
                       {"adConf", adConf},
                       {"stopSubAdSrc", Json::array()}};
    return answer;
}

DemoBackend::Impl::Answer DemoBackend::Impl::Referral(Call&) {
    // Shared by the list and the pop-up, so a product looks the same in both.
    auto entry = [this](const demo::Product& product) {
        return Json{{"bundle", product.bundle},
                    {"title", product.title},
                    {"iconUrl", PictureUrl(product.icon)},
                    {"downloadUrl", BaseUrl() + "/pages/" + product.bundle},
                    {"desc", product.desc}};
    };
    Json products = Json::array();
    for (const demo::Product& product : demo::Catalogue::Products()) products.push_back(entry(product));
    Answer answer;
    // The pop-up field is a list as well, here with a single product that also stands in the main
    // list.
    answer.data = Json{{"products", std::move(products)},
                       {"withdrawalPopUpProducts", Json::array({entry(demo::Catalogue::AfterCashOut())})}};
    return answer;
}

// A missing type reads as empty text and is refused like an unknown one. An accepted report is
// answered with the default success and an empty data record; nothing is stored.
DemoBackend::Impl::Answer DemoBackend::Impl::Push(Call& call) {
    const std::string type = demo::TextField(call.body, "type");
    if (type != "AD_SHOW" && type != "AD_CLICK") return Refuse(kBadBody, "unknown report type");
    return Answer();
}

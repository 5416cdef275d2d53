/*
 * Holds the fixed, made-up world of the demo server: countries with their rates, the providers and
 * cash-out options in each, and the products for referrals. Small makers build the providers,
 * WithOptions gives each a set of options sized to the currency, and MakeCountries puts them
 * together on first use. After that the lists never change, so the references and pointers handed
 * out stay good while the program runs. The two conversions between coins and amounts round
 * differently, one for showing and one for charging.
 */
#include "standins/demo_backend/demo_catalogue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace demo {
namespace {

// Sets what every provider needs; the full name, documents and commission keep their defaults
// until a maker below changes them.
Provider Named(int32_t id, std::string name, std::string logo, std::string accountInput,
               std::string accountLabel) {
    Provider p;
    p.id = id;
    p.name = std::move(name);
    p.logo = std::move(logo);
    p.accountInput = std::move(accountInput);
    p.accountLabel = std::move(accountLabel);
    return p;
}

// The same providers serve in several countries, with options sized to the currency.
Provider JellyWallet() {
    return Named(1, "Jelly Wallet (play money)", "logo_jelly_wallet", "EMAIL", "Play wallet e-mail");
}

Provider PiggyPost() {
    Provider p = Named(2, "Piggy Post (play money)", "logo_piggy_post", "PHONE_NUMBER", "Phone number");
    p.needsFullName = true;
    // The only provider with a commission, so CommissionOn gives 0 for the others.
    p.commission = true;
    return p;
}

Provider AcornPay() {
    Provider p = Named(3, "Acorn Pay (play money)", "logo_acorn_pay", "NUMBER", "Acorn account number");
    p.needsFullName = true;
    // Having any document here is what makes the cash-out ask for one; there is no separate
    // switch.
    p.documents = {{"Demo card", "DEMO_CARD"}, {"Play pass", "PLAY_PASS"}};
    return p;
}

Provider HoneyHub() {
    Provider p = Named(4, "Honey Hub (play money)", "logo_honey_hub", "TEXT", "Play username");
    p.needsFullName = true;
    return p;
}

// Fixed options of the three sizes, smallest most often; the custom option spans small to twice
// the largest.
Provider WithOptions(Provider provider, int countryIndex, const std::vector<float>& amounts, bool custom) {
    // Gives each option an id of its own: Jelly Wallet in Citrusia has 1101 to 1103, Acorn Pay in
    // Berryland 2301 to 2303 and 2309 for the custom one. Daily limits count by this id, so each
    // country needs its own index, and a ninth fixed option would clash with the custom id.
    const int32_t base = (countryIndex + 1) * 1000 + provider.id * 100;
    for (size_t i = 0; i < amounts.size(); ++i) {
        CashOption option;
        option.id = base + int32_t(i) + 1;
        option.amount = amounts[i];
        // Three sizes allow 3, 2 and 1 orders a day, two sizes 2 and 1.
        option.allTimes = int32_t(amounts.size() - i);
        provider.options.push_back(option);
    }
    if (custom) {
        CashOption option;
        option.id = base + 9;
        option.type = 2;
        // Typed amounts are whole, so the minimum is rounded up and never below 1: Mintmere's 0.5
        // becomes 1, with a maximum of 5 * 2 = 10. The list of amounts must not be empty here.
        option.minAmount = std::max(1, int32_t(std::ceil(amounts.front())));
        option.amount = float(option.minAmount);
        option.maxAmount = int32_t(amounts.back() * 2);
        option.allTimes = 2;
        provider.options.push_back(option);
    }
    return provider;
}

std::vector<Country> MakeCountries() {
    std::vector<Country> countries;
    // Codes from the range kept free for private use, so none is a real country's.
    Country citrusia{"XC", "Citrusia (demo)", "CTP", "flag_citrusia", 10'000, {}};
    citrusia.providers = {WithOptions(JellyWallet(), 0, {5, 20, 50}, false),
                          WithOptions(PiggyPost(), 0, {5, 20, 50}, false),
                          WithOptions(HoneyHub(), 0, {10, 30}, true)};
    Country berryland{"XB", "Berryland (demo)", "BRP", "flag_berryland", 1'000, {}};
    berryland.providers = {WithOptions(PiggyPost(), 1, {50, 200, 500}, false),
                           WithOptions(AcornPay(), 1, {50, 200, 500}, true)};
    Country mintmere{"XM", "Mintmere (demo)", "MNP", "flag_mintmere", 100'000, {}};
    mintmere.providers = {WithOptions(JellyWallet(), 2, {0.5f, 2, 5}, false),
                          WithOptions(AcornPay(), 2, {0.5f, 2, 5}, true)};
    // The first country added is the home country, so the order matters.
    countries.push_back(std::move(citrusia));
    countries.push_back(std::move(berryland));
    countries.push_back(std::move(mintmere));
    return countries;
}

}  // namespace

// Rounds to the nearest hundredth for display: 12,345 coins at 10,000 to the unit are 1.2345 and
// show as 1.23. Charges are therefore worked out in coins, not from this figure.
float Country::AmountOf(int64_t coins) const {
    return float(std::round(double(coins) * 100.0 / double(coinsPerUnit)) / 100.0);
}

// Rounds up so that a part of a coin is charged as a whole one. The small subtraction absorbs
// floating-point noise: a product of 50000.0000001 gives 50,000 and not 50,001.
int64_t Country::CoinsFor(double amount) const {
    return int64_t(std::ceil(amount * double(coinsPerUnit) - 1e-6));
}

// Null when this country does not offer the provider, even if another one does.
const Provider* Country::FindProvider(int32_t id) const {
    for (const Provider& provider : providers)
        if (provider.id == id) return &provider;
    return nullptr;
}

const std::vector<Country>& Catalogue::Countries() {
    // Built once, on the first call; the language makes this safe when several threads arrive
    // together.
    static const std::vector<Country> countries = MakeCountries();
    return countries;
}

const Country& Catalogue::Home() { return Countries().front(); }

const Country* Catalogue::FindCountry(std::string_view code) {
    for (const Country& country : Countries())
        if (country.code == code) return &country;
    return nullptr;
}

const std::vector<Product>& Catalogue::Products() {
    static const std::vector<Product> products = {
        {"demo.tastyjumble.berryblocks", "Berry Blocks (demo)", "icon_berry_blocks",
         "A made-up listing of the demo server: stack berry blocks."},
        {"demo.tastyjumble.citrussort", "Citrus Sort (demo)", "icon_citrus_sort",
         "A made-up listing of the demo server: sort the citrus crates."},
        {"demo.tastyjumble.melonmerge", "Melon Merge (demo)", "icon_melon_merge",
         "A made-up listing of the demo server: merge melons into bigger ones."},
    };
    return products;
}

// Picked by position, which is Melon Merge now; reordering the products changes the pop-up, and
// the list must keep at least three.
const Product& Catalogue::AfterCashOut() { return Products()[2]; }

std::vector<std::string> Catalogue::PictureNames() {
    std::vector<std::string> names;
    // Keeps the first mention only, as providers serve several countries: the Jelly Wallet logo is
    // met in Citrusia and again in Mintmere but listed once.
    auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const Country& country : Countries()) {
        add(country.flag);
        for (const Provider& provider : country.providers) add(provider.logo);
    }
    for (const Product& product : Products()) add(product.icon);
    return names;
}

}  // namespace demo

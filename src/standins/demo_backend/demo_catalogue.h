#pragma once
// What the demo backend offers: invented countries with play-money currencies, the play-money
// providers of each, their cash-out options, and the products it recommends. Nothing here is
// real money or a real payment service, and every name a player sees says so.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace demo {

/// One cash-out option. Type 1 pays a fixed amount, type 2 the whole amount the player types.
struct CashOption {
    int32_t id = 0;
    int32_t type = 1;
    float amount = 0;       // type 1: what it pays; type 2: the smallest amount
    int32_t allTimes = 1;   // how often a day
    int32_t minAmount = 0;  // type 2 only
    int32_t maxAmount = 0;  // type 2 only
};

struct Provider {
    int32_t id = 0;
    std::string name;
    std::string logo;          // picture name
    std::string accountInput;  // TEXT, PHONE_NUMBER, EMAIL or NUMBER
    std::string accountLabel;
    bool needsFullName = false;
    /// Shown name and the value sent back; empty: no document asked for.
    std::vector<std::pair<std::string, std::string>> documents;
    /// A tenth of what an option costs goes on top when set.
    bool commission = false;
    std::vector<CashOption> options;
};

struct Country {
    std::string code;
    std::string name;
    std::string currency;
    std::string flag;  // picture name
    /// Coins that make one unit of the currency; balances are kept in coins.
    int64_t coinsPerUnit = 1;
    std::vector<Provider> providers;

    /// The amount of the currency that `coins` are worth, to the cent.
    float AmountOf(int64_t coins) const;
    /// The coins an amount costs, rounded up.
    int64_t CoinsFor(double amount) const;
    const Provider* FindProvider(int32_t id) const;
};

struct Product {
    std::string bundle;
    std::string title;
    std::string icon;  // picture name
    std::string desc;
};

class Catalogue {
public:
    static const std::vector<Country>& Countries();
    /// The country new players start in.
    static const Country& Home();
    static const Country* FindCountry(std::string_view code);
    static const std::vector<Product>& Products();
    /// The one product offered after a cash-out.
    static const Product& AfterCashOut();
    /// Every picture the records name, for checking the art.
    static std::vector<std::string> PictureNames();

    /// The app keys the strategy hands out until a test changes them.
    static constexpr std::string_view kMaxAppKey = "demo-max-app-key-1";
    static constexpr std::string_view kTopOnAppKey = "demo-topon-app-key-1";
};

}  // namespace demo

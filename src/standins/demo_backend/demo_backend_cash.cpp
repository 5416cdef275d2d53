// The demo backend's cash-out: what a player may cash out, orders of play money, and their
// records. Payee details are checked for presence and then dropped: nothing of them is logged or
// kept.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "standins/demo_backend/demo_backend_impl.h"

namespace {

using Json = demo::Json;

// The country decides the rate, the currency and the providers on offer, so an unknown stored code
// is treated as the home country throughout the cash-out too.
const demo::Country& CountryOf(const demo::Player& player) {
    const demo::Country* country = demo::Catalogue::FindCountry(player.country);
    return country ? *country : demo::Catalogue::Home();
}

// Whole days since 1970 in UTC, so daily limits start afresh at midnight UTC and not 24 hours
// after an order. Orders at 23:59 and 00:01 fall on different days.
int64_t DayOf(int64_t unixMs) { return unixMs / 86'400'000; }

// Orders count whatever their status, so completing a review does not give a try back. Matching
// goes by option id alone, which works because the catalogue gives each option of each country its
// own id. With three tries allowed and one order today, two are left.
int32_t TimesLeftToday(const demo::Player& player, const demo::CashOption& option, int64_t now) {
    int32_t used = 0;
    for (const demo::Order& order : player.orders)
        if (order.optionId == option.id && DayOf(order.createdMs) == DayOf(now)) ++used;
    // Held at zero in case the ledger has more orders for today than the option now allows.
    return std::max(0, option.allTimes - used);
}

// A tenth of the coins, rounded up in whole numbers: 50,000 coins cost 5,000 and 12,341 cost
// 1,235. It comes on top of the order and is not taken out of it.
int64_t CommissionOn(const demo::Provider& provider, int64_t coins) {
    return provider.commission ? (coins + 9) / 10 : 0;
}

// Goes by the stored status and not by the clock, so an order whose review time has passed still
// counts until CompleteReviewedOrders has marked it.
float PendingAmount(const demo::Player& player) {
    double pending = 0;
    for (const demo::Order& order : player.orders)
        if (order.status == demo::Order::kReviewing) pending += order.amount;
    return float(pending);
}

// Builds one provider as the cash-out screen needs it: which payee details to ask for, and the
// options with this player's remaining tries. The demands listed here are the ones Withdraw
// checks, so a change to one side needs the same change to the other.
Json ProviderJson(const demo::Country& country, const demo::Provider& provider, const demo::Player& player,
                  int64_t now, const std::string& logoUrl) {
    Json documents = Json::array();
    // The first text is for the player to read, the second is what the client sends back as
    // documentType.
    for (const auto& [shown, value] : provider.documents)
        documents.push_back(Json{{"showName", shown}, {"requestValue", value}});
    const Json inputs{
        {"accountNo", Json{{"inputType", provider.accountInput}, {"displayText", provider.accountLabel}}},
        {"fullName", Json{{"require", provider.needsFullName ? "t" : "f"}, {"displayText", "Full name"}}},
        {"document", Json{{"require", provider.documents.empty() ? "f" : "t"},
                          {"documentType", std::move(documents)},
                          {"documentId", Json{{"inputType", "TEXT"}, {"displayText", "Document number"}}}}}};
    // Prices come from the same CoinsFor and CommissionOn that Withdraw charges with, so a fixed
    // option costs what was shown. For a custom option the figures are those of its smallest
    // amount, and Withdraw works them out again from the amount typed.
    Json items = Json::array();
    for (const demo::CashOption& option : provider.options) {
        const int64_t coins = country.CoinsFor(option.amount);
        const int64_t commission = CommissionOn(provider, coins);
        items.push_back(Json{{"id", option.id},
                             {"amount", option.amount},
                             {"coin", demo::ClampToInt32(coins)},
                             {"currencyCode", country.currency},
                             {"remainTimes", TimesLeftToday(player, option, now)},
                             {"allTimes", option.allTimes},
                             {"commissionAmount", country.AmountOf(commission)},
                             {"commissionCoin", demo::ClampToInt32(commission)},
                             {"commissionSwitch", provider.commission ? 1 : 0},
                             {"maxWithdrawalAmount", option.maxAmount},
                             {"minWithdrawalAmount", option.minAmount},
                             {"type", option.type}});
    }
    return Json{{"id", provider.id},     {"name", provider.name},
                {"logoUrl", logoUrl},    {"accountNoType", provider.accountInput},
                {"inputParams", inputs}, {"items", std::move(items)}};
}

}  // namespace

// No timer completes orders; the calls that show them run this first. With the default two
// minutes, an order made at 1,000,000 ms is completed by a call at 1,120,000 ms or later. Balances
// stay as they are, since Withdraw took the coins when the order was made. True means the caller
// must mark the ledger as changed.
bool DemoBackend::Impl::CompleteReviewedOrders(demo::Player& player, int64_t now) const {
    bool changed = false;
    for (demo::Order& order : player.orders) {
        if (order.status == demo::Order::kReviewing && order.createdMs + options.reviewTime.count() <= now) {
            order.status = demo::Order::kCompleted;
            changed = true;
        }
    }
    return changed;
}

DemoBackend::Impl::Answer DemoBackend::Impl::WithdrawalInfo(Call& call) {
    demo::Player& player = *call.player;
    Answer answer;
    // Must come before the answer is built, or PendingAmount would still include orders whose
    // review is over.
    answer.changedLedger = CompleteReviewedOrders(player, call.now);
    const demo::Country& country = CountryOf(player);
    Json providers = Json::array();
    for (const demo::Provider& provider : country.providers)
        providers.push_back(ProviderJson(country, provider, player, call.now, PictureUrl(provider.logo)));
    // Coins of pending orders have already left the balance, so the total and the available amount
    // are the same figure.
    const float amount = country.AmountOf(player.coin);
    answer.data = Json{{"udAmount", amount},
                       {"udAvailableAmount", amount},
                       {"udPendingAmount", PendingAmount(player)},
                       {"udCoin", demo::ClampToInt32(player.coin)},
                       {"countryCode", country.code},
                       {"currencyCode", country.currency},
                       {"nationalFlagUrl", PictureUrl(country.flag)},
                       {"paymentProviders", std::move(providers)}};
    return answer;
}

// All checks come before the first change, so a refusal leaves the coins, the orders and the order
// numbers untouched. The checks run from the provider to the option, the payee details, the
// amount, the daily limit and last the balance, and the first that fails chooses the notice.
DemoBackend::Impl::Answer DemoBackend::Impl::Withdraw(Call& call) {
    demo::Player& player = *call.player;
    const demo::Country& country = CountryOf(player);
    // Searched only among the providers of the player's present country. A missing id reads as 0,
    // which no provider has.
    const demo::Provider* provider =
        country.FindProvider(int32_t(demo::WholeField(call.body, "paymentProviderId")));
    if (!provider)
        return Refuse(kRefused, "unknown provider",
                      "This play-money provider is not offered in your country.");
    const int64_t optionId = demo::WholeField(call.body, "paymentProviderItemId");
    auto option = std::find_if(provider->options.begin(), provider->options.end(),
                               [optionId](const demo::CashOption& o) { return o.id == optionId; });
    // The type sent must agree with the option's own, so a fixed option cannot be ordered as a
    // custom one or the other way round.
    if (option == provider->options.end() || demo::WholeField(call.body, "withdrawalType") != option->type)
        return Refuse(kRefused, "unknown option", "This cash-out option is not offered.");

    // The payee details must be there; what they say is nobody's business here.
    if (demo::TextField(call.body, "accountNo").empty())
        return Refuse(kRefused, "no account", "Enter the account to pay the play money to.");
    if (provider->needsFullName && demo::TextField(call.body, "fullName").empty())
        return Refuse(kRefused, "no full name", "Enter your full name.");
    if (!provider->documents.empty()) {
        const std::string kind = demo::TextField(call.body, "documentType");
        // Compared with the request value, not the shown name: "DEMO_CARD" is accepted and "Demo
        // card" is not.
        const bool known = std::any_of(provider->documents.begin(), provider->documents.end(),
                                       [&kind](const auto& document) { return document.second == kind; });
        if (!known || demo::TextField(call.body, "documentId").empty())
            return Refuse(kRefused, "no document", "Choose a document and enter its number.");
    }

    double amount = option->amount;
    // Type 2 is the option with an amount of the player's choice, in whole units. A missing or
    // fractional amount reads as 0 and is refused, because the catalogue sets the minimum to at
    // least 1. Both limits are allowed: Honey Hub in Citrusia takes 10 and 60.
    if (option->type == 2) {
        const int64_t typed = demo::WholeField(call.body, "customWithdrawalAmount");
        if (typed < option->minAmount || typed > option->maxAmount)
            return Refuse(
                kRefused, "amount out of range",
                fmt::format("Choose an amount from {} to {}.", option->minAmount, option->maxAmount));
        amount = double(typed);
    }
    if (TimesLeftToday(player, *option, call.now) <= 0)
        return Refuse(kRefused, "no times left today", "No more cash-outs with this option today.");
    const int64_t coins = country.CoinsFor(amount);
    const int64_t commission = CommissionOn(*provider, coins);
    // The balance must cover the commission too. Cashing out 5 through Piggy Post in Citrusia
    // takes 50,000 + 5,000 coins, so 54,999 are not enough.
    if (player.coin < coins + commission)
        return Refuse(kRefused, "not enough coins", "Not enough play coins for this option.");

    demo::Order order;
    order.orderId = ledger.NextOrderId();
    // Country, currency and commission are copied into the order, so its record still reads the
    // same after the player moves to another country.
    order.country = country.code;
    order.currency = country.currency;
    order.providerId = provider->id;
    order.optionId = option->id;
    order.amount = float(amount);
    order.coin = coins;
    order.commissionSwitch = provider->commission ? 1 : 0;
    order.commissionCoin = commission;
    order.commissionAmount = country.AmountOf(commission);
    order.createdMs = call.now;
    // Coins go at once, not at the end of the review, so the same coins cannot pay for a second
    // order meanwhile.
    player.coin -= coins + commission;
    player.orders.push_back(order);

    // Worked out after the coins are taken and the order is added, so the answer shows the new
    // balance and counts this order as pending.
    const float balance = country.AmountOf(player.coin);
    Answer answer;
    answer.changedLedger = true;
    answer.notice = "Play money: this order is pretend, nothing is paid out.";
    // The order number is sent as text here but as a number by Records and OrderQuery. reduceCoin
    // includes the commission, while reduceAmount is the ordered amount alone, rounded to a whole
    // number. The available and pending amounts lose their fraction: a balance of 7.85 gives 7
    // available.
    answer.data = Json{{"orderId", fmt::format("{}", order.orderId)},
                       {"reduceCoin", demo::ClampToInt32(coins + commission)},
                       {"reduceAmount", demo::ClampToInt32(std::llround(amount))},
                       {"udAmount", balance},
                       {"udAvailableAmount", demo::ClampToInt32(int64_t(balance))},
                       {"udPendingAmount", demo::ClampToInt32(int64_t(PendingAmount(player)))},
                       {"udCoin", demo::ClampToInt32(player.coin)},
                       {"status", order.status},
                       {"currencyCode", order.currency},
                       {"commissionAmount", order.commissionAmount},
                       {"commissionCion", demo::ClampToInt32(commission)}};
    return answer;
}

DemoBackend::Impl::Answer DemoBackend::Impl::Records(Call& call) {
    demo::Player& player = *call.player;
    Answer answer;
    // Done before the filter below, so an order whose review has just ended is listed among the
    // completed ones.
    answer.changedLedger = CompleteReviewedOrders(player, call.now);
    // 2 asks for the orders under review, 1 for the completed ones; anything else for all.
    const int64_t status = demo::WholeField(call.body, "status");
    Json records = Json::array();
    // Orders are appended as they are made, so walking backwards lists the newest first.
    for (auto it = player.orders.rbegin(); it != player.orders.rend(); ++it) {
        if ((status == demo::Order::kReviewing || status == demo::Order::kCompleted) && it->status != status)
            continue;
        records.push_back(Json{{"amount", it->amount},
                               {"coin", demo::ClampToInt32(it->coin)},
                               {"status", it->status},
                               {"createTime", demo::TimeText(it->createdMs)},
                               {"orderId", demo::ClampToInt32(it->orderId)},
                               {"currencyCode", it->currency},
                               {"commissionSwitch", it->commissionSwitch},
                               {"commissionAmount", it->commissionAmount},
                               {"commissionCoin", demo::ClampToInt32(it->commissionCoin)},
                               {"countryCode", it->country}});
    }
    answer.data = Json{{"record", std::move(records)}};
    return answer;
}

// Looks only through the calling player's own orders, so the number of someone else's order is
// answered like one that does not exist.
DemoBackend::Impl::Answer DemoBackend::Impl::OrderQuery(Call& call) {
    demo::Player& player = *call.player;
    Answer answer;
    answer.changedLedger = CompleteReviewedOrders(player, call.now);
    const int64_t id = demo::WholeField(call.body, "orderId");
    for (const demo::Order& order : player.orders) {
        if (order.orderId != id) continue;
        answer.data = Json{{"orderId", demo::ClampToInt32(order.orderId)},
                           {"status", order.status},
                           {"coin", demo::ClampToInt32(order.coin)},
                           {"currencyCode", order.currency},
                           {"commissionSwitch", order.commissionSwitch},
                           {"commissionAmount", order.commissionAmount},
                           {"commissionCoin", demo::ClampToInt32(order.commissionCoin)},
                           {"countryCode", order.country},
                           {"amount", order.amount}};
        return answer;
    }
    Answer refused = Refuse(kRefused, "no such order");
    // The refusal is a fresh answer with the flag unset. Without this line, orders completed above
    // would go unreported as a change whenever the number asked for is not found.
    refused.changedLedger = answer.changedLedger;
    return refused;
}

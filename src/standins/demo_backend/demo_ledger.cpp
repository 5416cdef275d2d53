/*
 * Turns the ledger into one JSON document and back. Open sets starting values and then lets Parse
 * replace them when a file exists; a file Parse refuses is renamed aside and the player list
 * starts empty. Changes made through Find, Join or AddToken live in memory until Save writes the
 * whole document again. Open has to come before Save, because it sets the path Save writes to.
 */
#include "standins/demo_backend/demo_ledger.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/md5_digest.h"
#include "standins/demo_backend/demo_catalogue.h"

namespace demo {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Parse refuses a file with another number, so raising this makes Open put existing books aside.
constexpr int kVersion = 1;

// The keys must match those OrderOf reads: a key it asks for that is missing here makes the whole
// file unreadable at the next Open.
Json OrderJson(const Order& order) {
    return Json{{"orderId", order.orderId},
                {"country", order.country},
                {"currency", order.currency},
                {"providerId", order.providerId},
                {"optionId", order.optionId},
                {"amount", order.amount},
                {"coin", order.coin},
                {"commissionSwitch", order.commissionSwitch},
                {"commissionAmount", order.commissionAmount},
                {"commissionCoin", order.commissionCoin},
                {"status", order.status},
                {"createdMs", order.createdMs}};
}

// Every key must be there with its kind: books that lack one were not written by us.
Order OrderOf(const Json& json) {
    // at throws for a missing key and get for a value of an unfit kind; the catch in Parse turns
    // either into a refusal of the whole file.
    Order order;
    order.orderId = json.at("orderId").get<int64_t>();
    order.country = json.at("country").get<std::string>();
    order.currency = json.at("currency").get<std::string>();
    order.providerId = json.at("providerId").get<int32_t>();
    order.optionId = json.at("optionId").get<int32_t>();
    order.amount = json.at("amount").get<float>();
    order.coin = json.at("coin").get<int64_t>();
    order.commissionSwitch = json.at("commissionSwitch").get<int32_t>();
    order.commissionAmount = json.at("commissionAmount").get<float>();
    order.commissionCoin = json.at("commissionCoin").get<int64_t>();
    order.status = json.at("status").get<int32_t>();
    order.createdMs = json.at("createdMs").get<int64_t>();
    return order;
}

// `ok` tells only whether the file could be opened. An empty file gives an empty string, which
// Parse then refuses because it holds no JSON.
std::string ReadWhole(const fs::path& file, bool* ok) {
    std::ifstream in(file, std::ios::binary);
    *ok = bool(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool Ledger::Parse(const std::string& text) {
    // The last argument turns exceptions off for broken syntax, so a bad text comes back as a
    // discarded value and is caught by the test below.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    try {
        if (json.at("version").get<int>() != kVersion) return false;
        // Filled apart from players_, so an entry that throws halfway leaves no partly read player
        // list behind.
        std::map<std::string, Player> players;
        for (auto& [device, entry] : json.at("players").items()) {
            Player player;
            player.tokenDigests = entry.at("tokens").get<std::vector<std::string>>();
            player.number = entry.at("number").get<int32_t>();
            player.coin = entry.at("coin").get<int64_t>();
            player.country = entry.at("country").get<std::string>();
            // One player in a country the catalogue lacks refuses the whole file, so taking a
            // country out of the catalogue affects books that still use it.
            if (!Catalogue::FindCountry(player.country)) return false;
            for (const Json& order : entry.at("orders")) player.orders.push_back(OrderOf(order));
            players.emplace(device, std::move(player));
        }
        maxAppKey = json.at("maxAppKey").get<std::string>();
        topOnAppKey = json.at("topOnAppKey").get<std::string>();
        nextOrderId_ = json.at("nextOrderId").get<int64_t>();
        nextNumber_ = json.at("nextNumber").get<int32_t>();
        // Moved in only after the last read that can throw.
        players_ = std::move(players);
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

bool Ledger::Open(const fs::path& folder, std::string* keptAside, std::string* error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = fmt::format("cannot make the data folder {}: {}", folder.string(), ec.message());
        return false;
    }
    file_ = folder / kFileName;
    players_.clear();
    maxAppKey = std::string(Catalogue::kMaxAppKey);
    topOnAppKey = std::string(Catalogue::kTopOnAppKey);
    nextOrderId_ = 100001;
    nextNumber_ = 1;
    // No file is a normal start and counts as success; nothing is written until Save is called.
    if (!fs::exists(file_, ec)) return true;

    bool readable = false;
    const std::string text = ReadWhole(file_, &readable);
    if (readable && Parse(text)) return true;

    // Damaged books are kept for a look, under a name of their own, and new ones begun.
    players_.clear();
    maxAppKey = std::string(Catalogue::kMaxAppKey);
    topOnAppKey = std::string(Catalogue::kTopOnAppKey);
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    fs::path aside = folder / fmt::format("demo_backend_ledger.damaged-{}.json", stamp);
    // If damaged-5000.json is taken, damaged-5000-1.json is tried, then damaged-5000-2.json, so
    // the rename does not replace an earlier damaged file.
    for (int n = 1; fs::exists(aside, ec); ++n)
        aside = folder / fmt::format("demo_backend_ledger.damaged-{}-{}.json", stamp, n);
    // The old file must leave this path before the ledger is used, or the next Save would replace
    // it. That is why a failed rename fails the opening.
    fs::rename(file_, aside, ec);
    if (ec) {
        if (error) *error = fmt::format("cannot put the damaged ledger aside: {}", ec.message());
        return false;
    }
    if (keptAside) *keptAside = aside.filename().string();
    return true;
}

bool Ledger::Save(std::string* error) const {
    Json players = Json::object();
    for (const auto& [device, player] : players_) {
        // An explicit array, so a player without orders is written with [] and not null.
        Json orders = Json::array();
        for (const Order& order : player.orders) orders.push_back(OrderJson(order));
        players[device] = Json{{"tokens", player.tokenDigests},
                               {"number", player.number},
                               {"coin", player.coin},
                               {"country", player.country},
                               {"orders", std::move(orders)}};
    }
    const Json json{{"version", kVersion},        {"maxAppKey", maxAppKey},
                    {"topOnAppKey", topOnAppKey}, {"nextOrderId", nextOrderId_},
                    {"nextNumber", nextNumber_},  {"players", std::move(players)}};

    // += adds to the file name without a separator, giving demo_backend_ledger.json.writing in the
    // same folder, so the rename stays within one file system.
    fs::path temporary = file_;
    temporary += ".writing";
    {
        // The braces close the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Text that is not valid UTF-8 is written with replacement characters; the default handler
        // would throw here.
        out << json.dump(1, '\t', false, Json::error_handler_t::replace);
        out.flush();
        // Tested after the flush, so a full disk is noticed while the old books are still in
        // place.
        if (!out) {
            if (error) *error = fmt::format("cannot write {}", temporary.string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file_, ec);
    if (ec) {
        if (error) *error = fmt::format("cannot replace {}: {}", file_.string(), ec.message());
        return false;
    }
    return true;
}

// The pointer leads into the map. Adding other players does not move it, but a later Open ends its
// life.
Player* Ledger::Find(const std::string& device) {
    auto it = players_.find(device);
    return it == players_.end() ? nullptr : &it->second;
}

// `country` counts only for a new device; a known one keeps its own. Numbers are given in order of
// joining: the first device gets 1, the next 2.
Player& Ledger::Join(const std::string& device, const std::string& country) {
    auto [it, added] = players_.try_emplace(device);
    if (added) {
        it->second.number = nextNumber_++;
        it->second.country = country;
    }
    return it->second;
}

// The tokens are 128 random bits, so a plain digest is enough to keep them out of the file.
std::string Ledger::TokenDigest(const std::string& token) { return engine::Md5Hex(token); }

void Ledger::AddToken(Player& player, const std::string& token) {
    // Trimming works from the end: with 5 digests the oldest 1 goes, and a list of 8 would lose
    // its first 4.
    player.tokenDigests.push_back(TokenDigest(token));
    if (player.tokenDigests.size() > Player::kTokensKept)
        player.tokenDigests.erase(player.tokenDigests.begin(),
                                  player.tokenDigests.end() - ptrdiff_t(Player::kTokensKept));
}

bool Ledger::HoldsToken(const Player& player, const std::string& token) {
    // An empty token matches no player, whatever digests are stored.
    if (token.empty()) return false;
    const std::string digest = TokenDigest(token);
    return std::find(player.tokenDigests.begin(), player.tokenDigests.end(), digest) !=
           player.tokenDigests.end();
}

}  // namespace demo

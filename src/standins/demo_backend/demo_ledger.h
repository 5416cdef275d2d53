#pragma once
// The demo backend's books: one player per device, with its token, coins, country and cash-out
// orders. Kept as one JSON file in the data folder, rewritten whole through a temporary file so
// that a crash leaves the old books or the new, never half of them.
//
// Tokens are kept as digests only. Orders keep what was paid out and how, never to whom: account numbers,
// names and documents that come with an order are checked and then forgotten.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace demo {

struct Order {
    static constexpr int32_t kCompleted = 1;
    static constexpr int32_t kReviewing = 2;

    int64_t orderId = 0;
    std::string country;
    std::string currency;
    int32_t providerId = 0;
    int32_t optionId = 0;
    float amount = 0;
    int64_t coin = 0;
    int32_t commissionSwitch = 0;
    float commissionAmount = 0;
    int64_t commissionCoin = 0;
    int32_t status = kReviewing;
    int64_t createdMs = 0;
};

struct Player {
    /// How many of a player's latest tokens stay good, so that calls already under way when the
    /// player logs in again are not turned away.
    static constexpr size_t kTokensKept = 4;

    /// Digests of the tokens handed out, newest last; the tokens themselves are never kept.
    std::vector<std::string> tokenDigests;
    int32_t number = 0;
    int64_t coin = 0;
    std::string country;
    std::vector<Order> orders;
};

class Ledger {
public:
    static constexpr const char* kFileName = "demo_backend_ledger.json";

    /// Reads the books in `folder`, or begins new ones when there are none. Books that cannot be
    /// read are renamed aside (their name is put in `keptAside`) and new ones begun. False only
    /// when the folder cannot be made.
    bool Open(const std::filesystem::path& folder, std::string* keptAside, std::string* error);
    /// Writes the books through a temporary file renamed over the old one.
    bool Save(std::string* error) const;

    Player* Find(const std::string& device);
    /// The device's player, made in `country` when new.
    Player& Join(const std::string& device, const std::string& country);
    int64_t NextOrderId() { return nextOrderId_++; }
    const std::filesystem::path& File() const { return file_; }

    /// What is kept of a token.
    static std::string TokenDigest(const std::string& token);
    /// Adds a token, dropping the oldest beyond the kept number.
    static void AddToken(Player& player, const std::string& token);
    static bool HoldsToken(const Player& player, const std::string& token);

    std::string maxAppKey;
    std::string topOnAppKey;

private:
    bool Parse(const std::string& text);

    std::filesystem::path file_;
    std::map<std::string, Player> players_;
    int64_t nextOrderId_ = 100001;
    int32_t nextNumber_ = 1;
};

}  // namespace demo

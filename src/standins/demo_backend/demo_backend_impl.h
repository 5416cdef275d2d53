#pragma once
// The inside of DemoBackend, shared by the server's wiring (demo_backend.cpp) and the answers of
// its paths (demo_backend_calls.cpp, demo_backend_cash.cpp).
//
// The answers are written and the bodies read with the JSON library directly rather than through
// the client's records: the server runs on threads of its own, and the records' type registry is
// the main thread's. The tests read every answer back through the client's records.
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "standins/demo_backend/demo_backend.h"
#include "standins/demo_backend/demo_catalogue.h"
#include "standins/demo_backend/demo_ledger.h"
#include "standins/demo_backend/demo_pictures.h"

struct DemoBackend::Impl {
    using Json = nlohmann::ordered_json;

    /// One request that passed the envelope's checks.
    struct Call {
        std::string device;
        demo::Player* player = nullptr;  // set on every call but the login
        Json body;                       // the decrypted request record, for calls that take one
        int64_t now = 0;
    };

    /// What a path answers: the shared fields and `data`.
    struct Answer {
        std::string code = "2000";
        std::string msg = "ok";
        std::string notice;
        Json data = Json::object();
        bool changedLedger = false;
    };
    using Handler = Answer (Impl::*)(Call&);

    // Result codes of our own for refusals; "4001" is the protocol's own for a bad token.
    static constexpr const char* kBadToken = "4001";
    static constexpr const char* kBadEnvelope = "4002";
    static constexpr const char* kBadBody = "4003";
    static constexpr const char* kRefused = "4004";

    DemoBackendOptions options;
    EnvelopeKeys keys;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool running = false;

    mutable std::mutex mutex;  // everything below
    std::condition_variable stopped;
    bool stopping = false;
    demo::Ledger ledger;
    demo::Pictures pictures;
    std::string keptAside;
    std::deque<DemoFault> faults;
    bool earning = true;
    std::map<std::string, int, std::less<>> calls;
    std::mt19937 random{std::random_device{}()};  // reward sizes: nothing secret

    int64_t Now() const;
    std::string BaseUrl() const;
    std::string PictureUrl(const std::string& name) const;
    std::string RandomText(size_t length, std::string_view alphabet);

    void Route(const std::string& path, bool post, bool takesBody, Handler handler);
    void Serve(const std::string& path, bool takesBody, Handler handler, const httplib::Request& request,
               httplib::Response& response);
    std::optional<DemoFault> TakeFault(const std::string& path);
    /// Checks the query's device record and signature; the device's key on success.
    bool OpenEnvelope(const httplib::Request& request, std::string* device, std::string* why) const;
    bool OpenBody(const httplib::Request& request, Json* body, std::string* why) const;
    std::string Seal(const Answer& answer, const Call& call) const;
    void SaveLedger();

    // The paths.
    Answer Login(Call& call);
    Answer UserInfo(Call& call);
    Answer CountryList(Call& call);
    Answer ChangeCountry(Call& call);
    Answer Reward(Call& call);
    Answer Strategy(Call& call);
    Answer Referral(Call& call);
    Answer Push(Call& call);
    Answer Withdraw(Call& call);
    Answer Records(Call& call);
    Answer WithdrawalInfo(Call& call);
    Answer OrderQuery(Call& call);

    /// Orders whose review time is over count as completed from now on.
    bool CompleteReviewedOrders(demo::Player& player, int64_t now) const;
    static Answer Refuse(std::string code, std::string msg, std::string notice = {});
};

namespace demo {

using Json = nlohmann::ordered_json;

/// A request field read leniently: absent or of another kind gives the default.
int64_t WholeField(const Json& body, const char* key);
std::string TextField(const Json& body, const char* key);
/// A float as its shortest text, "." as separator: how the reward answer writes amounts.
std::string AmountText(float amount);
/// "yyyy-MM-dd HH:mm:ss" in UTC.
std::string TimeText(int64_t unixMs);
int32_t ClampToInt32(int64_t value);

}  // namespace demo

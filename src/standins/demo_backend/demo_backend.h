#pragma once
// A stand-in for the game's backend that the game starts on a loopback port of its own machine:
// a real HTTP (or HTTPS) server that speaks every backend path through the same envelope as the
// real servers, checks the signature, the token and the bodies, and keeps a small ledger of play
// money in the data folder. Its key and salt are drawn afresh at every start, so nothing secret
// lives in the code or the ledger.
//
// Tests steer it: the next answers can carry a chosen code, be rubbish or never come, the earning
// switch can be turned off and the ad app keys changed.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "backend/http/backend_endpoints.h"

struct DemoBackendOptions {
    /// Both set: serve HTTPS with this certificate chain and private key (PEM files).
    std::string certFile;
    std::string keyFile;
    /// The authority the client is told to trust for the certificate.
    std::string caFile;
    /// The frame list of the picture atlas; empty: the one built beside the program.
    std::filesystem::path atlas;
    /// How long a cash-out order stays under review before it counts as completed.
    std::chrono::milliseconds reviewTime{std::chrono::minutes(2)};
    /// Unix milliseconds now; empty: the system clock. Days for the cash-out limits are UTC days.
    std::function<int64_t()> clock;
};

/// One way to spoil answers, for tests.
struct DemoFault {
    enum class Kind {
        Code,     // an answer with `code` and `message` in place of the real one
        Rubbish,  // a body that is no encrypted message
        Close,    // the connection is dropped after the headers, before the body
        Hang,     // nothing at all for `hold`, or until the server stops
        Data,     // an accepted answer whose `data` is `data` (a JSON text), however odd it is
    };
    Kind kind = Kind::Code;
    std::string code = "4001";
    std::string message = "answer code chosen by a test";
    /// Shown to the player with the answer, when not empty.
    std::string notice;
    /// The path whose answers to spoil ("/st"); empty: whichever call comes next.
    std::string path;
    int times = 1;
    /// Carry the call out before spoiling its answer, as a server that did the work and then
    /// failed to say so; otherwise the call is not carried out.
    bool carryOut = false;
    std::chrono::milliseconds hold{std::chrono::seconds(20)};
    /// For Data: the answer's data record, as JSON text; text that is no JSON is sent as a string.
    std::string data;
};

class DemoBackend {
public:
    DemoBackend();
    ~DemoBackend();
    DemoBackend(const DemoBackend&) = delete;
    DemoBackend& operator=(const DemoBackend&) = delete;

    /// Opens the ledger in `dataDir` (a damaged one is kept aside and a new one begun), draws the
    /// key and salt, and starts serving on a free loopback port on a thread of its own. False,
    /// with the reason, when the folder, the certificate or the port cannot be had.
    bool Start(const std::filesystem::path& dataDir, DemoBackendOptions options = {},
               std::string* error = nullptr);
    /// Stops serving; waiting answers are let go. Safe to call twice.
    void Stop();
    bool Running() const;

    /// Where and with which secrets the client is to reach this server.
    BackendEndpoints Endpoints() const;
    std::filesystem::path LedgerFile() const;
    /// The name under which a damaged ledger was kept at the last start; empty when none was.
    std::string KeptAside() const;

    void InjectFault(DemoFault fault);
    void ClearFaults();
    /// The earning switch of the strategies from now on (on at start).
    void SetEarning(bool on);
    /// The ad app keys of the strategies from now on; kept in the ledger.
    void SetAppKeys(std::string maxAppKey, std::string topOnAppKey);
    /// How many requests came for a path since start, whatever their answer.
    int CallsTo(std::string_view path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

#include "standins/demo_backend/demo_backend.h"

#include <chrono>

#include <fmt/format.h>

#include "backend/message_envelope.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/net/aes_ecb.h"
#include "engine/net/base64.h"
#include "engine/platform/log.h"
#include "standins/demo_backend/demo_backend_impl.h"

namespace {

constexpr std::string_view kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kSaltAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* kJsonType = "application/json;charset=utf-8";

// The server's threads hand their lines to the main thread while the game runs one, so that a log
// sink never hears from two threads at once.
void LogFromServer(engine::LogLevel level, std::string line) {
    auto write = [level, line = std::move(line)] { engine::Log::Write(level, line); };
    if (!engine::MainThreadDispatcher::Post(write)) write();
}

}  // namespace

int64_t DemoBackend::Impl::Now() const {
    if (options.clock) return options.clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string DemoBackend::Impl::BaseUrl() const {
    return fmt::format("{}://127.0.0.1:{}", options.certFile.empty() ? "http" : "https", port);
}

std::string DemoBackend::Impl::PictureUrl(const std::string& name) const {
    return fmt::format("{}/pictures/{}.png", BaseUrl(), name);
}

// Keys, salts and tokens come from the system's entropy, not from the seeded generator.
std::string DemoBackend::Impl::RandomText(size_t length, std::string_view alphabet) {
    std::random_device entropy;
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (size_t i = 0; i < length; ++i) text += alphabet[pick(entropy)];
    return text;
}

DemoBackend::Impl::Answer DemoBackend::Impl::Refuse(std::string code, std::string msg, std::string notice) {
    Answer answer;
    answer.code = std::move(code);
    answer.msg = std::move(msg);
    answer.notice = std::move(notice);
    return answer;
}

std::optional<DemoFault> DemoBackend::Impl::TakeFault(const std::string& path) {
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        if (!it->path.empty() && it->path != path) continue;
        DemoFault fault = *it;
        if (--it->times <= 0) faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

bool DemoBackend::Impl::OpenEnvelope(const httplib::Request& request, std::string* device,
                                     std::string* why) const {
    if (request.get_param_value("svn") != MessageEnvelope::kProtocolVersion) {
        *why = "unknown protocol version";
        return false;
    }
    const std::string info = request.get_param_value("info");
    if (info.empty()) {
        *why = "the device record is missing";
        return false;
    }
    std::string reason;
    std::optional<std::string> clear =
        DeviceInfo::AesDecrypt(engine::Base64::FromUrlSafe(info), keys.aesKey, &reason);
    if (!clear) {
        *why = "the device record does not decrypt";
        return false;
    }
    const Json record = Json::parse(*clear, nullptr, false);
    if (!record.is_object()) {
        *why = "the device record is not a JSON object";
        return false;
    }
    // The signature covers the record's own bundle, vn and ts; the query's bundle must agree.
    DeviceInfo signedPart;
    signedPart.bundle = demo::TextField(record, "bundle");
    signedPart.vn = demo::TextField(record, "vn");
    signedPart.ts = demo::WholeField(record, "ts");
    if (demo::TextField(record, "vs") != MessageEnvelope::Signature(signedPart, keys.signSalt)) {
        *why = "the signature does not match the device record";
        return false;
    }
    if (signedPart.bundle != request.get_param_value("bundle")) {
        *why = "the query's bundle is not the device record's";
        return false;
    }
    *device = demo::TextField(record, "androidId");
    if (device->empty()) *device = "device-without-id";
    return true;
}

bool DemoBackend::Impl::OpenBody(const httplib::Request& request, Json* body, std::string* why) const {
    if (request.body.empty()) {
        *why = "the request has no body";
        return false;
    }
    std::optional<std::string> clear = DeviceInfo::AesDecrypt(request.body, keys.aesKey);
    if (!clear) {
        *why = "the body does not decrypt";
        return false;
    }
    *body = Json::parse(*clear, nullptr, false);
    if (!body->is_object()) {
        *why = "the body is not a JSON object";
        return false;
    }
    return true;
}

std::string DemoBackend::Impl::Seal(const Answer& answer, const Call& call) const {
    const Json json{{"code", answer.code},
                    {"msg", answer.msg},
                    {"uid", call.player ? fmt::format("{}", call.player->number) : std::string()},
                    {"st", call.now},
                    {"notice", Json{{"msg", answer.notice}, {"type", answer.notice.empty() ? "" : "demo"}}},
                    {"data", answer.data}};
    // The cipher directly: the envelope's own helper logs, and this runs off the main thread.
    std::optional<std::string> cipher =
        engine::AesEcb::Encrypt(json.dump(-1, ' ', false, Json::error_handler_t::replace), keys.aesKey);
    return cipher ? engine::Base64::Encode(*cipher) : std::string();
}

void DemoBackend::Impl::SaveLedger() {
    std::string error;
    if (!ledger.Save(&error)) LogFromServer(engine::LogLevel::Error, "Demo backend: " + error);
}

void DemoBackend::Impl::Serve(const std::string& path, bool takesBody, Handler handler,
                              const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++calls[path];
    Call call;
    call.now = Now();
    std::optional<DemoFault> fault = TakeFault(path);

    Answer answer;
    std::string why;
    if (fault && !fault->carryOut) {
        // Spoilt before anything is looked at: the call is not carried out.
        answer = Refuse(fault->code, fault->message, fault->notice);
    } else if (!OpenEnvelope(request, &call.device, &why)) {
        answer = Refuse(kBadEnvelope, why);
    } else if (handler != &Impl::Login &&
               (!(call.player = ledger.Find(call.device)) ||
                !demo::Ledger::HoldsToken(*call.player, request.get_header_value("access_token")))) {
        call.player = nullptr;
        answer = Refuse(kBadToken, "the access token is not valid");
    } else if (takesBody && !OpenBody(request, &call.body, &why)) {
        answer = Refuse(kBadBody, why);
    } else {
        answer = (this->*handler)(call);
        if (answer.changedLedger) SaveLedger();
        if (fault && fault->kind == DemoFault::Kind::Code)
            answer = Refuse(fault->code, fault->message, fault->notice);
    }
    if (fault && fault->kind == DemoFault::Kind::Data) {
        // Whatever the call did, the answer says what the test wants it to say.
        answer = Answer{};
        answer.notice = fault->notice;
        answer.data = Json::parse(fault->data, nullptr, false);
        if (answer.data.is_discarded()) answer.data = fault->data;
    }
    // Only the path and the code: queries, tokens and bodies carry what the log must not.
    const bool sealed =
        !fault || fault->kind == DemoFault::Kind::Code || fault->kind == DemoFault::Kind::Data;
    if (sealed)
        LogFromServer(engine::LogLevel::Info, fmt::format("Demo backend: {} answered {}", path, answer.code));
    else
        LogFromServer(engine::LogLevel::Info,
                      fmt::format("Demo backend: {} left without a proper answer, as a test asked", path));

    if (sealed) {
        response.set_content(Seal(answer, call), kJsonType);
        return;
    }
    switch (fault->kind) {
        case DemoFault::Kind::Rubbish:
            response.set_content("<<not an encrypted message>>", kJsonType);
            break;
        case DemoFault::Kind::Close:
            response.set_content_provider(64, kJsonType,
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        case DemoFault::Kind::Hang:
            stopped.wait_for(lock, fault->hold, [this] { return stopping; });
            response.set_content_provider(64, kJsonType,
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        case DemoFault::Kind::Code:
        case DemoFault::Kind::Data:
            break;
    }
}

void DemoBackend::Impl::Route(const std::string& path, bool post, bool takesBody, Handler handler) {
    auto serve = [this, path, takesBody, handler](const httplib::Request& request,
                                                  httplib::Response& response) {
        Serve(path, takesBody, handler, request, response);
    };
    if (post)
        server->Post(path, serve);
    else
        server->Get(path, serve);
}

DemoBackend::DemoBackend() : impl_(std::make_unique<Impl>()) {}

DemoBackend::~DemoBackend() { Stop(); }

bool DemoBackend::Start(const std::filesystem::path& dataDir, DemoBackendOptions options,
                        std::string* error) {
    Stop();
    Impl& in = *impl_;
    std::string reason;
    {
        std::lock_guard lock(in.mutex);
        in.options = std::move(options);
        in.stopping = false;
        in.faults.clear();
        in.calls.clear();
        in.earning = true;
        in.keptAside.clear();
        if (!in.ledger.Open(dataDir, &in.keptAside, &reason)) {
            if (error) *error = "demo backend: " + reason;
            return false;
        }
        if (!in.keptAside.empty())
            engine::Log::Warn("Demo backend: the ledger could not be read; kept aside as {}, a new one begun",
                              in.keptAside);
        in.keys.aesKey = in.RandomText(24, kKeyAlphabet);
        in.keys.signSalt = in.RandomText(16, kSaltAlphabet);
        in.pictures = demo::Pictures();
        const std::filesystem::path atlas =
            in.options.atlas.empty() ? demo::Pictures::DefaultAtlas() : in.options.atlas;
        if (!in.pictures.Load(atlas, &reason))
            engine::Log::Warn("Demo backend: serving no pictures: {}", reason);
    }

    if (!in.options.certFile.empty() || !in.options.keyFile.empty()) {
        auto secure =
            std::make_unique<httplib::SSLServer>(in.options.certFile.c_str(), in.options.keyFile.c_str());
        if (!secure->is_valid()) {
            if (error) *error = "demo backend: the certificate or its key cannot be read";
            return false;
        }
        in.server = std::move(secure);
    } else {
        in.server = std::make_unique<httplib::Server>();
    }
    // Short keep-alive, so that stopping never waits long on a connection the client left open.
    in.server->set_keep_alive_timeout(1);

    in.Route("/user/login", true, false, &Impl::Login);
    in.Route("/user/info", false, false, &Impl::UserInfo);
    in.Route("/user/changeCountryList", false, false, &Impl::CountryList);
    in.Route("/user/changeCountry", true, true, &Impl::ChangeCountry);
    in.Route("/reward/imp", true, true, &Impl::Reward);
    in.Route("/withdrawal/obtain", true, true, &Impl::Withdraw);
    in.Route("/withdrawal/record", true, true, &Impl::Records);
    in.Route("/withdrawal/info", false, false, &Impl::WithdrawalInfo);
    in.Route("/withdrawal/order/query", true, true, &Impl::OrderQuery);
    in.Route("/st", true, true, &Impl::Strategy);
    in.Route("/common/productReferral/get", false, false, &Impl::Referral);
    in.Route("/push", true, true, &Impl::Push);
    in.server->Get(R"(/pictures/([A-Za-z0-9_]+)\.png)",
                   [&in](const httplib::Request& request, httplib::Response& response) {
                       std::lock_guard lock(in.mutex);
                       if (const std::string* png = in.pictures.Find(request.matches[1].str()))
                           response.set_content(*png, "image/png");
                       else
                           response.status = 404;
                   });
    // The addresses the strategy and the referrals hand out lead to small pages of our own.
    in.server->Get(
        R"(/pages/([a-z0-9_.]+))", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(
                fmt::format(
                    "<!doctype html><meta charset=utf-8><title>Demo</title><h1>Demo page</h1>"
                    "<p>The demo server stands in for '{}'. Nothing here is real, and all its money is play "
                    "money.</p>",
                    request.matches[1].str()),
                "text/html;charset=utf-8");
        });

    in.port = in.server->bind_to_any_port("127.0.0.1");
    if (in.port <= 0) {
        in.server.reset();
        if (error) *error = "demo backend: no loopback port is free";
        return false;
    }
    in.thread = std::thread([&in] { in.server->listen_after_bind(); });
    for (int i = 0; i < 2000 && !in.server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    in.running = true;
    engine::Log::Info("Demo backend: serving on {}", in.BaseUrl());
    return true;
}

void DemoBackend::Stop() {
    Impl& in = *impl_;
    if (!in.server) return;
    {
        std::lock_guard lock(in.mutex);
        in.stopping = true;
    }
    in.stopped.notify_all();
    in.server->stop();
    if (in.thread.joinable()) in.thread.join();
    in.server.reset();
    in.running = false;
}

bool DemoBackend::Running() const { return impl_->running; }

BackendEndpoints DemoBackend::Endpoints() const {
    std::lock_guard lock(impl_->mutex);
    BackendEndpoints endpoints;
    endpoints.baseUrl = impl_->BaseUrl();
    endpoints.pushUrl = endpoints.baseUrl;
    endpoints.keys = impl_->keys;
    endpoints.caFile = impl_->options.caFile;
    return endpoints;
}

std::filesystem::path DemoBackend::LedgerFile() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->ledger.File();
}

std::string DemoBackend::KeptAside() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->keptAside;
}

void DemoBackend::InjectFault(DemoFault fault) {
    std::lock_guard lock(impl_->mutex);
    if (fault.times > 0) impl_->faults.push_back(std::move(fault));
}

void DemoBackend::ClearFaults() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->faults.clear();
    }
}

void DemoBackend::SetEarning(bool on) {
    std::lock_guard lock(impl_->mutex);
    impl_->earning = on;
}

void DemoBackend::SetAppKeys(std::string maxAppKey, std::string topOnAppKey) {
    std::lock_guard lock(impl_->mutex);
    impl_->ledger.maxAppKey = std::move(maxAppKey);
    impl_->ledger.topOnAppKey = std::move(topOnAppKey);
    impl_->SaveLedger();
}

int DemoBackend::CallsTo(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->calls.find(path);
    return it == impl_->calls.end() ? 0 : it->second;
}

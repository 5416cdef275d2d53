// The login, the only call that brings a token, and the wait of the calls that need one.
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/analytics_manager.h"
#include "backend/http/backend_endpoints.h"
#include "backend/http/http_request.h"
#include "backend/os_data_manager.h"
#include "backend/records/device_info.h"
#include "engine/async/waits.h"
#include "engine/platform/log.h"

namespace {

/// The answer's record, and whether it had its data at all (a refusal may come without).
struct ReadLogin {
    LoginResponseData record;
    bool hasData = false;
};

ReadLogin DecodeLogin(const std::string& answer) {
    std::string error;
    std::optional<std::string> text =
        DeviceInfo::AesDecrypt(answer, BackendEndpoints::Current().keys.aesKey, &error);
    if (!text) throw std::runtime_error(error);
    wire::Json json = wire::Json::parse(*text, nullptr, false);
    ReadLogin read;
    const wire::ReadResult result = wire::ReadJson(json, read.record);
    if (!result) throw std::runtime_error("the answer is not a record: " + result.error);
    read.hasData = json.contains("data") && json["data"].is_object();
    return read;
}

}  // namespace

engine::Task<std::optional<LoginResponseData>> HttpRequest::Login(
    std::optional<LoginResponseData> returnData) {
    // No token wait: this is what brings the token. A query that cannot be built fails this one
    // login like a server that cannot be reached, so that start-up goes on without it.
    std::string url;
    bool built = false;
    try {
        url = BackendEndpoints::Current().baseUrl + "/user/login" + urlBase();
        built = true;
    } catch (const std::exception& e) {
        engine::Log::Error("Login not sent: {}", e.what());
    }
    if (!built) co_return returnData;

    const std::string answer = co_await _http.Post(url, std::string());
    AnalyticsManager::Instance().TrackServerLoginEvent();
    if (answer == Http::kFailed) co_return returnData;

    std::optional<LoginResponseData> result = returnData;
    bool failed = false;
    bool accepted = false;
    try {
        ReadLogin read = DecodeLogin(answer);
        result = std::move(read.record);
        failed = !read.hasData;
        // Only an accepted answer replaces the token: a refusal carries none worth keeping, and
        // a re-login must not end as if it had succeeded.
        accepted = read.hasData && OSDataManager::Instance().TakeLoginToken(*result);
    } catch (const std::exception& e) {
        // The answer is the login's, token and all: the reason only.
        engine::Log::Warn("Login answer unreadable: {}", e.what());
        failed = true;
    }
    if (failed) AnalyticsManager::Instance().TrackServerLoginFailEvent();
    engine::Log::Info("Login {}", accepted ? "accepted" : "not accepted");
    co_return result;
}

engine::Task<bool> HttpRequest::WaitForToken() {
    if (access_token()) co_return true;
    if (ReloginGaveUp()) {
        // The last series of re-logins gave up before this request came: it starts the next one.
        if (startRelogin) startRelogin();
        if (ReloginGaveUp()) {
            engine::Log::Warn("No access token and no login to bring one: the request is not sent");
            co_return false;
        }
    }
    co_await engine::Until([this] { return access_token().has_value() || ReloginGaveUp(); });
    if (access_token()) co_return true;
    engine::Log::Warn("The re-logins gave up without a token: the waiting request is not sent");
    co_return false;
}

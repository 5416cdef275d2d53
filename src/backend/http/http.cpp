#include "backend/http/http.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "backend/http/backend_endpoints.h"
#include "backend/os_data_manager.h"
#include "engine/net/web_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/local_time.h"
#include "engine/platform/log.h"

namespace {

constexpr const char* kJsonContent = "application/json;charset=utf-8";

engine::WebSystem& Web() {
    engine::WebSystem* web = engine::WebSystem::Current();
    // Not a failed attempt: without a web system no request can ever be made, and the caller
    // should hear why rather than see "-1".
    if (!web) throw std::runtime_error("no web system is running");
    return *web;
}

double NowSeconds() { return engine::Engine::Current().GetClock().Seconds(); }

long ElapsedMs(double since) { return static_cast<long>((NowSeconds() - since) * 1000 + 0.5); }

/// The local date and time, to the millisecond: when a post left.
std::string LocalNowText() {
    const int64_t unixMs = engine::Engine::Current().GetClock().UnixMs();
    const engine::LocalDateTime at = engine::ToLocalDateTime(unixMs);
    const int64_t millis = (unixMs % 1000 + 1000) % 1000;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", at.year, at.month, at.day, at.hour,
                       at.minute, at.second, millis);
}

/// A wait as hours, minutes, seconds and milliseconds.
std::string DurationText(long ms) {
    return fmt::format("{:02}:{:02}:{:02}.{:03}", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60,
                       ms % 1000);
}

/// A full answer below 400. A time-out, a refused connection, a cut answer or an error status is a
/// failed attempt.
bool Answered(const engine::WebResponse& response) {
    return !response.connectionFailed && response.status > 0 && response.status < 400;
}

/// Nothing came back at all, not even a status line. The engine's transport cannot tell a
/// connection that was never made from one that timed out after sending, so this is the
/// closest the answer lets us come to "the request never got through".
bool NeverAnswered(const engine::WebResponse& response) {
    return response.connectionFailed && response.status == 0 && !response.requestSent;
}

}  // namespace

Http::Http() : requestHeader{{"Content-Type", kJsonContent}, {"Accept", kJsonContent}} {}

engine::Task<std::string> Http::Get(std::string url) {
    return Send("GET", std::move(url), {}, HttpResend::AfterAnyFailure);
}

engine::Task<std::string> Http::Post(std::string url, std::string data, HttpResend resend) {
    return Send("POST", std::move(url), std::move(data), resend);
}

engine::Task<std::string> Http::Send(std::string method, std::string url, std::string data,
                                     HttpResend resend) {
    const std::string address(WithoutQuery(url));
    const bool post = method == "POST";
    for (int attempt = 1;; ++attempt) {
        engine::WebRequest request;
        request.method = method;
        request.url = url;
        request.body = data;
        request.timeoutSeconds = kTimeoutSeconds;
        request.caFile = BackendEndpoints::Current().caFile;
        SetHeader(request);
        const double sentAt = NowSeconds();
        if (post) {
            engine::Log::Info("Posting to {} (attempt {})", address, attempt);
            engine::Log::Info("当前时间{}", LocalNowText());
        }

        engine::WebResponse response = co_await Web().Fetch(std::move(request));

        if (Answered(response)) {
            if (post) engine::Log::Info("等待时间{}", DurationText(ElapsedMs(sentAt)));
            // The body is the encrypted answer, which may be a login or payee data: its size only.
            engine::Log::Info("\"responseData\": {{\"url\":\"{}\",\"bytes\":{},\"ms\":{}}}", address,
                              response.body.size(), ElapsedMs(sentAt));
            co_return std::move(response.body);
        }
        if (post) {
            engine::Log::Warn("失败等待时间{}", DurationText(ElapsedMs(sentAt)));
            engine::Log::Warn("ResponseCode{}", response.status);
            LogData("responseData_Error", address, response.error);
        } else {
            engine::Log::Warn("Get url = {} fail, reason: {}", address, response.error);
        }
        if (attempt >= kAttempts) {
            engine::Log::Warn("-----------request timeOut ------ 重复请求2次还是超时");
            break;
        }
        if (resend == HttpResend::OnlyWhenUnsent && !NeverAnswered(response)) {
            engine::Log::Warn("{} is not sent again: the server may have carried out the first attempt",
                              address);
            break;
        }
    }
    co_return std::string(kFailed);
}

engine::Task<std::string> Http::GetIp() {
    const std::string address = BackendEndpoints::Current().ipInfoUrl;
    if (address.empty()) {
        engine::Log::Info("No IP lookup service is set");
        co_return std::string(kFailed);
    }
    for (int attempt = 1; attempt <= kIpAttempts; ++attempt) {
        engine::WebRequest request;
        request.url = address;
        engine::WebResponse response = co_await Web().Fetch(std::move(request));
        // A failed lookup counts as an empty answer: nobody waits on it for anything that matters.
        if (Answered(response) && !response.body.empty()) {
            // The answer places the device; its arrival is all the log needs.
            engine::Log::Info("responseData ip: {} bytes", response.body.size());
            co_return std::move(response.body);
        }
        engine::Log::Warn("Get uri = {} fail, reason: {}", WithoutQuery(address),
                          response.error.empty() ? "empty answer" : response.error);
        if (attempt == 1) engine::Log::Warn("-----------request timeOut ------");
    }
    engine::Log::Warn("-----------request timeOut ------ 重复请求3次还是超时");
    co_return std::string(kFailed);
}

void Http::SetHeader(engine::WebRequest& request) const {
    for (const auto& header : requestHeader) request.headers.push_back(header);
    const std::optional<std::string>& token = OSDataManager::Instance().access_token();
    if (token && !token->empty()) request.headers.emplace_back("access_token", *token);
}

void Http::LogData(std::string_view strType, std::string_view url, std::string_view data) {
    engine::Log::Info("\"{}\": {{\"url\":\"{}\",\"data\":{}}}", strType, WithoutQuery(url), data);
}

void Http::LogData(std::string_view strType, std::string_view url, bool data) {
    LogData(strType, url, std::string_view(data ? "true" : "false"));
}

std::string_view Http::WithoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

#include "backend/http/http_request.h"

#include <stdexcept>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "backend/analytics_manager.h"
#include "backend/date_time_extend.h"
#include "backend/http/backend_endpoints.h"
#include "backend/http/http_request_decode.h"
#include "backend/message_envelope.h"
#include "backend/os_ad_config.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"

namespace {

const BackendEndpoints& Endpoints() { return BackendEndpoints::Current(); }

void TrackStrategyAnswer() { AnalyticsManager::Instance().TrackServerStEvent(); }

}  // namespace

HttpRequest::HttpRequest() {
    reloginGaveUp = [] {
        OSGameManager* manager = OSGameManager::I();
        return manager && manager->ReLoginGaveUp();
    };
    startRelogin = [] {
        if (OSGameManager* manager = OSGameManager::I()) manager->ResetLogin().Forget("re-login");
    };
}

const std::optional<std::string>& HttpRequest::access_token() const {
    return OSDataManager::Instance().access_token();
}

void HttpRequest::SetAccess_token(std::optional<std::string> token) {
    OSDataManager::Instance().SetAccess_token(std::move(token));
}

std::string HttpRequest::urlBase() {
    OSDataManager& store = OSDataManager::Instance();
    OSAdConfigManager& config = OSAdConfigManager::Instance();
    RequestStamps stamps;
    stamps.packageName = config.PackageName();
    DeviceInfo* record = store.deviceInfo ? &*store.deviceInfo : nullptr;
    if (record) {
        // Only a record to seal needs its stamps; the advertising id is a platform call.
        OSGameManager* manager = OSGameManager::I();
        stamps.appCode = config.AnalyticsAppCode();
        stamps.smdid = store.SmDid();
        stamps.serverTime = manager ? manager->st : 0;
        stamps.nowMs = DateTimeExtend::ConvertToUtc_13(DateTimeExtend::Now());
        stamps.advertisingId =
            manager ? manager->GetAdvertisingId() : std::string(MessageEnvelope::kNoAdvertisingInfo);
    }
    std::string error;
    std::optional<std::string> query;
    try {
        query = MessageEnvelope::Query(record, stamps, Endpoints().keys, &error);
    } catch (const std::exception& e) {
        // A native field that is not UTF-8 cannot become JSON. The reason names no value.
        throw std::runtime_error(fmt::format("the device record cannot be sealed: {}", e.what()));
    }
    if (!query) throw std::runtime_error(fmt::format("the device record cannot be sealed: {}", error));
    return std::move(*query);
}

std::string HttpRequest::GetMD5_32(std::string_view text) { return DeviceInfo::GetMD5_32(text); }

std::string HttpRequest::SealBody(const std::string& json) {
    std::string error;
    std::optional<std::string> body = DeviceInfo::AesEncrypt(json, Endpoints().keys.aesKey, false, &error);
    if (!body) throw std::runtime_error(error);
    return std::move(*body);
}

std::string HttpRequest::Address(const Route& route) {
    const std::string& server = route.toReportServer ? Endpoints().pushUrl : Endpoints().baseUrl;
    return server + route.path + urlBase();
}

template <class Answer>
engine::Task<std::optional<Answer>> HttpRequest::Call(Route route, std::optional<std::string> record,
                                                      std::optional<Answer> returnData) {
    if (route.waitsForToken && !co_await WaitForToken()) co_return returnData;
    // Built once: both attempts carry the same body and the same stamped query.
    const std::string body = record ? SealBody(*record) : std::string();
    const std::string url = Address(route);
    std::string answer;
    if (route.method == std::string_view("GET"))
        answer = co_await _http.Get(url);
    else
        answer = co_await _http.Post(url, body, route.resend);
    if (answer == Http::kFailed) co_return returnData;
    if (route.onAnswer) route.onAnswer();
    co_return DecodeAnswer<Answer>(answer, Endpoints().keys.aesKey, route.path, route.logAnswer);
}

engine::Task<std::optional<InfoResponseData>> HttpRequest::GetUserInfo(
    std::optional<InfoResponseData> returnData) {
    return Call<InfoResponseData>({.method = "GET", .path = "/user/info", .waitsForToken = false},
                                  std::nullopt, std::move(returnData));
}

engine::Task<std::optional<ChangeCountryResponseListData>> HttpRequest::GetChangeCountryList(
    std::optional<ChangeCountryResponseListData> returnData) {
    return Call<ChangeCountryResponseListData>({.method = "GET", .path = "/user/changeCountryList"},
                                               std::nullopt, std::move(returnData));
}

engine::Task<std::optional<ChangeCountryResponseData>> HttpRequest::ChangeCountry(
    ChangeCountryRequestData data) {
    return Call<ChangeCountryResponseData>({.path = "/user/changeCountry"}, wire::Write(data), std::nullopt);
}

engine::Task<std::optional<RewardResponseData>> HttpRequest::Reward(
    RewardRequestData data, std::optional<RewardResponseData> returnData) {
    return Call<RewardResponseData>({.path = "/reward/imp"}, wire::Write(data), std::move(returnData));
}

engine::Task<std::optional<WithdrawalResponseData>> HttpRequest::Withdrawal(
    WithdrawalRequestData data, std::optional<WithdrawalResponseData> returnData) {
    return Call<WithdrawalResponseData>({.path = "/withdrawal/obtain", .resend = HttpResend::OnlyWhenUnsent},
                                        wire::Write(data), std::move(returnData));
}

engine::Task<std::optional<WithdrawalRecordResponseData>> HttpRequest::WithdrawalRecord(
    WithdrawalRecordRequestData data, std::optional<WithdrawalRecordResponseData> returnData) {
    return Call<WithdrawalRecordResponseData>({.path = "/withdrawal/record"}, wire::Write(data),
                                              std::move(returnData));
}

engine::Task<std::optional<WithdrawalInfoResponseData>> HttpRequest::WithdrawalInfo(
    std::optional<WithdrawalInfoResponseData> returnData) {
    return Call<WithdrawalInfoResponseData>({.method = "GET", .path = "/withdrawal/info"}, std::nullopt,
                                            std::move(returnData));
}

engine::Task<std::optional<WithdrawalOrderQueryResponseData>> HttpRequest::WithdrawalOrderQuery(
    WithdrawalOrderQueryRequestData data, std::optional<WithdrawalOrderQueryResponseData> returnData) {
    return Call<WithdrawalOrderQueryResponseData>(
        {.path = "/withdrawal/order/query", .waitsForToken = false, .logAnswer = false}, wire::Write(data),
        std::move(returnData));
}

engine::Task<std::optional<ADStrategyResponseData>> HttpRequest::Strategy(
    ADStrategyRequestData data, std::optional<ADStrategyResponseData> returnData) {
    return Call<ADStrategyResponseData>({.path = "/st", .onAnswer = &TrackStrategyAnswer}, wire::Write(data),
                                        std::move(returnData));
}

engine::Task<std::optional<ProductReferralResponseData>> HttpRequest::ProductReferral(
    std::optional<ProductReferralResponseData> returnData) {
    return Call<ProductReferralResponseData>({.method = "GET", .path = "/common/productReferral/get"},
                                             std::nullopt, std::move(returnData));
}

engine::Task<std::optional<IpInfoResponseData>> HttpRequest::IpInfo(
    std::optional<IpInfoResponseData> returnData) {
    const std::string text = co_await _http.GetIp();
    if (text == Http::kFailed) co_return returnData;
    ::IpInfo info;
    wire::ReadResult read = wire::Read(text, info);
    if (!read)
        throw std::runtime_error(fmt::format("the IP lookup's answer is not a record: {}", read.error));
    IpInfoResponseData answer;
    answer.data = std::move(info);
    // The answer places the device: it stays out of the log.
    engine::Log::Info("IP lookup answered");
    co_return answer;
}

engine::Task<void> HttpRequest::Push(PushRecord data) {
    if (!co_await WaitForToken()) co_return;
    const std::string json = std::visit([](const auto& record) { return wire::Write(record); }, data);
    const std::string body = SealBody(json);
    const std::string answer = co_await _http.Post(Address({.toReportServer = true, .path = "/push"}), body);
    if (answer != Http::kFailed) engine::Log::Info("上报完成");
}

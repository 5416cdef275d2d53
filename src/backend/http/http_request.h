#pragma once
// The backend client proper: for each backend operation it waits for the access token where the
// operation needs one, builds the address with its sealed query and the encrypted body, sends it
// through the transport, and decrypts and reads the answer into its record. The wrappers of
// IHttpWrapper forward to it; nothing else calls it.
//
// A transport failure yields `returnData` (none from the wrappers). An answer that cannot be
// decrypted or read, and a query that cannot be built, end the task with that error, except for
// the login, which treats both as a failed call so that start-up goes on.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/http/http.h"
#include "backend/http/i_http_wrapper.h"
#include "engine/async/task.h"
#include "utils/singleton.h"

class HttpRequest : public KluvUtils::Singleton<HttpRequest> {
public:
    HttpRequest();

    /// The saved earning state's token; the empty text counts as one.
    const std::optional<std::string>& access_token() const;
    void SetAccess_token(std::optional<std::string> token);

    /// Whether the last series of re-logins ended without a token; by default the earning
    /// manager's word. Requests waiting for a token then yield none instead of waiting for ever.
    std::function<bool()> reloginGaveUp;
    /// Starts a new series of re-logins; a request that finds the last series gave up calls it
    /// before it waits. By default the earning manager's.
    std::function<void()> startRelogin;

    /// "?svn=1.0.0&bundle=<package>&info=<sealed device record>", stamped afresh for every
    /// request; info is empty before the native layer delivered the record. Throws when the
    /// record cannot be sealed.
    std::string urlBase();
    /// MD5 of the text as 32 lower-case hex digits.
    static std::string GetMD5_32(std::string_view text);

    engine::Task<std::optional<LoginResponseData>> Login(
        std::optional<LoginResponseData> returnData = std::nullopt);
    engine::Task<std::optional<InfoResponseData>> GetUserInfo(
        std::optional<InfoResponseData> returnData = std::nullopt);
    engine::Task<std::optional<ChangeCountryResponseListData>> GetChangeCountryList(
        std::optional<ChangeCountryResponseListData> returnData = std::nullopt);
    engine::Task<std::optional<ChangeCountryResponseData>> ChangeCountry(ChangeCountryRequestData data);
    engine::Task<std::optional<RewardResponseData>> Reward(
        RewardRequestData data, std::optional<RewardResponseData> returnData = std::nullopt);
    /// Sent a second time only when the first attempt never got through: a cash-out the server
    /// may have carried out is not asked for again.
    engine::Task<std::optional<WithdrawalResponseData>> Withdrawal(
        WithdrawalRequestData data, std::optional<WithdrawalResponseData> returnData = std::nullopt);
    engine::Task<std::optional<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData data,
        std::optional<WithdrawalRecordResponseData> returnData = std::nullopt);
    engine::Task<std::optional<WithdrawalInfoResponseData>> WithdrawalInfo(
        std::optional<WithdrawalInfoResponseData> returnData = std::nullopt);
    engine::Task<std::optional<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery(
        WithdrawalOrderQueryRequestData data,
        std::optional<WithdrawalOrderQueryResponseData> returnData = std::nullopt);
    engine::Task<std::optional<ADStrategyResponseData>> Strategy(
        ADStrategyRequestData data, std::optional<ADStrategyResponseData> returnData = std::nullopt);
    engine::Task<std::optional<IpInfoResponseData>> IpInfo(
        std::optional<IpInfoResponseData> returnData = std::nullopt);
    engine::Task<std::optional<ProductReferralResponseData>> ProductReferral(
        std::optional<ProductReferralResponseData> returnData = std::nullopt);
    /// The answer is never decrypted: the report server's word is not needed.
    engine::Task<void> Push(PushRecord data);

private:
    /// How one operation travels.
    struct Route {
        bool toReportServer = false;
        const char* method = "POST";
        const char* path = "";
        bool waitsForToken = true;
        /// Whether the decrypted answer may be written to the log.
        bool logAnswer = true;
        HttpResend resend = HttpResend::AfterAnyFailure;
        /// Run when an answer arrived, before it is decrypted.
        void (*onAnswer)() = nullptr;
    };

    template <class Answer>
    engine::Task<std::optional<Answer>> Call(Route route, std::optional<std::string> record,
                                             std::optional<Answer> returnData);
    /// True once a token is there; false when the re-logins that could bring one gave up, so the
    /// caller fails instead of waiting for ever.
    engine::Task<bool> WaitForToken();
    bool ReloginGaveUp() const { return reloginGaveUp && reloginGaveUp(); }
    /// The JSON of a request record encrypted for a body; throws when it cannot be.
    std::string SealBody(const std::string& json);
    std::string Address(const Route& route);

    Http _http;
};

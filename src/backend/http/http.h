#pragma once
// The transport under the backend client: one text out, one text back, over GET or POST, with the
// JSON headers and the access token, 15 seconds an attempt and two attempts. When both fail the
// answer is the text "-1"; encrypted answers can never take that form, standard Base64 having no
// "-". It knows nothing of the envelope: what it carries is already encrypted.
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/net/web_transport.h"

/// When a failed first attempt may be sent again.
enum class HttpResend {
    /// Any failure: a refused connection, a time-out, an error status.
    AfterAnyFailure,
    /// Only when the first attempt never got through to the server. For requests the server must
    /// not carry out twice: a lost answer is not a lost request.
    OnlyWhenUnsent,
};

class Http {
public:
    /// What the callers get in place of an answer when every attempt failed.
    static constexpr std::string_view kFailed = "-1";
    static constexpr double kTimeoutSeconds = 15;
    static constexpr int kAttempts = 2;
    static constexpr int kIpAttempts = 3;

    /// Set on every request, in this order; the access token follows them.
    engine::HeaderList requestHeader;

    Http();

    /// The answer body, or "-1" after two failed attempts.
    engine::Task<std::string> Get(std::string url);
    /// Posts the text as UTF-8 (an empty text, an empty body); both attempts send the same address
    /// and the same body.
    engine::Task<std::string> Post(std::string url, std::string data,
                                   HttpResend resend = HttpResend::AfterAnyFailure);
    /// The device's public IP information as the lookup service answers it, or "-1" after three
    /// empty answers; "-1" at once when no lookup service is set.
    engine::Task<std::string> GetIp();

    /// The JSON headers, then "access_token" when the earning state holds a non-empty token. The
    /// token is read afresh for every attempt.
    void SetHeader(engine::WebRequest& request) const;

    /// One diagnostic line: "strType": {"url":"...","data":...}. The address is written without
    /// its query, which carries the sealed device record.
    static void LogData(std::string_view strType, std::string_view url, std::string_view data);
    static void LogData(std::string_view strType, std::string_view url, bool data);

    /// The address up to its query.
    static std::string_view WithoutQuery(std::string_view url);

private:
    engine::Task<std::string> Send(std::string method, std::string url, std::string data, HttpResend resend);
};

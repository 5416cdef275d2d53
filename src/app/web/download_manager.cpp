/*
 * Fetches a picture or a text in a routine on the shared manager and reports success as a flag
 * beside the result. The static loaders find the instance and start the matching routine, which
 * awaits SendWebRequest and calls back on success and failure alike. Only the text path sets its
 * own timeout and logs a failed request.
 */
#include "app/web/download_manager.h"

#include <stdexcept>
#include <utility>

#include "app/web/web_outcome.h"
#include "app/web/web_send.h"
#include "engine/net/base64.h"
#include "engine/platform/log.h"

namespace {

// Prefers the transport's own message. A refusal that carries none is described by its code, so a
// 404 gives "HTTP status 404".
std::string ErrorText(const engine::WebResponse& response) {
    return response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
}

}  // namespace

void DownloadManager::LoadTexture(std::string url, TextureCallback callback) {
    DownloadManager& self = Instance();
    self.StartRoutine(self.RunTexture(std::move(url), std::move(callback)));
}

void DownloadManager::LoadText(std::string url, TextCallback callback) {
    DownloadManager& self = Instance();
    self.StartRoutine(self.RunText(std::move(url), std::move(callback)));
}

// Bad input is thrown, not returned as empty text, so a caller can tell it from input that decodes
// to nothing.
std::string DownloadManager::ConvertBase64String(std::string_view base64Str) {
    std::string error;
    std::optional<std::string> bytes = engine::Base64::Decode(base64Str, &error);
    if (!bytes) throw std::invalid_argument("not Base64: " + error);
    return std::move(*bytes);
}

engine::Routine DownloadManager::RunTexture(std::string url, TextureCallback callback) {
    engine::WebRequest request;
    request.url = url;
    engine::WebResponse response = co_await SendWebRequest(std::move(request));
    // An error page is no picture: only a successful answer that decodes counts.
    std::optional<DownloadedTexture> texture;
    if (OutcomeOf(response) == WebOutcome::Success) texture = TextureFromBody(response.body, url);
    // The flag is derived from the optional, so true always comes with a picture and false with
    // none.
    const bool ok = texture.has_value();
    if (callback) callback(ok, std::move(texture));
}

engine::Routine DownloadManager::RunText(std::string url, TextCallback callback) {
    engine::WebRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = kTextTimeoutSeconds;
    engine::WebResponse response = co_await SendWebRequest(std::move(request));
    if (OutcomeOf(response) != WebOutcome::Success) {
        engine::Log::Error("{}", ErrorText(response));
        // The callback learns only that the load failed; the reason goes to the log line above.
        if (callback) callback(false, {});
        co_return;
    }
    if (callback) callback(true, std::move(response.body));
}

/*
 * Turns each public call into a coroutine that sends one request and passes what came back to a
 * callback. The routines take their arguments by value because they outlive the call that started
 * them. They share SendWebRequest and OutcomeOf but treat a failure differently: RunRequest hands
 * over the whole exchange, RunTexture and RunBundle give an empty optional, RunUpload gives false,
 * and RunAudio makes no call.
 */
#include "app/web/c_web_request.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <utility>

#include "app/web/web_send.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace {

// Sets the address alone; the method stays at the request type's default, whereas Post and
// UploadByPut name theirs.
engine::WebRequest GetOf(std::string url) {
    engine::WebRequest request;
    request.url = std::move(url);
    return request;
}

// Written beside the target first, so a reader never sees half a file.
void SaveBody(const std::string& path, const std::string& body) {
    const std::filesystem::path target(path);
    std::filesystem::path partial = target;
    // Appends to the whole name, so "a/b.png" becomes "a/b.png.part". Staying in the same
    // directory keeps the later rename within one file system.
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        // Also catches a file that could not be opened, since writing to such a stream leaves it
        // failed.
        if (!out) {
            engine::Log::Error("download not saved: {}", path);
            return;
        }
    }
    // The block above has closed the stream by now; Windows can refuse to rename a file that is
    // still open. With the error code, a failed rename is reported here instead of thrown into the
    // routine.
    std::error_code ec;
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        engine::Log::Error("download not saved: {}", path);
    }
}

}  // namespace

C_WebRequest& C_WebRequest::Instance() {
    // Tested on every call because the node goes with its scene, and the next call then makes a
    // new one.
    if (!instance) instance = engine::Node::Create(std::string(kTypeName))->AddComponent<C_WebRequest>();
    return *instance.Get();
}

void C_WebRequest::Get(std::string url, RequestCallback callback) {
    StartRoutine(RunRequest(GetOf(std::move(url)), std::move(callback), true, {}));
}

void C_WebRequest::DownloadFile(std::string url, std::string downloadFilePathAndName,
                                RequestCallback callback) {
    StartRoutine(
        RunRequest(GetOf(std::move(url)), std::move(callback), false, std::move(downloadFilePathAndName)));
}

void C_WebRequest::GetTexture(std::string url, TextureCallback callback) {
    StartRoutine(RunTexture(std::move(url), std::move(callback)));
}

void C_WebRequest::GetBundle(std::string url, BundleCallback callback) {
    StartRoutine(RunBundle(std::move(url), std::move(callback)));
}

void C_WebRequest::GetAudioClip(std::string url, AudioEncoding encoding, AudioCallback callback) {
    StartRoutine(RunAudio(std::move(url), encoding, std::move(callback)));
}

void C_WebRequest::Post(std::string serverURL, std::vector<engine::FormPart> lstformData,
                        RequestCallback callback) {
    engine::WebRequest request;
    request.method = "POST";
    request.url = std::move(serverURL);
    request.form = std::move(lstformData);
    StartRoutine(RunRequest(std::move(request), std::move(callback), false, {}));
}

void C_WebRequest::UploadByPut(std::string url, std::string contentBytes, UploadCallback callback) {
    engine::WebRequest request;
    request.method = "PUT";
    request.url = std::move(url);
    request.body = std::move(contentBytes);
    StartRoutine(RunUpload(std::move(request), std::move(callback)));
}

// Serves Get, DownloadFile and Post. A non-empty `saveTo` is what makes it a download. The
// callback runs after failures too, so it has to check Outcome() itself.
engine::Routine C_WebRequest::RunRequest(engine::WebRequest request, RequestCallback callback, bool release,
                                         std::string saveTo) {
    auto finished = std::make_shared<FinishedRequest>();
    // Copied, because the next line moves the request away and the callback is to see both halves.
    finished->request = request;
    finished->response = co_await SendWebRequest(std::move(request));
    if (!saveTo.empty() && finished->Outcome() == WebOutcome::Success)
        SaveBody(saveTo, finished->response.body);
    if (callback) callback(finished);
    // Set on the shared object after the callback returns, so a callback that kept the pointer can
    // still see the change. Only Get asks for it.
    if (release) finished->released = true;
}

engine::Routine C_WebRequest::RunTexture(std::string url, TextureCallback callback) {
    // The address is copied into the request, as it is needed again to name the texture.
    engine::WebResponse response = co_await SendWebRequest(GetOf(url));
    std::optional<DownloadedTexture> texture;
    if (OutcomeOf(response) == WebOutcome::Success) texture = TextureFromBody(response.body, url);
    if (callback) callback(std::move(texture));
}

engine::Routine C_WebRequest::RunBundle(std::string url, BundleCallback callback) {
    engine::WebResponse response = co_await SendWebRequest(GetOf(url));
    std::optional<DownloadedBundle> bundle;
    if (OutcomeOf(response) == WebOutcome::Success)
        bundle = DownloadedBundle{std::move(url), kNoChecksum, std::move(response.body)};
    if (callback) callback(std::move(bundle));
}

// `encoding` is only passed on to the callback; the bytes are parsed as WAV whatever it says, so
// another encoding would need a branch here.
engine::Routine C_WebRequest::RunAudio(std::string url, AudioEncoding encoding, AudioCallback callback) {
    engine::WebResponse response = co_await SendWebRequest(GetOf(url));
    if (OutcomeOf(response) != WebOutcome::Success) co_return;
    std::string error;
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::ParseWav(
        std::span(reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size()), url,
        &error);
    if (callback) callback(std::move(clip), encoding);
}

engine::Routine C_WebRequest::RunUpload(engine::WebRequest request, UploadCallback callback) {
    engine::WebResponse response = co_await SendWebRequest(std::move(request));
    if (callback) callback(OutcomeOf(response) == WebOutcome::Success);
}

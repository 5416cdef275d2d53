/*
 * Sends HTTP requests through one curl multi handle and hands the answers out from Poll(). Send()
 * checks a request, sets up a Transfer for it and adds that to the multi handle; curl then fills
 * the Transfer's response through OnBody and OnHeader while Poll() drives it. Finished and refused
 * requests alike put their id in ready_, and Poll() empties that queue into callbacks or into
 * finished_, where Take() finds them. A request stays in active_ from Send() until it is delivered
 * or cancelled, and erasing it there releases its curl handles.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/net/web_request_check.h"

namespace engine {

// Owns what curl needs for one request. Curl keeps raw pointers into it (the callbacks' user data,
// the error buffer, the body), so it must stay at one address while the easy handle lives; active_
// holds it by unique_ptr for that reason.
struct WebClient::Transfer {
    Transfer(CURLM* multi, RequestId id) : multi(multi), id(id) {}
    ~Transfer() {
        // The easy handle leaves the multi handle before it is cleaned up, and the header list and
        // form go last, because the easy handle refers to both until then. Both free calls accept
        // null, which is what a refused request has.
        if (easy) {
            if (added) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headerList);
        curl_mime_free(mime);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURLM* multi;
    RequestId id;
    CURL* easy = nullptr;
    // True only once the multi handle has accepted the easy handle, so the destructor never
    // removes one that was not added.
    bool added = false;
    // Tells Poll() that OnBody stopped the transfer, since curl itself reports just a write error.
    bool tooLong = false;
    WebRequest request;
    WebCallback callback;
    WebResponse response;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<WebClient::Transfer*>(user);
    const size_t bytes = size * count;
    std::string& body = transfer->response.body;
    // Counts decoded bytes, as they will be stored. A body of exactly maxResponseBytes still
    // passes; with a limit of 100 and 90 bytes held, a chunk of 10 is kept and one of 11 ends the
    // transfer.
    if (body.size() + bytes > transfer->request.maxResponseBytes) {
        transfer->tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    body.append(data, bytes);
    return bytes;
}

// Curl calls this once per header line. It returns the full byte count even for lines it skips,
// because any other count would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<WebClient::Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    // Each status line starts a new answer (after a redirect or a 100 Continue): keep only the last.
    if (line.starts_with("HTTP/")) {
        transfer->response.headers.clear();
        return bytes;
    }
    const size_t colon = line.find(':');
    // Skips the blank line that ends the headers and any line without a name before the colon.
    if (colon == std::string_view::npos || colon == 0) return bytes;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    // "Content-Type:  text/html " is stored as "Content-Type" and "text/html". Repeated names are
    // kept as separate entries in the order they came.
    transfer->response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    return bytes;
}

// Setting CURLOPT_NOPROXY replaces the user's no_proxy, so theirs is kept and loopback added to it:
// a proxy can never reach the player's own machine.
std::string NoProxyList() {
    const char* env = std::getenv("no_proxy");
    if (!env || !*env) env = std::getenv("NO_PROXY");
    std::string list = env ? env : "";
    // Curl takes "*" as "no proxy at all" only when it is the whole list, so nothing may be
    // appended to it.
    if (list == "*") return list;
    if (!list.empty()) list += ",";
    return list + "localhost,127.0.0.0/8,::1";
}

// An empty file counts as read and gives an empty string; false means it could not be opened or
// failed while being read.
bool ReadFile(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    *out = std::move(bytes).str();
    return !in.bad();
}

// Zero, negative and non-finite values fall back to the default of WebRequest. The lower bound
// matters because curl reads 0 ms as no limit: 0.0002 s becomes 1 ms rather than 0, and 7200 s is
// cut to 3600000 ms.
long TimeoutMs(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) seconds = WebRequest{}.timeoutSeconds;
    return static_cast<long>(std::clamp(seconds, 0.001, 3600.0) * 1000.0);
}

// Everything about the transfer that does not change while it runs.
void Configure(WebClient::Transfer* t, const std::string& scheme, const std::string* caBundle) {
    // Needs a created easy handle and a request already moved into the Transfer, since some
    // options below point straight into it.
    CURL* e = t->easy;
    const WebRequest& r = t->request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the scheme of the request itself, so an https request cannot be led on
    // to http.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, TimeoutMs(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_NOPROXY, NoProxyList().c_str());
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    if (caBundle) {
        // Curl copies the blob, so the transfer does not depend on the cached bundle afterwards.
        curl_blob blob{const_cast<char*>(caBundle->data()), caBundle->size(), CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
    }

    bool hasContentType = false;
    for (const auto& [name, value] : r.headers) {
        hasContentType = hasContentType || EqualsNoCase(name, "Content-Type");
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headerList = curl_slist_append(t->headerList, line.c_str());
    }
    // No 100-continue round trip before large bodies, and no guessed form content type.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    if (r.method != "GET" && r.form.empty() && !hasContentType)
        t->headerList = curl_slist_append(t->headerList, "Content-Type:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

    if (r.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (!r.form.empty()) {
        t->mime = curl_mime_init(e);
        for (const FormPart& part : r.form) {
            curl_mimepart* section = curl_mime_addpart(t->mime);
            curl_mime_name(section, part.name.c_str());
            // The size is passed along because a file's bytes may contain zeros; curl copies the
            // data into the section.
            curl_mime_data(section, part.value.data(), part.value.size());
            if (!part.filename.empty()) curl_mime_filename(section, part.filename.c_str());
            if (!part.contentType.empty())
                curl_mime_type(section, part.contentType.c_str());
            else if (!part.filename.empty())
                curl_mime_type(section, "application/octet-stream");
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    } else {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. Unlike the form data above, POSTFIELDS
        // is not copied, so curl reads request.body in place until the transfer ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    }
    // PUT is set up as a POST with a body, and only the method word on the request line is
    // replaced.
    if (r.method == "PUT") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
}

}  // namespace

WebClient::WebClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // counted by curl; the destructor releases our count
    multi_ = curl_multi_init();
}

WebClient::~WebClient() {
    // The transfers must go first: each one removes its handle from multi_, which therefore has to
    // exist still. Callbacks of unfinished requests do not run.
    active_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// Each step runs only if the ones before it succeeded. A failure is not returned to the caller but
// queued as an answer, so the callback never runs inside Send().
RequestId WebClient::Send(WebRequest request, WebCallback onDone) {
    const RequestId id = nextId_++;
    auto transfer = std::make_unique<Transfer>(multi_, id);
    transfer->request = std::move(request);
    transfer->callback = std::move(onDone);
    const WebRequest& r = transfer->request;

    std::string why;
    std::string scheme;
    bool ok = CheckWebRequest(r, &scheme, &why);
    const std::string* caBundle = nullptr;
    if (ok && !r.caFile.empty()) {
        caBundle = CaBundle(r.caFile);
        ok = caBundle != nullptr;
        if (!ok) why = fmt::format("cannot read the certificate authority file {}", r.caFile);
    }
    if (ok) {
        transfer->easy = curl_easy_init();
        ok = transfer->easy != nullptr;
    }
    if (ok) {
        Configure(transfer.get(), scheme, caBundle);
        ok = transfer->added = curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK;
    }
    if (!ok) {
        // `why` is filled by the request check or the certificate file; a failure inside curl
        // leaves it empty and gets the general text.
        transfer->response.error = why.empty() ? "cannot start a transfer" : why;
        transfer->response.connectionFailed = true;
        ready_.push_back(id);
    }
    // Refused requests are stored too, because Poll() looks ids up here and InFlight() counts them
    // until delivery.
    active_.emplace(id, std::move(transfer));
    return id;
}

// CAINFO would replace the system's authorities; the extra one is added to them instead.
const std::string* WebClient::CaBundle(const std::string& caFile) {
    // Each file is read once per client, so later changes to it are not noticed. A failed read is
    // not cached and is tried again by the next request. The returned pointer stays valid as the
    // map grows, since map nodes do not move.
    if (const auto cached = caBundles_.find(caFile); cached != caBundles_.end()) return &cached->second;
    std::string extra;
    if (!ReadFile(caFile, &extra)) return nullptr;
    std::string system;
    CURL* probe = curl_easy_init();
    char* defaultPath = nullptr;
    if (probe && curl_easy_getinfo(probe, CURLINFO_CAINFO, &defaultPath) == CURLE_OK && defaultPath)
        ReadFile(defaultPath, &system);
    curl_easy_cleanup(probe);
    // The line break keeps the first certificate of the extra file on its own line when the system
    // file does not end with one.
    return &caBundles_.emplace(caFile, system + "\n" + extra).first->second;
}

void WebClient::Poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    // This loop only records results. The handles are released further down, once curl's messages,
    // which point to them, are no longer needed.
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        WebResponse& response = transfer->response;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Any byte of the request on the wire means the server may have acted on it.
        long sent = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_REQUEST_SIZE, &sent);
        response.requestSent = sent > 0;
        const CURLcode code = message->data.result;
        // The status may be 200 even here, for example when the body was cut off, so the error
        // text is what marks the answer as failed.
        if (code != CURLE_OK) {
            response.connectionFailed = true;
            response.error = transfer->tooLong          ? fmt::format("the answer is longer than {} bytes",
                                                                      transfer->request.maxResponseBytes)
                             : transfer->errorBuffer[0] ? transfer->errorBuffer
                                                        : curl_easy_strerror(code);
        } else if (status < 200 || status >= 300) {
            response.error = fmt::format("HTTP {}", status);
        }
        ready_.push_back(transfer->id);
    }
    // Taken one at a time from the member list, so that a callback may send or cancel requests, and
    // answers not yet handed out survive a callback that throws.
    while (!ready_.empty()) {
        const RequestId id = ready_.front();
        ready_.pop_front();
        const auto it = active_.find(id);
        if (it == active_.end()) continue;  // cancelled meanwhile
        // The request leaves active_ and its curl handles are freed before the callback runs, so
        // InFlight() no longer counts it and cancelling its own id from the callback does nothing.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        active_.erase(it);
        WebResponse response = std::move(transfer->response);
        WebCallback callback = std::move(transfer->callback);
        transfer.reset();
        if (callback)
            callback(std::move(response));
        else
            finished_.insert_or_assign(id, std::move(response));
    }
}

std::optional<WebResponse> WebClient::Take(RequestId id) {
    const auto it = finished_.find(id);
    if (it == finished_.end()) return std::nullopt;
    WebResponse response = std::move(it->second);
    finished_.erase(it);
    return response;
}

void WebClient::Cancel(RequestId id) {
    // Erasing the Transfer stops it in curl. Its id may remain in ready_, where Poll() skips it;
    // an unknown id is ignored.
    active_.erase(id);
    finished_.erase(id);
}

size_t WebClient::InFlight() const { return active_.size(); }

void WebClient::WaitForActivity(int timeoutMs) {
    // Queued answers need a Poll() rather than a wait, and with no requests there is nothing to
    // wait for.
    if (!ready_.empty() || active_.empty()) return;
    curl_multi_poll(multi_, nullptr, 0, std::max(0, timeoutMs), nullptr);
}

}  // namespace engine

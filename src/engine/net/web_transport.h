#pragma once
// Web requests as the engine sees them: sent, then answered during a later frame. The real transport
// is WebClient; tests hand the engine a fake.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using RequestId = uint64_t;
using HeaderList = std::vector<std::pair<std::string, std::string>>;

/// One section of a multipart form: a plain field when `filename` is empty, else a file.
struct FormPart {
    std::string name;
    std::string value;  // the field's text or the file's bytes
    std::string filename;
    std::string contentType;  // empty: text/plain for fields, application/octet-stream for files
};

struct WebRequest {
    std::string method = "GET";  // GET, POST or PUT
    std::string url;             // http or https
    std::string body;            // bytes for POST and PUT; no Content-Type is sent unless in headers
    HeaderList headers;
    double timeoutSeconds = 10;  // the whole exchange, connection included
    std::string caFile;          // an extra certificate authority to trust, besides the system's
    std::vector<FormPart> form;  // when not empty, POST as multipart/form-data (body must be empty)
    size_t maxResponseBytes = size_t{64} << 20;  // a longer answer fails instead of filling memory
};

struct WebResponse {
    int status = 0;                 // the HTTP status; 0 when no answer came
    std::string body;               // bytes, decoded from any content encoding
    HeaderList headers;             // of the final answer, after redirects
    std::string error;              // empty on success
    bool connectionFailed = false;  // no complete answer: refused, timed out, TLS, cancelled, too long
    bool requestSent = false;       // the request left whole or in part: the server may have seen it

    /// A full answer with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    /// The first header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

using WebCallback = std::function<void(WebResponse)>;

class WebTransport {
public:
    virtual ~WebTransport() = default;

    /// Starts a request and returns at once. The answer comes during a later Poll(): to `onDone` when
    /// given, else kept for Take(). A request that cannot even start (bad URL, method or header)
    /// is answered with an error in the same way.
    virtual RequestId Send(WebRequest request, WebCallback onDone = {}) = 0;
    /// Moves transfers along and delivers finished answers; never blocks.
    virtual void Poll() = 0;
    /// The answer of a finished request that was sent without a callback, once.
    virtual std::optional<WebResponse> Take(RequestId id) = 0;
    /// Drops the request: its callback never runs and Take() will not see it.
    virtual void Cancel(RequestId id) = 0;
    /// Requests sent and not yet delivered.
    virtual size_t InFlight() const = 0;
};

}  // namespace engine

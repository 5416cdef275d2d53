#pragma once
// Web requests over libcurl's multi interface, polled once a frame from the main thread.
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/net/web_transport.h"

namespace engine {

/// TLS is always verified. Redirects are followed (up to 5) only within the request's own scheme.
/// Loopback addresses never go through a proxy. Destroying the client cancels what is in flight and
/// closes its connections, which a local test server needs before it can shut down.
class WebClient final : public WebTransport {
public:
    WebClient();
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    RequestId Send(WebRequest request, WebCallback onDone = {}) override;
    void Poll() override;
    std::optional<WebResponse> Take(RequestId id) override;
    void Cancel(RequestId id) override;
    size_t InFlight() const override;

    /// Sleeps until a transfer has something to do or the time is up (for tools and tests that wait
    /// on purpose; a frame never calls it).
    void WaitForActivity(int timeoutMs);

    struct Transfer;

private:
    const std::string* CaBundle(const std::string& caFile);

    void* multi_;  // CURLM, kept out of this header
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> active_;
    // Finished or refused, waiting for Poll() to hand them out.
    std::deque<RequestId> ready_;
    std::map<RequestId, WebResponse> finished_;
    std::map<std::string, std::string> caBundles_;  // caFile -> system roots plus that file
};

}  // namespace engine

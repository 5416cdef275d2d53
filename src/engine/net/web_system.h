#pragma once
// Web requests as awaitable tasks: the transport is polled once a frame, and a request's task
// ends with its answer. A task dropped with its owner cancels nothing it does not own: the answer
// simply finds nobody waiting.
#include <memory>

#include "engine/async/task.h"
#include "engine/net/web_transport.h"
#include "engine/scene/engine.h"

namespace engine {

class WebSystem : public EngineSystem {
public:
    /// Registers with the running engine; the transport must outlive it.
    explicit WebSystem(WebTransport& transport);
    ~WebSystem() override;
    static WebSystem* Current();

    /// Sends the request; the task ends with the answer (a failed one carries its error).
    Task<WebResponse> Fetch(WebRequest request);
    size_t InFlight() const { return transport_.InFlight(); }

    void Input() override { transport_.Poll(); }
    void Shutdown() override;

private:
    WebTransport& transport_;
};

}  // namespace engine

#pragma once
// What became of a web request, in the three kinds the download helpers tell apart, and the
// finished request handed to their callbacks.
#include "engine/net/web_transport.h"

enum class WebOutcome { ConnectionError, ProtocolError, Success };

/// No answer at all is a connection error; an answer outside 2xx is the server's refusal.
inline WebOutcome OutcomeOf(const engine::WebResponse& response) {
    if (response.connectionFailed || response.status == 0) return WebOutcome::ConnectionError;
    return response.ok() ? WebOutcome::Success : WebOutcome::ProtocolError;
}

/// A request with its answer. `released` is set once the helper is done with it, after which the
/// callback must not keep using it.
struct FinishedRequest {
    engine::WebRequest request;
    engine::WebResponse response;
    bool released = false;

    WebOutcome Outcome() const { return OutcomeOf(response); }
};

#pragma once
// Sends one request through the running web system.
#include "engine/async/task.h"
#include "engine/net/web_transport.h"

/// The answer to the request; with no web system running, a connection failure.
engine::Task<engine::WebResponse> SendWebRequest(engine::WebRequest request);

#include "engine/net/web_system.h"

namespace engine {
namespace {
WebSystem* g_current = nullptr;
}

WebSystem::WebSystem(WebTransport& transport) : transport_(transport) {
    g_current = this;
    Engine::Current().AddSystem(this);
}

WebSystem::~WebSystem() {
    if (Engine::Exists()) Engine::Current().RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
}

WebSystem* WebSystem::Current() { return g_current; }

void WebSystem::Shutdown() {
    if (g_current == this) g_current = nullptr;
}

Task<WebResponse> WebSystem::Fetch(WebRequest request) {
    // The source is shared with the callback, which may run after this frame has moved on.
    auto answer = std::make_shared<CompletionSource<WebResponse>>();
    transport_.Send(std::move(request),
                    [answer](WebResponse response) { answer->SetResult(std::move(response)); });
    co_return co_await answer->GetTask();
}

}  // namespace engine

/*
 * Passes a request to the current web system; without one it answers at once with
 * `connectionFailed` set, which OutcomeOf reads as ConnectionError.
 */
#include "app/web/web_send.h"

#include <utility>

#include "engine/net/web_system.h"

engine::Task<engine::WebResponse> SendWebRequest(engine::WebRequest request) {
    engine::WebSystem* web = engine::WebSystem::Current();
    if (!web) {
        engine::WebResponse none;
        none.connectionFailed = true;
        none.error = "no web system";
        co_return none;
    }
    co_return co_await web->Fetch(std::move(request));
}

#include "backend/http/http_handle_manager.h"

#include "backend/http/backend_endpoints.h"
#include "backend/http/base_http_handle.h"
#include "backend/http/http_handle.h"
#include "utils/singleton.h"

namespace {

IHttpWrapper* g_override = nullptr;

}  // namespace

IHttpWrapper& HttpHandleManager::I() {
    if (g_override) return *g_override;
    if (BackendEndpoints::Current().offline) return BaseHttpHandle::I();
    return HttpHandle::I();
}

void HttpHandleManager::SetOverride(IHttpWrapper* wrapper) {
    g_override = wrapper;
    // A stand-in belongs to the run that set it, like every other process-long state.
    if (wrapper) KluvUtils::ResetWithEngine([] { g_override = nullptr; });
}

#include "backend/web/web_page_registration.h"

#include "backend/web/gamify_manager.h"
#include "backend/web/web_view_controller.h"
#include "backend/web/web_view_ui.h"
#include "engine/scene/type_info.h"
#include "engine/ui/web_view.h"

void RegisterBackendWebPageComponents() {
    // The engine's web view is named here, where the windows that make it are.
    engine::TypeRegistry::Register<engine::WebView>("WebView");
    engine::TypeRegistry::Register<GamifyManager>("GamifyManager");
    engine::TypeRegistry::Register<WebViewController>("WebViewController");
    engine::TypeRegistry::Register<WebViewUI>("WebViewUI");
}

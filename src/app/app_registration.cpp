/*
 * Enters the window manager, alert, layer, quit-save and web components in the engine's type
 * registry, each under a string equal to its class name. No component is created here, only the
 * link from name to type.
 */
#include "app/app_registration.h"

#include "app/game_data_manager.h"
#include "app/ui_alert_open.h"
#include "app/ui_layer_collect.h"
#include "app/ui_manager.h"
#include "app/web/c_web_request.h"
#include "app/web/download_manager.h"

void RegisterAppWindowComponents() {
    engine::TypeRegistry::Register<UILayerCollect>("UILayerCollect");
    engine::TypeRegistry::Register<UIManager>("UIManager");
    engine::TypeRegistry::Register<UIAlertOpen>("UIAlertOpen");
    engine::TypeRegistry::Register<GameDataQuitSave>("GameDataQuitSave");
    engine::TypeRegistry::Register<C_WebRequest>("C_WebRequest");
    engine::TypeRegistry::Register<DownloadManager>("DownloadManager");
}

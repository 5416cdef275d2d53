#include "app/app_registration.h"

#include "app/game_data_manager.h"
#include "app/ui_alert_open.h"
#include "app/ui_layer_collect.h"
#include "app/ui_manager.h"

void RegisterAppWindowComponents() {
    engine::TypeRegistry::Register<UILayerCollect>("UILayerCollect");
    engine::TypeRegistry::Register<UIManager>("UIManager");
    engine::TypeRegistry::Register<UIAlertOpen>("UIAlertOpen");
    engine::TypeRegistry::Register<GameDataQuitSave>("GameDataQuitSave");
}

/*
 * Registers five developer components under text names; scene data finds a type by that exact
 * string, so a changed name here needs the same change in the scenes that use it.
 */
#include "app/dev/app_dev_registration.h"

#include "app/dev/dev_log_console.h"
#include "app/dev/editor_theme.h"
#include "app/dev/photo_shot.h"
#include "app/dev/ui_demo_button_drag_move.h"
#include "app/dev/ui_demo_test_root.h"
#include "engine/scene/type_info.h"

void RegisterAppDevComponents() {
    engine::TypeRegistry::Register<UIDemoTestRoot>("UIDemoTestRoot");
    engine::TypeRegistry::Register<UIDemoButtonDragMove>("UIDemoButtonDragMove");
    engine::TypeRegistry::Register<EditorTheme>("EditorTheme");
    engine::TypeRegistry::Register<PhotoShot>("PhotoShot");
    engine::TypeRegistry::Register<DevLogConsole>("DevLogConsole");
}

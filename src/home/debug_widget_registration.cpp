/*
 * Enters the two debugging widgets in the type registry, each under its own class name.
 */
#include "home/debug_widget_registration.h"

#include "engine/scene/type_info.h"
#include "home/button_drag_move.h"
#include "home/ui_debug_log_test.h"

void RegisterHomeDebugWidgetComponents() {
    engine::TypeRegistry::Register<ButtonDragMove>("ButtonDragMove");
    engine::TypeRegistry::Register<UIDebugLogTest>("UIDebugLogTest");
}

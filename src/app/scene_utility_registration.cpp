/*
 * Ties each component type to a name in the type registry; it has to run before anything looks one
 * of these types up by that name.
 */
#include "app/scene_utility_registration.h"

#include "app/camera_surround.h"
#include "app/drag_rotate_node.h"
#include "app/fps_watcher.h"
#include "app/input_phone_vibrate.h"
#include "engine/scene/type_info.h"

void RegisterAppSceneUtilityComponents() {
    engine::TypeRegistry::Register<CameraSurround>("CameraSurround");
    engine::TypeRegistry::Register<DragRotateNode>("DragRotateNode");
    engine::TypeRegistry::Register<FPSWatcher>("FPSWatcher");
    engine::TypeRegistry::Register<InputPhoneVibrate>("InputPhoneVibrate");
}

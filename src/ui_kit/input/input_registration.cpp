/*
 * Enters the drag ray-cast components in the type registry under literal names without their
 * namespace, so renaming a class leaves its key unchanged.
 */
#include "ui_kit/input/input_registration.h"

#include "engine/scene/type_info.h"
#include "ui_kit/input/drag_raycast.h"

void RegisterUiKitInputComponents() {
    using namespace Kluv::DragRaycast;
    engine::TypeRegistry::Register<DragRaycastReceiver>("DragRaycastReceiver");
    engine::TypeRegistry::Register<UIDragRaycast>("UIDragRaycast");
    engine::TypeRegistry::Register<DragRaycastManager>("DragRaycastManager");
}

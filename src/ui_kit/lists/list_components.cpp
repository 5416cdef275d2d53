/*
 * Enters the list components in the type registry, each under a string that spells its class name.
 */
#include "engine/scene/type_info.h"
#include "ui_kit/lists/display_list.h"

namespace KluvUI {

void RegisterUiKitListComponents() {
    engine::TypeRegistry::Register<UIDisplayList>("UIDisplayList");
    engine::TypeRegistry::Register<UILayoutFill>("UILayoutFill");
    engine::TypeRegistry::Register<UIGridPattern>("UIGridPattern");
    engine::TypeRegistry::Register<UIDropList>("UIDropList");
}

}  // namespace KluvUI

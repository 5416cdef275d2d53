/*
 * Registers the window components, each under its kTypeName. UIPopUpMove declares a name that
 * hides the one inherited from UIPopUpAmnBase, so the two get separate entries.
 */
#include "ui_kit/windows/window_kit_registration.h"

#include "engine/scene/type_info.h"
#include "ui_kit/windows/camera_placeholders.h"
#include "ui_kit/windows/ui_pop_up_move.h"

void RegisterUiKitWindowComponents() {
    engine::TypeRegistry::Register<UIPopUpAmnBase>(std::string(UIPopUpAmnBase::kTypeName));
    engine::TypeRegistry::Register<UIPopUpMove>(std::string(UIPopUpMove::kTypeName));
    engine::TypeRegistry::Register<CameraShake>(std::string(CameraShake::kTypeName));
    engine::TypeRegistry::Register<Speak>(std::string(Speak::kTypeName));
}

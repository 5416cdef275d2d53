/*
 * Registers both group animations under their classes' own kTypeName, copied into a std::string
 * because the constant is a string_view.
 */
#include "ui_kit/group/group_components.h"

#include <string>

#include "ui_kit/group/ui_group_animate.h"
#include "ui_kit/group/ui_group_fade.h"

void RegisterUiKitGroupAnimateComponents() {
    engine::TypeRegistry::Register<KluvUI::UIGroupAnimate>(std::string(KluvUI::UIGroupAnimate::kTypeName));
    engine::TypeRegistry::Register<KluvUI::UIGroupFade>(std::string(KluvUI::UIGroupFade::kTypeName));
}

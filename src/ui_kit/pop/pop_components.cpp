/*
 * Makes the pop-up animation and its settings loadable by the type names that the classes
 * themselves declare.
 */
#include "ui_kit/pop/pop_components.h"

#include "ui_kit/pop/ui_pop_animate.h"

void RegisterUiKitPopComponents() {
    engine::TypeRegistry::Register<KluvUI::PopAnimateSettings>(
        std::string(KluvUI::PopAnimateSettings::kTypeName));
    engine::TypeRegistry::Register<KluvUI::UIPopAnimate>(std::string(KluvUI::UIPopAnimate::kTypeName));
}

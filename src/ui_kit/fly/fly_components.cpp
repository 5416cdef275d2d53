/*
 * Enters the three emitter types in the type registry, each under its own kTypeName, so changing
 * that constant changes the registered name.
 */
#include "ui_kit/fly/fly_components.h"

#include "ui_kit/fly/fly_item.h"
#include "ui_kit/fly/ui_image_fly_to.h"

void RegisterUiKitFlyComponents() {
    using namespace KluvUI;
    engine::TypeRegistry::Register<UIFlyItem>(std::string(UIFlyItem::kTypeName));
    engine::TypeRegistry::Register<FlyItem>(std::string(FlyItem::kTypeName));
    engine::TypeRegistry::Register<UIImageFlyTo>(std::string(UIImageFlyTo::kTypeName));
}

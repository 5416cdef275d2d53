/*
 * Ties the type names used in scene data to the number and label components; renaming a string
 * here breaks the scenes that use it, even if the class stays.
 */
#include "engine/scene/type_info.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/numbers/text_timer.h"

namespace KluvUI {

void RegisterUiKitNumberComponents() {
    engine::TypeRegistry::Register<UIRollNumber>("UIRollNumber");
    engine::TypeRegistry::Register<UIRollNumberRich>("UIRollNumberRich");
    engine::TypeRegistry::Register<UIRollCustom>("UIRollCustom");
    engine::TypeRegistry::Register<UITextTimer>("UITextTimer");
    engine::TypeRegistry::Register<UIHorseRaceLamp>("UIHorseRaceLamp");
    engine::TypeRegistry::Register<UILoadingDot>("UILoadingDot");
}

}  // namespace KluvUI

/*
 * Ties the names used in scene data to the component types of the orders, cups and customers. Each
 * string is the key that the data carries, so renaming a class here must leave its string alone
 * unless the data changes too.
 */
#include "level/level_order_registration.h"

#include "level/combo_tip.h"
#include "level/cup_order.h"
#include "level/customer.h"
#include "level/game.h"
#include "level/sfx_flying_food.h"
#include "level/ui_cup_item.h"

void RegisterLevelOrderComponents() {
    engine::TypeRegistry::Register<Game>("Game");
    engine::TypeRegistry::Register<ComboTip>("ComboTip");
    engine::TypeRegistry::Register<CupOrder>("CupOrder");
    engine::TypeRegistry::Register<Customer>("Customer");
    engine::TypeRegistry::Register<UICupItem>("UICupItem");
    engine::TypeRegistry::Register<UITaskItem>("UITaskItem");
    engine::TypeRegistry::Register<SfxFlyingFood>("SfxFlyingFood");
    engine::TypeRegistry::Register<CupItem>("CupItem");
    engine::TypeRegistry::Register<FruitJuice>("FruitJuice");
}

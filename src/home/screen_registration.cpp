/*
 * Enters the components of the home and level screens in the engine's type registry, each under a
 * string equal to its class name. One function does it all in a single pass, and the level links
 * go in before any type.
 */
#include "home/screen_registration.h"

#include "engine/scene/type_info.h"
#include "home/cell_img_fruit_show.h"
#include "home/coins_info_root.h"
#include "home/panel_tween.h"
#include "home/top_root.h"
#include "home/ui_game.h"
#include "home/ui_game_buy_prop.h"
#include "home/ui_game_tutorial_tips.h"
#include "home/ui_game_win.h"
#include "home/ui_pass_lv_amn.h"
#include "home/ui_pop_get_rewards.h"
#include "home/ui_task_tip_pop_up.h"

void RegisterHomeScreenComponents() {
    InstallLevelPlayLinks();
    engine::TypeRegistry::Register<TopRoot>("TopRoot");
    engine::TypeRegistry::Register<CoinsInfoRoot>("CoinsInfoRoot");
    engine::TypeRegistry::Register<PanelTween>("PanelTween");
    engine::TypeRegistry::Register<UIPopGetRewards>("UIPopGetRewards");
    engine::TypeRegistry::Register<UIGame>("UIGame");
    engine::TypeRegistry::Register<UITaskTipPopUp>("UITaskTipPopUp");
    engine::TypeRegistry::Register<UIGameTutorialTips>("UIGameTutorialTips");
    engine::TypeRegistry::Register<UIPassLvAmn>("UIPassLvAmn");
    engine::TypeRegistry::Register<UIGameWin>("UIGameWin");
    engine::TypeRegistry::Register<CellImgFruitShow>("CellImgFruitShow");
    // This type is entered through its own static Register, so the name it gets is decided there
    // and not in this list.
    UIGameBuyProp::Register();
}

/*
 * Binds the component classes of the daily windows to the strings under which scene data can name
 * them. A single function makes one TypeRegistry call per class, and the calls do not depend on
 * each other.
 */
#include "home/daily_window_registration.h"

#include "engine/scene/type_info.h"
#include "home/cell_quest_gift.h"
#include "home/cell_week_quest_line.h"
#include "home/cell_week_quest_line_convert_to.h"
#include "home/panel_quest_gift_box.h"
#include "home/sign_in_item.h"
#include "home/task_item.h"
#include "home/ui_game_sign_in.h"
#include "home/ui_game_sign_in_box.h"
#include "home/ui_game_task.h"
#include "home/ui_task_progress.h"
#include "home/ui_task_tip.h"
#include "home/ui_weekly_quest.h"
#include "home/window_fit.h"

// Each string repeats its class name letter for letter. The compiler does not compare the two, so
// renaming a class leaves the string as it was, and a misspelt string still builds.
void RegisterHomeDailyWindowComponents() {
    engine::TypeRegistry::Register<UIWeeklyQuest>("UIWeeklyQuest");
    engine::TypeRegistry::Register<PanelQuestGiftBox>("PanelQuestGiftBox");
    engine::TypeRegistry::Register<CellQuestGift>("CellQuestGift");
    // UIGreyEffect has no include of its own name above; its declaration arrives through one of
    // the other headers, so trimming that list can break this line. The same holds for
    // SignInRewardItem, TaskRewardItem and UITaskTipItem.
    engine::TypeRegistry::Register<UIGreyEffect>("UIGreyEffect");
    engine::TypeRegistry::Register<CellWeekQuestLine>("CellWeekQuestLine");
    engine::TypeRegistry::Register<CellWeekQuestLineConvertTo>("CellWeekQuestLineConvertTo");
    engine::TypeRegistry::Register<UIGameSignIn>("UIGameSignIn");
    engine::TypeRegistry::Register<UIGameSignInBox>("UIGameSignInBox");
    engine::TypeRegistry::Register<SignInItem>("SignInItem");
    engine::TypeRegistry::Register<SignInRewardItem>("SignInRewardItem");
    engine::TypeRegistry::Register<UIGameTask>("UIGameTask");
    engine::TypeRegistry::Register<TaskItem>("TaskItem");
    engine::TypeRegistry::Register<TaskRewardItem>("TaskRewardItem");
    engine::TypeRegistry::Register<UITaskProgressTip>("UITaskProgressTip");
    engine::TypeRegistry::Register<UITaskProgressAward>("UITaskProgressAward");
    engine::TypeRegistry::Register<UITaskTip>("UITaskTip");
    engine::TypeRegistry::Register<UITaskTipItem>("UITaskTipItem");
    engine::TypeRegistry::Register<WindowFit>("WindowFit");
}

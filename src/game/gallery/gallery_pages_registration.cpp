/*
 * Enters the gallery's page components in the engine's TypeRegistry under the names by which data
 * can ask for them. One call covers the whole set, and nothing is created here: a page starts its
 * work only when a component of its type is made and enabled.
 */
#include "game/gallery/gallery_pages_registration.h"

#include "engine/scene/type_info.h"
#include "game/gallery/ad_test_page.h"
#include "game/gallery/debug_log_page.h"
#include "game/gallery/debug_panel_page.h"
#include "game/gallery/frb_balance_page.h"
#include "game/gallery/grey_out_page.h"
#include "game/gallery/layouts_page.h"
#include "game/gallery/level_jump_page.h"
#include "game/gallery/level_map_page.h"
#include "game/gallery/photo_shot_page.h"
#include "game/gallery/pop_up_queue_page.h"
#include "game/gallery/timers_page.h"
#include "game/gallery/tweens_page.h"
#include "game/gallery/typewriter_page.h"
#include "game/gallery/web_page_page.h"

// A new page needs its include above and a line here. The names are lookup keys, so they have to
// match the component names in the page data.
void RegisterGalleryPageComponents() {
    engine::TypeRegistry::Register<game::TypewriterPage>("TypewriterPage");
    engine::TypeRegistry::Register<game::LayoutsPage>("LayoutsPage");
    engine::TypeRegistry::Register<game::GreyOutPage>("GreyOutPage");
    engine::TypeRegistry::Register<game::TimersPage>("TimersPage");
    engine::TypeRegistry::Register<game::TweensPage>("TweensPage");
    engine::TypeRegistry::Register<game::DebugLogPage>("DebugLogPage");
    engine::TypeRegistry::Register<game::PopUpQueuePage>("PopUpQueuePage");
    // From here on the name comes from the class's own kTypeName, which keeps the key and the
    // class together. Where that constant is a string_view, as in AdTestPage, the std::string has
    // to be built explicitly.
    engine::TypeRegistry::Register<game::LevelMapPage>(std::string(game::LevelMapPage::kTypeName));
    engine::TypeRegistry::Register<game::FrbBalancePage>(std::string(game::FrbBalancePage::kTypeName));
    engine::TypeRegistry::Register<game::WebPagePage>(std::string(game::WebPagePage::kTypeName));
    engine::TypeRegistry::Register<game::LevelJumpPage>(std::string(game::LevelJumpPage::kTypeName));
    engine::TypeRegistry::Register<game::AdTestPage>(std::string(game::AdTestPage::kTypeName));
    engine::TypeRegistry::Register<game::PhotoShotPage>(std::string(game::PhotoShotPage::kTypeName));
    engine::TypeRegistry::Register<game::DebugPanelPage>(std::string(game::DebugPanelPage::kTypeName));
}

/*
 * Requests the tab, page, button group and toggle types from the engine's TypeRegistry in one
 * call.
 */
#include "ui_kit/tabs/tab_components.h"

#include "ui_kit/tabs/ui_base_tab.h"
#include "ui_kit/tabs/ui_button_group.h"
#include "ui_kit/tabs/ui_page_view.h"
#include "ui_kit/tabs/ui_toggle.h"

void RegisterUiKitTabComponents() {
    // UIGroupTab and UIPageHandle name this type as their base in Describe.
    engine::TypeRegistry::Get<KluvUI::UIBaseTab>();
    engine::TypeRegistry::Get<KluvUI::UIGroupTab>();
    engine::TypeRegistry::Get<KluvUI::UIPageHandle>();
    engine::TypeRegistry::Get<KluvUI::UIPageView>();
    engine::TypeRegistry::Get<KluvUI::UIButtonGroup>();
    engine::TypeRegistry::Get<KluvUI::UIToggle>();
}

/*
 * Filters a tap on a board sprite and posts it on the global event bus with the sprite's node.
 */
#include "level/sprite_click.h"

#include "app/app.h"
#include "app/ui_manager.h"
#include "level/fruit_item_ctrl.h"
#include "level/level_links.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

void SpriteClick::OnPointerClick(engine::PointerEvent&) { HandleClick(); }

void SpriteClick::HandleClick() {
    if (UIManager* ui = App::UIManager(); ui && ui->IsTouchedUI()) return;
    if (LevelLinks::I().IsTaskComplete()) return;
    engine::Node* node = GetNode();
    const std::string& name = node->Name();
    using KluvEvents::GlobalEvent;
    using KluvEvents::GlobalEvents;
    // The tag may stand anywhere in the name. The fruit tag is tested first, so it wins if a name
    // holds both; a name with neither posts nothing.
    if (name.find(FruitItemCtrl::kFruitNodeTag) != std::string::npos)
        GlobalEvent::Dispatcher<engine::Node*>(GlobalEvents::SpriteClick_FruitItem, node);
    else if (name.find(kPropNodeTag) != std::string::npos)
        GlobalEvent::Dispatcher<engine::Node*>(GlobalEvents::SpriteClick_PropItem, node);
}

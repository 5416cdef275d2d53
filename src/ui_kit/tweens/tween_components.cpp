/*
 * Asks the type registry for each component in turn. A new component needs its own line here to be
 * registered by this call; UIBhvAmnItem has none, being a plain struct held in UIBhvAmn's data.
 */
#include "ui_kit/tweens/tween_components.h"

#include "ui_kit/tweens/bhv_color_all_in_one.h"
#include "ui_kit/tweens/press_tween.h"
#include "ui_kit/tweens/ui_amn_move.h"
#include "ui_kit/tweens/ui_amn_scale.h"
#include "ui_kit/tweens/ui_bhv_amn.h"

void RegisterUiKitTweenComponents() {
    engine::TypeRegistry::Get<KluvUI::PresetTween>();
    engine::TypeRegistry::Get<KluvUI::UIButtonTween>();
    engine::TypeRegistry::Get<UIButtonItem>();
    engine::TypeRegistry::Get<KluvBehaviour::BhvColorAllInOne>();
    engine::TypeRegistry::Get<UIBhvAmn>();
    engine::TypeRegistry::Get<UIAmnScale>();
    engine::TypeRegistry::Get<UIAmnMove>();
    engine::TypeRegistry::Get<MoveRepeat>();
}

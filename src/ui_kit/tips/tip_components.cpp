/*
 * Asks the type registry for each component in turn, which enters them by name.
 */
#include "ui_kit/tips/tip_components.h"

#include "ui_kit/tips/bhv_particle.h"
#include "ui_kit/tips/toast_tips.h"

void RegisterUiKitTipComponents() {
    engine::TypeRegistry::Get<MsgTip>();
    engine::TypeRegistry::Get<UITipsFly>();
    engine::TypeRegistry::Get<KluvBehaviour::BhvParticle>();
}

/*
 * Runs the registration functions of the engine, the UI kit, the app, the home and level scenes,
 * the backend and the rewards in one straight pass, without branches or a result. Loaders are
 * attached to the resources object that is passed in; the rest works through registries reached by
 * static calls. Along the way it also sets up three things that are not types: the name of a
 * physics layer, the lookup from a node to its mesh material, and the source of the debug flag.
 * The inspectors used by the playtest driver come last.
 */
#include "game/registration.h"

#include "app/app_registration.h"
#include "app/audio_pool_registration.h"
#include "app/dev/app_dev_registration.h"
#include "app/dev/debug_flag.h"
#include "app/fsm/fsm_behaviour_registration.h"
#include "app/scene_utility_registration.h"
#include "backend/backend_registration.h"
#include "backend/os_ad_config.h"
#include "backend/web/web_page_registration.h"
#include "engine/audio/audio_system.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/mesh/mesh_registration.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/physics_components.h"
#include "engine/physics3d/physics3d_registration.h"
#include "engine/render/render_registration.h"
#include "engine/scene/layers.h"
#include "engine/scene/type_info.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "game/gallery/gallery_pages_registration.h"
#include "game/gallery_demo.h"
#include "home/daily_window_registration.h"
#include "home/debug_widget_registration.h"
#include "home/home_menu_registration.h"
#include "home/house_registration.h"
#include "home/loading_registration.h"
#include "home/map/level_map_registration.h"
#include "home/screen_registration.h"
#include "level/level_order_registration.h"
#include "level/level_registration.h"
#include "level/level_scene_registration.h"
#include "level/obstacles/obstacle_registration.h"
#include "level/prop_registration.h"
#include "level/props/big_prop_registration.h"
#include "level/props/box_bottle_registration.h"
#include "level/props/instant_prop_registration.h"
#include "level/props/pot_jar_registration.h"
#include "rewards/cash_offer_registration.h"
#include "rewards/cash_out_registration.h"
#include "rewards/dev/rewards_dev_registration.h"
#include "rewards/frb/frb_registration.h"
#include "rewards/rewards_fx_registration.h"
#include "rewards/rewards_registration.h"
#include "rewards/withdraw_form_registration.h"
#include "ui_kit/bars/amount_bar.h"
#include "ui_kit/fly/fly_components.h"
#include "ui_kit/fsm/fsm_registration.h"
#include "ui_kit/group/group_components.h"
#include "ui_kit/input/input_registration.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/motion/motion_components.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/screen/screen_fit.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tabs/tab_components.h"
#include "ui_kit/text/text_layout_registration.h"
#include "ui_kit/tips/tip_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "ui_kit/waves/mesh_lookup.h"
#include "ui_kit/waves/wave_registration.h"
#include "ui_kit/windows/window_kit_registration.h"
#include "utils/dev_registration.h"
#include "utils/events/global_event_listener.h"
#include "utils/i18n/i18n.h"
#include "utils/i18n/i18n_components.h"
#include "utils/pointer_components.h"
#include "utils/pool_components.h"

namespace game {

// The audio device has no name here because nothing in the body uses it. A module with its own
// registration function is hooked up in two places: its header among the includes and its call in
// this list.
void RegisterEverything(engine::Resources& resources, engine::Renderer& renderer, engine::AudioDevice&) {
    engine::RegisterRenderComponents();
    // The one call that is handed the renderer as well; the other loader registrations get by with
    // the resources alone.
    engine::RegisterRenderResources(resources, renderer);
    engine::RegisterAudioResources(resources);
    // Registered directly, not through a module function. The string is the name the type is
    // registered under, so changing it affects whatever refers to the type by that name.
    engine::TypeRegistry::Register<engine::SoundSource>("SoundSource");
    engine::RegisterPhysicsComponents();
    engine::RegisterMeshComponents();
    engine::RegisterMeshLoaders(resources);
    engine::RegisterPhysics3DComponents();
    // CellBuildingPointTrack builds its ray mask from the name "Wall" to find out whether a pin is
    // hidden. The name here and the one in that mask have to stay the same.
    engine::Layers::Define(8, "Wall");
    engine::RegisterUiDrawingComponents();
    engine::RegisterUiControls();
    engine::RegisterFxComponents();
    engine::RegisterFxResources(resources);
    engine::TypeRegistry::Register<KluvEvents::GlobalEventListener>("GlobalEventListener");
    engine::TypeRegistry::Register<KluvUtils::I18n::I18N>("I18N");
    KluvBehaviour::RegisterPoolComponents();
    KluvUtils::I18n::RegisterUtilsI18nComponents();
    KluvUtils::RegisterUtilsPointerComponents();
    RegisterUtilsDevComponents();
    RegisterUiKitScreenFitComponents();
    RegisterUiKitInputComponents();
    RegisterUiKitMotionComponents();
    RegisterUiKitGroupAnimateComponents();
    RegisterUiKitTabComponents();
    RegisterUiKitTweenComponents();
    RegisterUiKitFsmComponents();
    RegisterUiKitTextLayoutComponents();
    RegisterUiKitWaveComponents();
    RegisterUiKitWindowComponents();
    // The kit's wave drivers reach mesh materials through the game, which links the mesh module.
    KluvBehaviour::SetMeshMaterialLookup([](const engine::Node* node) -> std::shared_ptr<engine::Material> {
        // The node is used without a check, so a caller must pass a real one. A node that has no
        // mesh renderer is an expected case and gives a null material, which the caller has to be
        // ready for. Where there is one, the shared pointer keeps the material alive for as long
        // as the caller holds it.
        auto* renderer = node->GetComponent<engine::MeshRenderer>();
        return renderer ? renderer->GetMaterial() : nullptr;
    });
    RegisterUiKitTipComponents();
    RegisterUiKitPopComponents();
    RegisterUiKitSwitchComponents();
    RegisterUiKitFlyComponents();
    KluvUI::RegisterUiKitNumberComponents();
    KluvUI::RegisterUiKitBarComponents();
    KluvUI::RegisterUiKitListComponents();
    RegisterAppAudioComponents();
    RegisterAppWindowComponents();
    RegisterAppFsmBehaviours();
    RegisterAppSceneUtilityComponents();
    // This call is made whatever the debug setting is. The setting is not read during registration
    // either: the function installed next asks OSAdConfigManager each time it is called, so a
    // later change in the answer is still noticed.
    RegisterAppDevComponents();
    // The developers' panels in the home and game scenes follow the build's debug setting.
    DevDebugFlag::Install([] { return OSAdConfigManager::I().IsDebug(); });
    RegisterLevelPileComponents();
    RegisterLevelPropComponents();
    RegisterLevelInstantPropComponents();
    RegisterLevelBigPropComponents();
    RegisterLevelPotJarComponents();
    RegisterLevelBoxBottleComponents();
    RegisterLevelObstacleComponents();
    RegisterLevelOrderComponents();
    RegisterLevelSceneComponents();
    RegisterHomeScreenComponents();
    RegisterHomeDailyWindowComponents();
    RegisterHomeDebugWidgetComponents();
    RegisterHomeMenuComponents();
    RegisterHomeHouseComponents();
    RegisterHomeLevelMapComponents();
    RegisterBackendComponents();
    RegisterBackendWebPageComponents();
    RegisterHomeLoadingComponents();
    RegisterRewardsComponents();
    RegisterRewardsFxComponents();
    RegisterRewardsCashOfferComponents();
    RegisterRewardsWithdrawFormComponents();
    RegisterRewardsCashOutComponents();
    RegisterRewardsDevComponents();
    RegisterRewardsFrbComponents();
    // The gallery is registered unconditionally too, so its types are known whether or not the
    // debug flag is on.
    engine::TypeRegistry::Register<GalleryDemo>("GalleryDemo");
    RegisterGalleryPageComponents();
    // Supplies what the driver's Tree gets when it describes a component, including the "tappable"
    // key that Tree then settles itself. It is part of this function, so whoever registers the
    // types gets the inspectors without a second call.
    RegisterInspectors();
}

}  // namespace game

#include "game/registration.h"

#include "engine/audio/audio_system.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_registration.h"
#include "engine/scene/type_info.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "game/gallery_demo.h"
#include "utils/events/global_event_listener.h"
#include "utils/i18n/i18n.h"
#include "utils/pool_components.h"

namespace game {

void RegisterEverything(engine::Resources& resources, engine::Renderer& renderer, engine::AudioDevice&) {
    engine::RegisterRenderComponents();
    engine::RegisterRenderResources(resources, renderer);
    engine::RegisterAudioResources(resources);
    engine::TypeRegistry::Register<engine::SoundSource>("SoundSource");
    engine::RegisterPhysicsComponents();
    engine::RegisterUiDrawingComponents();
    engine::RegisterUiControls();
    engine::RegisterFxComponents();
    engine::RegisterFxResources(resources);
    engine::TypeRegistry::Register<KluvEvents::GlobalEventListener>("GlobalEventListener");
    engine::TypeRegistry::Register<KluvUtils::I18n::I18N>("I18N");
    KluvBehaviour::RegisterPoolComponents();
    engine::TypeRegistry::Register<GalleryDemo>("GalleryDemo");
    RegisterInspectors();
}

}  // namespace game

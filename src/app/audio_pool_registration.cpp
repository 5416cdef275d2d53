/*
 * Enters the sound, pool and effect components in the engine's type registry, each under its class
 * name, and creates none of them.
 */
#include "app/audio_pool_registration.h"

#include "app/audio_manager.h"
#include "app/audio_source_ctrl.h"
#include "app/easy_pool_mgr.h"
#include "app/effect_manager.h"

void RegisterAppAudioComponents() {
    engine::TypeRegistry::Register<AudioManager>("AudioManager");
    engine::TypeRegistry::Register<AudioSourceCtrl>("AudioSourceCtrl");
    engine::TypeRegistry::Register<EasyPoolMgr>("EasyPoolMgr");
    engine::TypeRegistry::Register<EffectManager>("EffectManager");
}

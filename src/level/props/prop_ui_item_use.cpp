/*
 * Starts a big prop's act from its button and waits for the callback. Trigger_InGame finds the
 * pool by kind, takes an act, places it in view, blocks other big props and runs it; the callback
 * leads to TriggerEnd, which lifts the block and the glow. Every check that can fail comes before
 * the block is set, so a failed start has only the dead mark to undo.
 */
#include "level/props/prop_ui_item_use.h"

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "engine/render/scene_camera.h"
#include "level/game_ctrl.h"
#include "level/props/i_prop_act_handle.h"

void PropUIItemUse::Describe(engine::TypeInfo<PropUIItemUse>& type) {
    type.Base<PropItem>().Field("particleTrigger", &PropUIItemUse::particleTrigger);
}

PropUIItemUse::ActPlace PropUIItemUse::PlaceOf(E_PropType type) {
    switch (type) {
        case E_PropType::GoldenShovel:
            return {E_EasyPollType::PropGoldenShovelActItem, 0};
        case E_PropType::BigHammer:
            return {E_EasyPollType::PropHammerActItem, -1};
        case E_PropType::Blender:
            return {E_EasyPollType::PropBlenderActItem, 0};
        case E_PropType::CookPot:
            return {E_EasyPollType::PropCookPotActItem, -2};
        case E_PropType::CandyJar:
            return {E_EasyPollType::PropCandyJarActItem, -2};
        default:
            return {};
    }
}

void PropUIItemUse::TriggerBegin_Effects() {
    if (!Trigger_InGame()) {
        // Without an act no callback will come to end the use, so the dead mark is taken off here.
        SetIsDie(false);
        return;
    }
    Trigger_ButtonState(true);
}

void PropUIItemUse::TriggerEnd() {
    PropItem::TriggerEnd();
    GameCtrl::I().SetBlockClickUIItem(false);
    Trigger_ButtonState(false);
}

void PropUIItemUse::Trigger_ButtonState(bool isEnable) {
    for (const auto& ref : particleTrigger) {
        engine::ParticleSystem* system = ref.Get();
        // Empty references in the list are skipped, so one missing particle system does not stop
        // the others.
        if (!system) continue;
        system->GetNode()->SetActive(isEnable);
        if (isEnable) system->Play();
    }
}

bool PropUIItemUse::Trigger_InGame() {
    const ActPlace place = PlaceOf(propType);
    if (!place.pool) {
        engine::Log::Error("big prop button with prop kind {}: no act for it", static_cast<int>(propType));
        return false;
    }
    EasyPoolMgr* pools = EasyPoolMgr::I;
    if (!pools || !pools->FindPool(place.pool)) {
        engine::Log::Error("big prop {}: no act pool \"{}\"", static_cast<int>(propType), place.pool);
        return false;
    }
    engine::Node* node = pools->GetTarget(place.pool);
    IPropActHandle* act = node ? node->GetComponent<IPropActHandle>() : nullptr;
    if (!act) {
        engine::Log::Error("big prop {}: the pool \"{}\" gave no act", static_cast<int>(propType),
                           place.pool);
        // The node has already left its pool, so one without an act handle must be put back or the
        // pool would lose it.
        if (node) pools->PutTarget(place.pool, node);
        return false;
    }
    node->SetParent(NodeRecordCtrl::I().fruitContainer.Get());
    glm::vec3 at(0.f);
    engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get();
    if (!camera) camera = engine::SceneCamera::Main();
    if (camera) at = camera->GetNode()->Position();
    // Only x and y follow the camera; z is fixed at 0. With the camera at y 3, the CookPot act,
    // whose offset is -2, stands at y 1.
    node->SetPosition({at.x, at.y + place.offset, 0.f});
    node->SetActive(true);
    // Set before Act is called, so a callback that comes at once finds the block in place and can
    // lift it.
    GameCtrl::I().SetBlockClickUIItem(true);
    App::AudioManager().Play(E_AudioType::StarOk, 1);
    // The callback holds a Ref instead of a raw pointer, so an act that outlives its button does
    // not call into a destroyed component.
    engine::Ref<PropUIItemUse> self(this);
    act->Act([self] {
        if (PropUIItemUse* item = self.Get()) item->TriggerEnd();
    });
    return true;
}

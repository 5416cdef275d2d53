/*
 * Shows an effect's node, plays it and lets a timed routine carry out the chosen end action.
 */
#include "rewards/uisdk_particle_item.h"

#include "engine/async/waits.h"
#include "engine/fx/ui_particle_renderer.h"

void UISDKParticleItem::Describe(engine::TypeInfo<UISDKParticleItem>& type) {
    type.Field("lifeTime", &UISDKParticleItem::lifeTime).Field("endType", &UISDKParticleItem::endType);
}

void UISDKParticleItem::Wake() {
    // A node first woken by PlayOnce itself stays shown.
    if (!starting_) GetNode()->SetActive(false);
}

void UISDKParticleItem::PlayOnce(glm::vec3 pos) {
    engine::Node* node = GetNode();
    // SetActive may run Wake inside the call, and Wake hides the node unless this flag is up.
    starting_ = true;
    if (!node->ActiveSelf()) node->SetActive(true);
    starting_ = false;
    node->SetPosition(pos);
    if (auto* effect = GetComponent<engine::UIParticleRenderer>()) effect->Play(true);
    // A replay drops the earlier timer, so the node gets a full lifeTime from the latest call.
    life_.Stop();
    life_ = StartRoutine(Life());
}

engine::Routine UISDKParticleItem::Life() {
    co_await engine::Seconds(lifeTime);
    switch (endType) {
        case E_UIParticleItem::Disable:
            GetNode()->SetActive(false);
            break;
        case E_UIParticleItem::Destroy:
            engine::Destroy(GetNode());
            break;
        case E_UIParticleItem::None:
            break;
    }
}

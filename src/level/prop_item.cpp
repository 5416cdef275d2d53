/*
 * Default steps that props inherit: ending goes through the PropCtrl singleton, which unregisters
 * and pools the prop, and StopShoving copes with a node lacking either physics component.
 */
#include "level/prop_item.h"

#include "engine/physics/physics_components.h"
#include "level/prop_ctrl.h"

void PropItem::Describe(engine::TypeInfo<PropItem>& type) {
    type.Field("propType", &PropItem::propType)
        .Field("radius", &PropItem::radius)
        .Field("isLocked", &PropItem::isLocked);
}

void PropItem::TriggerBegin(std::function<void()> callBack) {
    if (callBack) callBack();
    TriggerBegin_Effects();
}

void PropItem::TriggerEnd() { PropCtrl::I().RecycleProp(this); }

void PropItem::StopShoving() {
    engine::Node* node = GetNode();
    if (auto* collider = node->GetComponent<engine::Collider2D>()) collider->SetIsTrigger(true);
    if (auto* body = node->GetComponent<engine::Rigidbody2D>()) {
        // Zero gravity alone would leave the body drifting at its last speed.
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
    }
}

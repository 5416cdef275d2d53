/*
 * Opens a box from the pile and gives out one random prop. TriggerBegin_Effects stops the shoving,
 * plays the burst and goes through TriggerIn to Act, which draws the prop, hands it to PropCtrl
 * and starts DestroySelf. That routine waits and then calls TriggerEnd, which restores the node
 * before the base class ends the item.
 */
#include "level/props/prop_box.h"

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "app/e_easy_poll_type.h"
#include "app/effect_ctrl.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/physics/physics_components.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "level/prop_ctrl.h"

void PropBox::Describe(engine::TypeInfo<PropBox>& type) {
    type.Base<PropItem>().Field("spriteAtlasProp", &PropBox::spriteAtlasProp);
}

void PropBox::TriggerBegin_Effects() {
    engine::Node* node = GetNode();
    // Opened, it no longer shoves the pile, nor what appears in its place.
    StopShoving();
    EffectCtrl::I().PlayAndAutoRecycle(NodeRecordCtrl::I().fruitContainer.Get(),
                                       E_EasyPollType::Particle_BoxOpen, node->Position());
    TriggerIn(node->Position(), kFlightLinger);
}

// Neither argument has an effect: the props are placed by the node's own position, and Act sets
// the lingering time.
void PropBox::TriggerIn(glm::vec3 /*posCenter*/, float /*deltaTime*/) {
    App::AudioManager().Play(E_AudioType::BoxOpen, 1);
    Act();
}

void PropBox::Act() {
    const int index = engine::Engine::Current().Random().Range(0, static_cast<int>(propArr.size()));
    const E_PropType type = propArr[static_cast<size_t>(index)];
    // Stored before the prop is made, so code that runs during its making already reads the new
    // value.
    lastProp_ = type;
    if (type == E_PropType::Bomb_line || type == E_PropType::Bomb_cross) {
        GenerateBombInGame(type);
        StartRoutine(DestroySelf(0));
    } else {
        GenerateProp(type);
        engine::tween::Scale(GetNode(), 0.f, kFlightLinger)
            .SetEase(engine::Ease::InBack)
            .SetId(engine::TweenId(GetNode()));
        StartRoutine(DestroySelf(kFlightLinger));
    }
}

void PropBox::GenerateBombInGame(E_PropType type) {
    PropCtrl::I().GeneratePropByType(type, GetNode()->Position());
}

void PropBox::GenerateProp(E_PropType type) {
    PropCtrl::I().GeneratePropByBox(type, GetNode()->Position(), spriteAtlasProp);
}

engine::Routine PropBox::DestroySelf(float dt) {
    // Even a wait of 0 takes one frame, so TriggerEnd does not run inside the call that opened the
    // box.
    if (dt > 0)
        co_await engine::Seconds(dt);
    else
        co_await engine::NextFrame();
    TriggerEnd();
}

void PropBox::TriggerEnd() {
    engine::Node* node = GetNode();
    // Must come before the scale is reset, or a shrink still running would write over it.
    engine::tween::Kill(engine::TweenId(node));
    // The pool hands the box out again as it is now: whole, and falling with the pile.
    node->SetLocalScale(glm::vec3(1.f));
    PropItem::TriggerEnd();
}

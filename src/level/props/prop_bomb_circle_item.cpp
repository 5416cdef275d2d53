/*
 * Throws a bomb picture across the UI and sets off the real blast on the board when it arrives.
 * TriggerBegin_Effects lights the button and calls Trigger_InGame, which picks a world point,
 * converts it to screen pixels for the flight and queues the effects and TriggerIn on a tween
 * sequence. TriggerEnd puts the button's glow out again. Wake and OnDestroy keep the shared record
 * of the button's node up to date.
 */
#include "level/props/prop_bomb_circle_item.h"

#include <glm/geometric.hpp>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "level/action_bomb.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "ui_kit/tweens/bhv_color_all_in_one.h"
#include "utils/pool_support.h"

void PropBombCircleItem::Describe(engine::TypeInfo<PropBombCircleItem>& type) {
    type.Base<BombItem>()
        .Field("particleTrigger", &PropBombCircleItem::particleTrigger)
        .Field("goPropBombImg", &PropBombCircleItem::goPropBombImg);
}

void PropBombCircleItem::Wake() { RegisterPropButton(NodeRecordCtrl::I().goPropBomb, GetNode()); }
void PropBombCircleItem::OnDestroy() { UnregisterPropButton(NodeRecordCtrl::I().goPropBomb, GetNode()); }

void PropBombCircleItem::Trigger_ButtonState(bool isEnable) {
    // Comes before the early return below, so the particles are switched even when the picture has
    // no blink component.
    ShowTriggerParticles(particleTrigger, isEnable);
    engine::Node* picture = goPropBombImg.Get();
    auto* blink = picture ? picture->GetComponent<KluvBehaviour::BhvColorAllInOne>() : nullptr;
    if (!blink) return;
    blink->isEnable = isEnable;
    if (!isEnable) blink->Reset();
}

void PropBombCircleItem::TriggerBegin_Effects() {
    Trigger_ButtonState(true);
    Trigger_InGame();
}

void PropBombCircleItem::TriggerEnd() {
    BombItem::TriggerEnd();
    Trigger_ButtonState(false);
}

glm::vec3 PropBombCircleItem::PickAim() {
    if (engine::Node* fruit = FruitItemCtrl::I().GetRandomFruitItemLife()) {
        glm::vec3 aim = fruit->Position();
        // A fruit at height 2.5 is aimed at as if it lay at 0, while one at -3 keeps its height.
        if (aim.y > 0) aim.y = 0;
        return aim;
    }
    // The board lies at z 0; the camera itself stands in front of it.
    glm::vec3 aim{0.f};
    if (engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get()) aim = camera->GetNode()->Position();
    aim.z = 0;
    return aim;
}

float PropBombCircleItem::ActionBomb(engine::Node* trsBomb, glm::vec3 aim) {
    return BombThrow::ActionBomb(trsBomb, aim, kThrowSpeed);
}

void PropBombCircleItem::Trigger_InGame() {
    const glm::vec3 worldAim = PickAim();
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    engine::Node* bomb =
        EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::PropItemBombCircle) : nullptr;
    // The same target is kept in two spaces: `uiAim` in pixels steers the picture, `worldAim`
    // places the particles and the blast.
    glm::vec3 uiAim{0.f};
    if (engine::SceneCamera* camera = nodes.mainCam.Get())
        uiAim = glm::vec3(camera->WorldToScreen(worldAim), 0.f);
    if (bomb) {
        engine::Node* parent = nodes.uiCupRoot.Get() ? nodes.uiCupRoot.Get() : nodes.UIFxRoot.Get();
        bomb->SetParent(parent);
        bomb->SetActive(true);
    }
    // Asked for with or without a bomb node, as the returned seconds time everything below.
    const float t = ActionBomb(bomb, uiAim);

    // The blast comes later, when this component may be gone; the callback goes through the
    // reference and does nothing if it is empty.
    engine::Ref<PropBombCircleItem> self(this);
    engine::Sequence sequence = engine::tween::NewSequence();
    // The particles, sound and shake start a tenth of a second ahead of the blast. For a flight of
    // 0.8 seconds they come at 0.7 and TriggerIn at 0.8.
    sequence.AppendInterval(t - 0.1f)
        .AppendCallback([worldAim] {
            NodeRecordCtrl& nodes = NodeRecordCtrl::I();
            GameCtrl::I().PlayParticleByBhv(E_EasyPollType::Particle_BombCircle, nodes.fruitContainer.Get(),
                                            worldAim, 1.f);
            App::AudioManager().Play(E_AudioType::PropBombCircleBomb, 1);
            if (engine::Node* theme = nodes.themeRoot.Get()) {
                engine::ShakeOptions options;
                options.vibrato = 10;
                options.randomness = 90;
                options.fadeOut = true;
                engine::tween::ShakePosition(theme, 0.5f, glm::vec3(0.2f), options)
                    .SetEase(engine::Ease::InOutQuad);
            }
        })
        .AppendInterval(0.1f)
        .AppendCallback([self, worldAim] {
            if (PropBombCircleItem* item = self.Get()) item->TriggerIn(worldAim, 0.3f);
        });
    // Tied to the button's node, so killing that node's tweens also cancels a blast still to come.
    sequence.SetId(engine::TweenId(GetNode()));
}

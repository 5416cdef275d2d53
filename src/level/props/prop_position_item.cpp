/*
 * Runs the sort of the pile as one coroutine. A use lights the button, plays a burst below the
 * fruit container and starts the routine, which waits for its regroup turn, holds the freeze,
 * applies the moves and sleeps until the longest is over. TriggerEnd then puts the glow out.
 */
#include "level/props/prop_position_item.h"

#include "app/e_easy_poll_type.h"
#include "app/effect_ctrl.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/props/physics_freeze.h"
#include "level/props/regroup.h"

void PropPositionItem::Describe(engine::TypeInfo<PropPositionItem>& type) {
    type.Base<PropItem>().Field("particleTrigger", &PropPositionItem::particleTrigger);
}

void PropPositionItem::Wake() { RegisterPropButton(NodeRecordCtrl::I().goPropPosition, GetNode()); }
void PropPositionItem::OnDestroy() { UnregisterPropButton(NodeRecordCtrl::I().goPropPosition, GetNode()); }

void PropPositionItem::TriggerBegin_Effects() {
    Trigger_ButtonState(true);
    Trigger_InGame();
}

void PropPositionItem::TriggerEnd() {
    PropItem::TriggerEnd();
    Trigger_ButtonState(false);
}

void PropPositionItem::Trigger_InGame() {
    engine::Node* container = NodeRecordCtrl::I().fruitContainer.Get();
    glm::vec3 centre = container ? container->Position() : glm::vec3(0.f);
    centre.y -= kEffectDrop;
    // The burst goes back to its pool once it has played.
    EffectCtrl::I().PlayAndAutoRecycle(container, E_EasyPollType::Particle_Position, centre);
    TriggerIn(centre, 0.5f);
}

void PropPositionItem::TriggerIn(glm::vec3 /*posCenter*/, float /*deltaTime*/) {
    StartRoutine(PositionRoutine());
}

engine::Routine PropPositionItem::PositionRoutine() {
    // Both are let go with this frame, also when the button goes away mid-sort.
    RegroupTurn turn;
    // Declared after the turn, so a routine destroyed early drops the freeze first and the turn
    // second, the same order as at the normal end.
    PhysicsFreeze freeze;
    const uint64_t level = GameCtrl::I().LevelSerial();
    turn.Join();
    if (!turn.Ready()) co_await engine::Until([&turn] { return turn.Ready(); });
    // The level may change during the wait for the turn. The sort is then skipped, but the turn is
    // still left and the button still ended.
    if (level == GameCtrl::I().LevelSerial()) {
        freeze.Hold();
        co_await engine::NextPhysicsStep();
        const Regroup::MoveSpeed speed{kMinMove, kMaxMove};
        const glm::vec3 middle = Regroup::ViewCentre();
        const auto there = [middle](glm::vec3, glm::vec3 to) { return std::vector<glm::vec3>{middle, to}; };
        float longest = Regroup::ApplyPlan(FruitItemCtrl::I().GetAllFruitPosBySort(), there, speed);
        // One wait covers both sets of moves, so the larger result counts: 0.5 and 0.6 give 0.6
        // seconds.
        longest = std::max(longest, Regroup::RoundTrips(there, speed, false));
        co_await engine::Seconds(longest);
        freeze.Release();
    }
    turn.Leave();
    TriggerEnd();
}

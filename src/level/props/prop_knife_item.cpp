/*
 * Ties the knife's button to the cut: a use turns the running state on, borrows a blade from the
 * pool and leaves the rest to its Act, whose callback leads to TriggerEnd and turns the state off.
 */
#include "level/props/prop_knife_item.h"

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "level/props/prop_knife_act.h"

void PropKnifeItem::Describe(engine::TypeInfo<PropKnifeItem>& type) {
    type.Base<PropItem>().Field("particleTrigger", &PropKnifeItem::particleTrigger);
}

void PropKnifeItem::Wake() { RegisterPropButton(NodeRecordCtrl::I().goPropKnife, GetNode()); }
void PropKnifeItem::OnDestroy() { UnregisterPropButton(NodeRecordCtrl::I().goPropKnife, GetNode()); }

void PropKnifeItem::TriggerBegin_Effects() {
    // Must come before Trigger_InGame, which calls TriggerEnd at once when there is no blade; the
    // other way round, the button would stay in its running state.
    Trigger_ButtonState(true);
    Trigger_InGame();
}

void PropKnifeItem::TriggerEnd() {
    PropItem::TriggerEnd();
    Trigger_ButtonState(false);
}

void PropKnifeItem::Trigger_InGame() {
    engine::Node* node =
        EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::PropKnifeActItem) : nullptr;
    PropKnifeAct* act = node ? node->GetComponent<PropKnifeAct>() : nullptr;
    if (!act) {
        // Nothing to cut with: the button must not stay in its running state.
        if (node && EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::PropKnifeActItem, node);
        TriggerEnd();
        return;
    }
    node->SetParent(NodeRecordCtrl::I().fruitContainer.Get());
    node->SetActive(true);
    // The button may be destroyed while the blade is still flying, so the callback looks it up
    // again instead of keeping a bare pointer.
    engine::Ref<PropKnifeItem> self(this);
    act->Act([self] {
        if (PropKnifeItem* item = self.Get()) item->TriggerEnd();
    });
}

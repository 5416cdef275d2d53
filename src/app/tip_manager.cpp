/*
 * Borrows a toast node from the pool, hangs it under the tip root and gives it the text; a node
 * without a MsgTip goes straight back, as nothing on it would show the text.
 */
#include "app/tip_manager.h"

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "ui_kit/tips/toast_tips.h"

void TipManager::ShowMsg(const std::string& text) {
    EasyPoolMgr* pools = EasyPoolMgr::I;
    // Both are checked before a toast is taken, so none leaves the pool without a parent.
    engine::Node* root = NodeRecordCtrl::I().TipRoot.Get();
    if (!pools || !root) {
        engine::Log::Warn("TipManager: no tip pool or tip root in this scene for \"{}\"", text);
        return;
    }
    engine::Node* node = pools->GetTarget(E_EasyPollType::UIMsgTip);
    if (!node) return;
    node->SetParent(root, false);
    if (auto* tip = node->GetComponent<MsgTip>())
        tip->Msg(text);
    else
        pools->PutTarget(E_EasyPollType::UIMsgTip, node);
}

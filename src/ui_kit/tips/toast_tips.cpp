#include "ui_kit/tips/toast_tips.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "ui_kit/tips/named_pools.h"
#include "utils/pool_support.h"

namespace tween = engine::tween;
using engine::Node;

namespace {

/// Alpha 1 now, then after 1.5 s a fade to 0 over 0.5 s, with the toast's node as id.
void StartFade(Node* node) {
    auto* group = node->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(1);
    engine::Sequence fade = tween::NewSequence();
    fade.AppendInterval(1.5f).Append(tween::Fade(group, 0, 0.5f));
    fade.SetId(node);
}

/// Runs `giveBack` at the end of the motion, unless the node has changed hands since.
template <class GiveBack>
void EndMotion(engine::Sequence& motion, Node* node, GiveBack giveBack) {
    KluvUtils::PoolTicket ticket(node);
    motion.AppendCallback([ticket, giveBack] {
        Node* still = ticket.Get();
        if (!still) return;
        tween::Kill(still);  // the fade outlives the motion by 0.1 s: it must not reach the next take
        giveBack(still);
    });
    motion.SetId(node);
}

void FitWidth(Node* node) {
    if (!node) return;
    if (auto* fitter = node->GetComponent<engine::ContentSizeFitter>()) fitter->SetLayout(0);
}

}  // namespace

void MsgTip::Describe(engine::TypeInfo<MsgTip>& type) {
    type.Field("txtInfo", &MsgTip::txtInfo).Method("Msg", &MsgTip::Msg);
}

void MsgTip::Msg(std::string text) {
    Node* node = GetNode();
    node->SetLocalScale({1, 1, 1});
    if (txtInfo) {
        txtInfo->SetText(std::move(text));
        // The tip's width follows its text at once, not at the next layout pass.
        FitWidth(txtInfo->GetNode());
        FitWidth(txtInfo->GetNode()->Parent());
    }
    node->SetLocalPosition({0, 0, 0});
    engine::Sequence motion = tween::NewSequence();
    motion.AppendInterval(0.5f).Append(tween::LocalMoveY(node, 200, 0.7f)).AppendInterval(0.7f);
    EndMotion(motion, node, [](Node* tip) { KluvUI::ReturnToNamedPool(kPoolName, tip); });
    StartFade(node);
}

void UITipsFly::Describe(engine::TypeInfo<UITipsFly>& type) {
    type.Field("posOffset", &UITipsFly::posOffset).Method("Fly", &UITipsFly::Fly);
}

void UITipsFly::Fly(std::string poolName) {
    Node* node = GetNode();
    node->SetActive(true);
    node->SetLocalScale({1, 1, 1});
    const glm::vec3 start = node->LocalPosition();
    engine::Sequence motion = tween::NewSequence();
    motion.AppendInterval(0.5f).Append(tween::MoveLocal(node, start + posOffset, 0.7f)).AppendInterval(0.7f);
    EndMotion(motion, node, [poolName](Node* toast) {
        toast->SetActive(false);
        KluvUI::ReturnToNamedPool(poolName, toast);
    });
    StartFade(node);
}

/*
 * Shows a one-off message bubble that sizes itself to the text, rises, fades and then destroys its
 * own node. Msg starts two sequences side by side under the node's id, so the one Kill in
 * OnDestroy ends both.
 */
#include "rewards/uisdk_rb_msg_tip.h"

#include "engine/text/utf8.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"

namespace tween = engine::tween;

// Utf8Decode moves `pos` forward itself. A code point above 0xFFFF counts as two units, so a
// letter and an emoji make 3.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) units += engine::Utf8Decode(text, pos) > 0xFFFF ? 2 : 1;
    return units;
}

void UISDKRBMsgTip::Describe(engine::TypeInfo<UISDKRBMsgTip>& type) {
    type.Field("txtInfo", &UISDKRBMsgTip::txtInfo).Method("Msg", &UISDKRBMsgTip::Msg);
}

void UISDKRBMsgTip::OnDestroy() { tween::Kill(GetNode()); }

void UISDKRBMsgTip::Msg(std::string msg) {
    engine::Node* node = GetNode();
    node->SetActive(true);
    node->SetLocalScale({1, 1, 1});

    if (engine::TextLabel* label = txtInfo.Get()) {
        engine::Node* labelNode = label->GetNode();
        auto* fitter = labelNode->GetComponent<engine::ContentSizeFitter>();
        // An estimate that takes each unit as wide as the font size: 10 units at size 30 count as
        // 300.
        const bool tooWide = static_cast<float>(Utf16Length(msg)) * label->FontSize() > kMaxWidth;
        if (tooWide) {
            // Held at one line's box: the label's best fit shrinks the text instead of cutting it.
            if (fitter) fitter->SetHorizontalFit(engine::FitMode::Unconstrained);
            labelNode->EnsureRect().SetSizeDelta({kMaxWidth, kMaxHeight});
        } else if (fitter) {
            fitter->SetHorizontalFit(engine::FitMode::PreferredSize);
        }
        label->SetText(std::move(msg));
        // The bubble takes its width now, not at the next layout pass, so it never shows a frame
        // at the template's size.
        if (fitter) fitter->SetLayout(0);
        if (auto* bubble = node->GetComponent<engine::ContentSizeFitter>()) bubble->SetLayout(0);
    }
    node->SetLocalPosition({0, 0, 0});

    engine::Sequence motion = tween::NewSequence();
    // The motion lasts 1.9 s and the fade 2 s, so the node is destroyed after the motion has
    // ended.
    motion.AppendInterval(0.5f).Append(tween::LocalMoveY(node, 200, 0.7f)).AppendInterval(0.7f);
    motion.SetId(node);

    engine::Sequence fade = tween::NewSequence();
    if (auto* group = node->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1);
        fade.AppendInterval(1.5f).Append(tween::Fade(group, 0, 0.5f));
    } else {
        // Keeps the same 2 s life when there is no group to fade.
        fade.AppendInterval(2.f);
    }
    engine::Ref<engine::Node> self = node;
    fade.AppendCallback([self] {
        if (engine::Node* toast = self.Get()) engine::Destroy(toast);
    });
    fade.SetId(node);
}

/*
 * Plays the gain text as one tween sequence: wait, rise, linger, hide. Wake records the resting
 * place once, and each Fly returns there first, so repeated gains do not climb higher and higher.
 */
#include "rewards/uisdk_fly_tip_root.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"

void UISDKFlyTipRoot::Describe(engine::TypeInfo<UISDKFlyTipRoot>& type) {
    type.Field("txtInfo", &UISDKFlyTipRoot::txtInfo)
        .Field("isLocalMove", &UISDKFlyTipRoot::isLocalMove)
        .Method("Fly", &UISDKFlyTipRoot::Fly);
}

void UISDKFlyTipRoot::Wake() { posInit = GetNode()->LocalPosition(); }

void UISDKFlyTipRoot::Fly(int value) {
    engine::Node* node = GetNode();
    // Activation comes before posInit is read, because a node that was hidden from the start wakes
    // only here.
    node->SetActive(true);
    if (engine::TextLabel* label = txtInfo.Get())
        label->SetText(value > 0 ? fmt::format("+{}", value) : fmt::format("{}", value));
    // A gain during the last rise starts over from the resting place.
    engine::tween::Kill(engine::TweenId(this));
    node->SetLocalPosition(posInit);
    // Both targets count from the resting place: at a local y of 50 the text ends at 250. The
    // world branch reads the position after the reset for that reason.
    engine::Tween rise = isLocalMove ? engine::tween::LocalMoveY(node, posInit.y + kRise, kRiseTime)
                                     : engine::tween::MoveY(node, node->Position().y + kRise, kRiseTime);
    engine::Ref<engine::Node> target(node);
    engine::tween::NewSequence()
        .AppendInterval(kWait)
        .Append(rise)
        .AppendInterval(kLinger)
        .AppendCallback([target] {
            // The reference yields null if the node went away before the callback.
            if (engine::Node* tip = target.Get()) tip->SetActive(false);
        })
        .SetId(engine::TweenId(this))
        .SetTarget(node);
}

#include "rewards/node_extension.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

void NodeExtension::DelayShow(engine::Node* node, float delayTime) {
    if (!node) return;
    node->SetActive(false);
    auto* group = node->GetComponent<engine::CanvasGroup>();
    if (!group) group = node->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    // A tween on the node keeps counting while the node is hidden, which a routine would not.
    // A second call restarts the wait.
    const engine::TweenId id("DelayShow." + std::to_string(node->InstanceId()));
    engine::tween::Kill(id);
    engine::Ref<engine::Node> target(node);
    engine::Ref<engine::CanvasGroup> fade(group);
    engine::tween::NewSequence()
        .AppendInterval(delayTime)
        .AppendCallback([target, fade] {
            engine::Node* shown = target.Get();
            if (!shown) return;
            shown->SetActive(true);
            if (engine::CanvasGroup* alpha = fade.Get())
                engine::tween::Fade(alpha, 1.f, kFadeIn).SetTarget(shown);
        })
        .SetId(id)
        .SetTarget(node);
}

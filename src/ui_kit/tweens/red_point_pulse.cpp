/*
 * Restores full size, then runs one yoyo sequence tagged with the node.
 */
#include "ui_kit/tweens/red_point_pulse.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace KluvUI {

void PulseRedPoint(engine::UiImage* image) {
    if (!image) return;
    engine::Node* node = image->GetNode();
    engine::tween::Kill(engine::TweenId(node));
    node->SetLocalScale({1, 1, 1});
    engine::Sequence loop = engine::tween::NewSequence();
    loop.AppendInterval(0.5f);
    loop.Append(engine::tween::Scale(node, glm::vec3(0.7f, 0.7f, 1), 0.25f).SetEase(engine::Ease::InOutSine));
    // Yoyo plays each second pass backwards, so a cycle lasts 1.5 s, 1 s of it at full size.
    loop.SetLoops(-1, engine::LoopType::Yoyo).SetId(engine::TweenId(node));
}

}  // namespace KluvUI

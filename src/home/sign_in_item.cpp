/*
 * Gives a sign-in day cell its reward icon lookup and its blinking highlight. The highlight's loop
 * is tagged with the image it fades, and each call to ShowNowBg first stops the loop under that
 * tag, so repeated calls never stack.
 */
#include "home/sign_in_item.h"

#include "engine/tween/tweens.h"

void SignInItem::Describe(engine::TypeInfo<SignInItem>& type) {
    type.Field("dayText", &SignInItem::dayText)
        .Field("NowBg", &SignInItem::NowBg)
        .Field("Daybg", &SignInItem::Daybg)
        .Field("SignInEnd", &SignInItem::SignInEnd)
        .Field("canvasGroup", &SignInItem::canvasGroup)
        .Field("SignInRewardNode", &SignInItem::SignInRewardNode);
}

std::vector<SignInRewardItem*> SignInItem::SignInRewardItems() const {
    std::vector<SignInRewardItem*> items;
    if (!SignInRewardNode) return items;
    // Looks at direct children only and skips those without the component, so positions in the
    // result may differ from child positions.
    for (engine::Node* child : SignInRewardNode->Children())
        if (auto* item = child->GetComponent<SignInRewardItem>()) items.push_back(item);
    return items;
}

void SignInItem::ShowNowBg(bool show) {
    engine::UiImage* glow = NowBg.Get();
    if (!glow) return;
    engine::tween::KillTweensOf(glow);
    engine::tween::Kill(engine::TweenId(glow));
    glm::vec4 colour = glow->Color();
    // A loop stopped in mid-fade leaves the image partly transparent, so full opacity is restored
    // before it is shown or hidden.
    colour.a = 1;
    glow->SetColor(colour);
    glow->GetNode()->SetActive(show);
    if (!show) return;
    // One pass takes 0.1 + 0.75 + 0.1 = 0.95 seconds and the yoyo plays it backwards next, so a
    // full blink lasts 1.9 seconds.
    engine::tween::NewSequence()
        .AppendInterval(0.1f)
        .Append(engine::tween::Fade(NowBg, 0.f, 0.75f))
        .AppendInterval(0.1f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(engine::TweenId(glow))
        .SetTarget(glow);
}

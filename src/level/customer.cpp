/*
 * Drives a customer figure through named animator states and pops an emoji bubble above it.
 * ShowEnter and ShowExit start routines that wait before they change the state, so the calls
 * return at once; the entrance ends by calling ShowEmoji. Wake must have run first, since it
 * records the scale that emojis are given and hides the bubble. Missing references are skipped, so
 * a figure without a bubble or animator still works.
 */
#include "level/customer.h"

#include <string>

#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "ui_kit/tips/bhv_particle.h"

void Customer::Describe(engine::TypeInfo<Customer>& type) {
    type.Field("spriteAtlas", &Customer::spriteAtlas)
        .Field("expressionArr", &Customer::expressionArr)
        .Field("emoj_bar", &Customer::emoj_bar)
        .Field("skin", &Customer::skin)
        .Field("startSize", &Customer::startSize)
        .Field("animator", &Customer::animator)
        .Field("orderIcon", &Customer::orderIcon)
        .Method("ShowEmoji", &Customer::ShowEmoji)
        .Method("OnCompleteAll", &Customer::OnCompleteAll);
}

void Customer::Wake() {
    if (!animator) animator = GetNode()->GetComponent<engine::Animator>();
    startSize = GetNode()->LocalScale();
    ClearBubble();
    if (auto* bubble = emoj_bar.Get()) bubble->GetNode()->SetActive(false);
    PlayState("hide");
}

void Customer::Init(int customId) {
    if (auto* figure = skin.Get())
        figure->SetSprite(spriteAtlas + "/" + kFigurePrefix + std::to_string(customId));
}

void Customer::SetOrderFruit(int typeId) {
    if (auto* icon = orderIcon.Get()) icon->SetIndex(typeId);
}

void Customer::ShowEnter(float delayTime) { StartRoutine(Enter(delayTime)); }

void Customer::ShowExit(float delayTime) { StartRoutine(Exit(delayTime)); }

// The figure stays hidden during the delay, and the bubble comes 2 s after the walk-in starts.
// With a delay of 0.75 the walk starts at 0.75 s and the bubble at 2.75 s.
engine::Routine Customer::Enter(float delayTime) {
    PlayState("hide");
    co_await engine::Seconds(delayTime);
    PlayState("enter");
    co_await engine::Seconds(2);
    ShowEmoji();
}

engine::Routine Customer::Exit(float delayTime) {
    co_await engine::Seconds(delayTime);
    PlayState("exit");
}

void Customer::ShowEmoji() {
    engine::SpriteRenderer* bubble = emoj_bar.Get();
    if (!bubble) return;
    engine::Node* node = bubble->GetNode();
    ClearBubble();
    node->SetActive(true);
    if (!expressionArr.empty()) {
        // The pick is used directly as an index, so it has to stay below the size; an empty list
        // is ruled out above.
        const int pick = engine::Engine::Current().Random().Range(0, static_cast<int>(expressionArr.size()));
        if (engine::Node* templ = expressionArr[static_cast<size_t>(pick)].Get()) {
            engine::Node* emoji = engine::Clone(templ, node);
            emoji->SetLocalPosition({0.32f, 0.55f, 0});
            emoji->SetLocalRotation(glm::quat(1, 0, 0, 0));
            emoji->SetLocalScale(startSize);
            emoji->SetActive(true);
            if (auto* particle = emoji->GetComponent<KluvBehaviour::BhvParticle>()) particle->Play("");
        }
    }
    // Ends the pop of an earlier call, so that two sequences do not scale the bubble at once. The
    // new one lasts 1 + 2.5 + 0.5 = 4 s and leaves the bubble active at scale 0.
    engine::tween::Kill(node);
    engine::Sequence pop = engine::tween::NewSequence();
    pop.Append(engine::tween::Scale(node, 1.5f, 1.f));
    pop.AppendInterval(2.5f);
    pop.Append(engine::tween::Scale(node, 0.f, 0.5f));
    pop.SetEase(engine::Ease::InSine).SetId(node);
}

void Customer::PlayState(std::string_view state) {
    if (auto* anim = animator.Get(); anim && anim->Controller()) anim->Play(state);
}

// Compares direct children only, so the order icon's node must sit right under the bubble to be
// kept.
void Customer::ClearBubble() {
    engine::SpriteRenderer* bubble = emoj_bar.Get();
    if (!bubble) return;
    engine::Node* keep = orderIcon ? orderIcon.Get()->GetNode() : nullptr;
    for (engine::Node* child : bubble->GetNode()->Children())
        if (child != keep) engine::DestroyImmediate(child);
}

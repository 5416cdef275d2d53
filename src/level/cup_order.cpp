/*
 * Runs one customer and one cup UI as a pair, from their entrance at the start of a level to their
 * exit on the win event. Init fills both with the order and staggers them by slot index; the cup
 * then reports back through two callbacks. The win listener lives from OnEnable to OnDisable, so a
 * disabled slot plays no exit. Either half may be absent, and the other still works.
 */
#include "level/cup_order.h"

#include <string>

#include "app/app.h"
#include "app/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "level/customer.h"
#include "level/ui_cup_item.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

void CupOrder::Describe(engine::TypeInfo<CupOrder>& type) {
    type.Field("customer", &CupOrder::customer)
        .Field("cupItem", &CupOrder::cupItem)
        .Field("foodFlyPoint", &CupOrder::foodFlyPoint)
        .Field("index", &CupOrder::index)
        .Method("OnGameWin", &CupOrder::OnGameWin);
}

namespace {

/// Scales and fades the cup UI to `to` after `delay`; earlier cup tweens of the slot end first so
/// that a level started during the last one's exit shows its cup.
void TweenCup(UICupItem* cup, float to, float delay) {
    engine::Node* node = cup->GetNode();
    // Scale and fade both carry the node as their id, so this one call ends the two of them.
    engine::tween::Kill(node);
    engine::tween::Scale(node, to, 0.5f).SetDelay(delay).SetId(node);
    if (auto* group = node->GetComponent<engine::CanvasGroup>())
        engine::tween::Fade(static_cast<engine::AlphaTarget*>(group), to, 0.5f).SetDelay(delay).SetId(node);
}

}  // namespace

void CupOrder::Init(const S_TaskInfo& taskInfo, int index_, int customId) {
    index = index_;
    UICupItem* cup = cupItem.Get();
    if (cup) {
        cup->Init(taskInfo);
        // A slot is filled again for later orders, so the callbacks are set just once. They hold a
        // Ref and test it, because the cup may call after this component is gone.
        if (!handlersAttached_) {
            handlersAttached_ = true;
            engine::Ref<CupOrder> self(this);
            cup->onTaskCollect = [self] {
                if (CupOrder* order = self.Get()) order->OnTaskCollect();
            };
            cup->onTaskComplete = [self] {
                if (CupOrder* order = self.Get()) order->OnTaskComplete();
            };
        }
    }
    // Slot 0 waits 0.75 s and slot 2 waits 0.25 s; the cup follows its customer half a second
    // later.
    const float delay = static_cast<float>(3 - index) * 0.25f;
    if (Customer* figure = customer.Get()) {
        figure->Init(customId);
        figure->SetOrderFruit(taskInfo.typeId);
        figure->ShowEnter(delay);
    }
    if (cup) {
        engine::Node* node = cup->GetNode();
        // Ends a running exit before the cup is zeroed, or that tween could write over the start
        // values.
        engine::tween::Kill(node);
        if (auto* group = node->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
        node->SetLocalScale(glm::vec3(0));
        TweenCup(cup, 1.f, delay + 0.5f);
    }
}

void CupOrder::OnGameWin() {
    if (Customer* figure = customer.Get()) figure->ShowExit(static_cast<float>(3 - index) * 0.5f);
    if (UICupItem* cup = cupItem.Get()) TweenCup(cup, 0.f, static_cast<float>(3 - index) * 0.25f + 0.5f);
}

void CupOrder::OnTaskComplete() {
    // The counter is shared by all slots: counting from 0, the sounds run match1, match2, match0
    // and around again.
    ++OrderCompleteIndex;
    App::AudioManager().Play("match" + std::to_string(OrderCompleteIndex % 3), 1.f, false);
    if (Customer* figure = customer.Get()) figure->OnCompleteAll();
}

void CupOrder::UpdateProgress(float progress) {
    if (UICupItem* cup = cupItem.Get())
        if (auto* bar = cup->progressBar.Get()) bar->SetProgress(progress);
}

void CupOrder::OnEnable() {
    KluvEvents::GlobalEvent::AddListener(KluvEvents::GlobalEvents::OnGameWin, this, &CupOrder::OnGameWin);
}

void CupOrder::OnDisable() {
    KluvEvents::GlobalEvent::RemoveListener(KluvEvents::GlobalEvents::OnGameWin, this, &CupOrder::OnGameWin);
}

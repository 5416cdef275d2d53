/*
 * Shows one order on a cup and follows it through the CupDirty event, with parts for both a canvas
 * and the world. Init binds the cup to a fruit type and draws the first state; later events go
 * through the same CupDirty method, which ignores other types. A world cup has no text of its own,
 * so a label is made on the overlay layer, stored in txtNum like a scene label, and moved over the
 * cup in LateUpdate. That label lives outside the cup's node tree, so the cup hides and destroys
 * it itself. UITaskItem is a plain entry that is filled once.
 */
#include "level/ui_cup_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/node_record_ctrl.h"
#include "engine/render/scene_camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event.h"
#include "level/theme_ctrl.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

void UICupItem::Describe(engine::TypeInfo<UICupItem>& type) {
    type.Field("txtNum", &UICupItem::txtNum)
        .Field("uIAtlasFrame", &UICupItem::uIAtlasFrame)
        .Field("goNewTag", &UICupItem::goNewTag)
        .Field("progressBar", &UICupItem::progressBar)
        .Field("progressRoot", &UICupItem::progressRoot)
        .Field("completeRoot", &UICupItem::completeRoot)
        .Field("typeId", &UICupItem::typeId)
        .Field("fruitOriginPos", &UICupItem::fruitOriginPos)
        .Field("fruitOriginScale", &UICupItem::fruitOriginScale)
        .Field("completeParticles", &UICupItem::completeParticles)
        .Field("hasComplete", &UICupItem::hasComplete)
        .Field("worldIcon", &UICupItem::worldIcon)
        .Field("worldBar", &UICupItem::worldBar)
        .Field("worldBarWidth", &UICupItem::worldBarWidth)
        .Field("worldCountAnchor", &UICupItem::worldCountAnchor)
        .Field("countFontSize", &UICupItem::countFontSize)
        .Method("CompleteTaskEffect", &UICupItem::CompleteTaskEffect);
}

void UICupItem::Init(const S_TaskInfo& taskInfo) {
    hasComplete = false;
    // Must be set before CupDirty below, which drops any order whose type differs from this one.
    typeId = taskInfo.typeId;
    // Comes before CupDirty so that a newly made label gets its first text there.
    EnsureOverlayCount();
    if (auto* icon = uIAtlasFrame.Get()) icon->SetIndex(typeId);
    if (auto* icon = worldIcon.Get()) icon->SetIndex(typeId);
    CupDirty(taskInfo);
    // Overrides what CupDirty just set: icon, count and progress root start hidden until
    // ActiveFruitItem(true). completeRoot is left as CupDirty put it.
    ActiveFruitItem(false);
    if (auto* icon = uIAtlasFrame.Get()) {
        fruitOriginPos = icon->GetNode()->Position();
        fruitOriginScale = icon->GetNode()->LocalScale();
    } else if (auto* sprite = worldIcon.Get()) {
        fruitOriginPos = sprite->GetNode()->Position();
        fruitOriginScale = sprite->GetNode()->LocalScale();
    }
    if (engine::Node* tag = goNewTag.Get()) tag->SetActive(ThemeCtrl::I().IsShowNewTag(typeId));
}

void UICupItem::CupDirty(S_TaskInfo taskInfo) {
    if (taskInfo.typeId != typeId) return;
    if (auto* text = txtNum.Get()) text->SetText(fmt::format("{0}/{1}", taskInfo.ownNum, taskInfo.needNum));
    if (auto* bar = progressBar.Get()) bar->SetProgress(taskInfo.GetProgress());
    ShowWorldBar(taskInfo.GetProgress());
    if (engine::Node* done = completeRoot.Get()) done->SetActive(taskInfo.isComplete);
    if (engine::Node* open = progressRoot.Get()) open->SetActive(!taskInfo.isComplete);
    // Fires on each matching update, the one made by Init included, whether or not the count grew.
    if (onTaskCollect) onTaskCollect();
    if (taskInfo.isComplete && !hasComplete) {
        // Set before the callback, so an update raised from inside it can't complete the order a
        // second time. Init clears the flag, which makes completion fire once per Init.
        hasComplete = true;
        if (onTaskComplete) onTaskComplete();
        CompleteTaskEffect();
    }
}

void UICupItem::ActiveFruitItem(bool isActive) {
    if (auto* icon = uIAtlasFrame.Get()) icon->GetNode()->SetActive(isActive);
    if (auto* text = txtNum.Get()) text->GetNode()->SetActive(isActive);
    if (auto* sprite = worldIcon.Get()) sprite->GetNode()->SetActive(isActive);
    engine::Node* open = progressRoot.Get();
    if (!open) return;
    open->SetActive(isActive);
    // Only showing punches the scale; hiding is immediate.
    if (isActive) engine::tween::PunchScale(open, glm::vec3(0.1f), 0.5f, 10, 1).SetId(open);
}

void UICupItem::ShowWorldBar(float progress) {
    engine::SpriteRenderer* bar = worldBar.Get();
    if (!bar) return;
    // A sliced sprite narrower than its two end caps draws badly: an empty bar is hidden and a
    // started one is never thinner than a fifth of the full width.
    const float share = std::isfinite(progress) ? std::clamp(progress, 0.f, 1.f) : 0.f;
    const float width = worldBarWidth * share;
    bar->SetEnabled(width > 0.f);
    const float height = bar->Size().y;
    const float shown = share > 0.f ? std::max(width, 0.2f * worldBarWidth) : 0.f;
    bar->SetSize({shown, height});
    glm::vec3 position = bar->GetNode()->LocalPosition();
    // Keeps the left edge at -worldBarWidth / 2 for a bar drawn from its centre. At full width 1.5
    // and progress 0.5 the bar is 0.75 wide and sits at -0.375, spanning -0.75 to 0. At progress
    // 0.1 the width is raised from 0.15 to 0.3 and x becomes -0.6.
    position.x = (shown - worldBarWidth) / 2;
    bar->GetNode()->SetLocalPosition(position);
}

void UICupItem::EnsureOverlayCount() {
    // A second Init finds txtNum filled and keeps the label. If the layer was missing the first
    // time, a later Init tries again.
    if (txtNum || !worldCountAnchor) return;
    engine::Node* layer = NodeRecordCtrl::I().fruitFlyRoot.Get();
    if (!layer) return;
    engine::Node* node = engine::Node::Create("cupCount", layer);
    engine::RectTransform& rect = node->EnsureRect();
    rect.SetSizeDelta({200, 60});
    auto* label = node->AddComponent<engine::TextLabel>();
    label->SetFontSize(countFontSize);
    label->SetBold(true);
    label->SetAlignment(engine::Alignment::MiddleCenter);
    label->SetColor(glm::vec4(1));
    label->SetOutlineColor(glm::vec4(0x5A / 255.f, 0x2E / 255.f, 0x1B / 255.f, 1));
    label->SetOutlineWidth(3);
    // The label lies over the playfield and must not take taps.
    label->SetRaycastTarget(false);
    // Set only for a label made here, so OnDestroy never removes a text that came with the scene.
    overlayCount_ = node;
    txtNum = label;
}

void UICupItem::LateUpdate() {
    engine::Node* count = overlayCount_.Get();
    if (!count) return;
    engine::Node* anchor = worldCountAnchor.Get();
    engine::Node* open = progressRoot.Get();
    // The count shows only with the progress root, and only while ActiveFruitItem has its node
    // active.
    const bool shown = anchor && (!open || open->ActiveInHierarchy()) && count->ActiveSelf();
    engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get();
    engine::Node* layer = count->Parent();
    if (!shown || !camera || !layer) {
        // The label is switched off rather than its node. The node's active flag holds the choice
        // of ActiveFruitItem, and clearing it here would keep `shown` false on later frames.
        if (auto* label = count->GetComponent<engine::TextLabel>()) label->SetEnabled(false);
        return;
    }
    if (auto* label = count->GetComponent<engine::TextLabel>()) label->SetEnabled(true);
    const glm::vec2 screen = camera->WorldToScreen(anchor->Position());
    // The anchor goes from world to screen to the layer's local space, because the label's parent
    // is the overlay layer and not the cup.
    count->SetLocalPosition(glm::vec3(engine::ScreenToLocal(layer, screen), 0));
    count->SetLocalScale(GetNode()->LocalScale());
}

void UICupItem::OnDestroy() {
    if (engine::Node* count = overlayCount_.Get()) engine::Destroy(count);
}

void UICupItem::CompleteTaskEffect() {
    if (auto* particles = completeParticles.Get()) particles->Play();
}

// Orders that change while the cup is disabled are missed; it shows them at the next matching
// event or Init.
void UICupItem::OnEnable() {
    KluvEvents::GlobalEvent::AddListener(KluvEvents::GlobalEvents::CupDirty, this, &UICupItem::CupDirty);
}

void UICupItem::OnDisable() {
    // Disabling the cup doesn't reach a label under another parent, and LateUpdate no longer runs
    // to hide it.
    if (engine::Node* count = overlayCount_.Get())
        if (auto* label = count->GetComponent<engine::TextLabel>()) label->SetEnabled(false);
    KluvEvents::GlobalEvent::RemoveListener(KluvEvents::GlobalEvents::CupDirty, this, &UICupItem::CupDirty);
}

void UITaskItem::Describe(engine::TypeInfo<UITaskItem>& type) {
    type.Field("uIAtlasFrame", &UITaskItem::uIAtlasFrame)
        .Field("txtFruitNum", &UITaskItem::txtFruitNum)
        .Field("goNewTag", &UITaskItem::goNewTag);
}

// Shows the amount needed, such as "x5", and does not follow later progress.
void UITaskItem::Init(const S_TaskInfo& taskInfo) {
    if (auto* icon = uIAtlasFrame.Get()) {
        icon->SetIndex(taskInfo.typeId);
        icon->GetNode()->SetActive(true);
    }
    if (auto* text = txtFruitNum.Get()) text->SetText(fmt::format("x{0}", taskInfo.needNum));
}

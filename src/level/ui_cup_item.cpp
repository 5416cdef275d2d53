#include "level/ui_cup_item.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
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
        .Method("CompleteTaskEffect", &UICupItem::CompleteTaskEffect);
}

void UICupItem::Init(const S_TaskInfo& taskInfo) {
    hasComplete = false;
    typeId = taskInfo.typeId;
    if (auto* icon = uIAtlasFrame.Get()) icon->SetIndex(typeId);
    CupDirty(taskInfo);
    ActiveFruitItem(false);
    if (auto* icon = uIAtlasFrame.Get()) {
        fruitOriginPos = icon->GetNode()->Position();
        fruitOriginScale = icon->GetNode()->LocalScale();
    }
    if (engine::Node* tag = goNewTag.Get()) tag->SetActive(ThemeCtrl::I().IsShowNewTag(typeId));
}

void UICupItem::CupDirty(S_TaskInfo taskInfo) {
    if (taskInfo.typeId != typeId) return;
    if (auto* text = txtNum.Get()) text->SetText(fmt::format("{0}/{1}", taskInfo.ownNum, taskInfo.needNum));
    if (auto* bar = progressBar.Get()) bar->SetProgress(taskInfo.GetProgress());
    if (engine::Node* done = completeRoot.Get()) done->SetActive(taskInfo.isComplete);
    if (engine::Node* open = progressRoot.Get()) open->SetActive(!taskInfo.isComplete);
    if (onTaskCollect) onTaskCollect();
    if (taskInfo.isComplete && !hasComplete) {
        hasComplete = true;
        if (onTaskComplete) onTaskComplete();
        CompleteTaskEffect();
    }
}

void UICupItem::ActiveFruitItem(bool isActive) {
    if (auto* icon = uIAtlasFrame.Get()) icon->GetNode()->SetActive(isActive);
    if (auto* text = txtNum.Get()) text->GetNode()->SetActive(isActive);
    engine::Node* open = progressRoot.Get();
    if (!open) return;
    open->SetActive(isActive);
    if (isActive) engine::tween::PunchScale(open, glm::vec3(0.1f), 0.5f, 10, 1).SetId(open);
}

void UICupItem::CompleteTaskEffect() {
    if (auto* particles = completeParticles.Get()) particles->Play();
}

void UICupItem::OnEnable() {
    KluvEvents::GlobalEvent::AddListener(KluvEvents::GlobalEvents::CupDirty, this, &UICupItem::CupDirty);
}

void UICupItem::OnDisable() {
    KluvEvents::GlobalEvent::RemoveListener(KluvEvents::GlobalEvents::CupDirty, this, &UICupItem::CupDirty);
}

void UITaskItem::Describe(engine::TypeInfo<UITaskItem>& type) {
    type.Field("uIAtlasFrame", &UITaskItem::uIAtlasFrame)
        .Field("txtFruitNum", &UITaskItem::txtFruitNum)
        .Field("goNewTag", &UITaskItem::goNewTag);
}

void UITaskItem::Init(const S_TaskInfo& taskInfo) {
    if (auto* icon = uIAtlasFrame.Get()) {
        icon->SetIndex(taskInfo.typeId);
        icon->GetNode()->SetActive(true);
    }
    if (auto* text = txtFruitNum.Get()) text->SetText(fmt::format("x{0}", taskInfo.needNum));
}

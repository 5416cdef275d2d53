/*
 * Keeps the coin counter in step with the balance in DataManager. A global event triggers
 * RefreshCoinsNum while the node is enabled, and Start calls it once as well. It compares the new
 * balance with the last one shown, pulses the icon on a rise and rewrites the text. FlyTip is
 * separate: it floats an amount and leaves the balance alone.
 */
#include "home/coins_info_root.h"

#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/node_record_ctrl.h"
#include "engine/tween/tweens.h"
#include "home/level_play_links.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void CoinsInfoRoot::Describe(engine::TypeInfo<CoinsInfoRoot>& type) {
    type.Field("trsCoinsRoot", &CoinsInfoRoot::trsCoinsRoot)
        .Field("txtCoins", &CoinsInfoRoot::txtCoins)
        .Field("goFlyTipRoot", &CoinsInfoRoot::goFlyTipRoot)
        .Field("txtFlyInfo", &CoinsInfoRoot::txtFlyInfo)
        .Field("coinsSprite", &CoinsInfoRoot::coinsSprite)
        .Field("setPos", &CoinsInfoRoot::setPos)
        .Method("OnBtnClick", &CoinsInfoRoot::OnBtnClick)
        .Method("RefreshCoinsNum", &CoinsInfoRoot::RefreshCoinsNum);
}

void CoinsInfoRoot::Wake() {
    KluvUtils::TranformExtend::AddBtnListener(GetNode());
    // Remembers the tip's resting place, since FlyTip moves the node and has to start from the
    // same spot next time.
    if (goFlyTipRoot) posFlyInit = goFlyTipRoot->LocalPosition();
}

void CoinsInfoRoot::Start() {
    // Just a counter with setPos on publishes its coin node, so with several counters the flag
    // decides whose node is recorded.
    if (setPos) NodeRecordCtrl::I().trsCoinsRoot = trsCoinsRoot;
    RefreshCoinsNum();
}

void CoinsInfoRoot::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::RefreshCoinsNum, this, &CoinsInfoRoot::RefreshCoinsNum);
}
void CoinsInfoRoot::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::RefreshCoinsNum, this, &CoinsInfoRoot::RefreshCoinsNum);
}

void CoinsInfoRoot::OnBtnClick(engine::Button*) { AudioManager::I().Play(E_AudioType::Click, 1); }

// Going from 100 to 150 pulses the icon; going from 150 to 120 just changes the text. CoinsNum
// must be updated after the comparison, or no rise would ever be seen.
void CoinsInfoRoot::RefreshCoinsNum() {
    const int balance = DataManager::I().coinsNum();
    // The first refresh shows what is already there; only a later rise is a gain.
    if (balance != CoinsNum && balance > CoinsNum && !isFirst) TweenCoinsTrans();
    isFirst = false;
    CoinsNum = balance;
    if (txtCoins) txtCoins->SetText(FormatAmount(balance));
}

// Pulses without touching the number or the stored balance; zero and negative amounts do nothing.
void CoinsInfoRoot::EffectGainCoins(int dirtyValue) {
    if (dirtyValue > 0) TweenCoinsTrans();
}

void CoinsInfoRoot::TweenCoinsTrans() {
    engine::Node* icon = coinsSprite.Get();
    if (!icon) return;
    // A pulse cut short may leave the icon enlarged, so the old one is stopped by its id and the
    // scale put back to 1 before the new one starts.
    engine::tween::Kill(engine::TweenId(icon));
    icon->SetLocalScale(glm::vec3(1));
    engine::tween::NewSequence()
        .Append(engine::tween::Scale(icon, glm::vec3(1.25f, 1.25f, 1), 0.1f).SetEase(engine::Ease::InOutSine))
        .Append(engine::tween::Scale(icon, glm::vec3(1), 0.01f))
        .SetId(engine::TweenId(icon));
}

void CoinsInfoRoot::FlyTip(int value) {
    engine::Node* tip = goFlyTipRoot.Get();
    if (!tip) return;
    tip->SetActive(true);
    if (txtFlyInfo) txtFlyInfo->SetText(std::to_string(value));
    tip->SetLocalPosition(posFlyInit);
    // The end height is measured from this node, not from where the tip starts.
    const float top = GetNode()->Position().y + 40;
    // The callback runs about 1.05 seconds later, so it holds a Ref and checks it, not the raw
    // pointer.
    engine::Ref<engine::Node> ref = tip;
    engine::tween::NewSequence()
        .AppendInterval(0.15f)
        .Append(engine::tween::MoveY(tip, top, 0.7f))
        .AppendInterval(0.2f)
        .AppendCallback([ref] {
            if (engine::Node* node = ref.Get()) node->SetActive(false);
        });
}

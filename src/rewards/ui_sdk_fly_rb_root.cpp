/*
 * Runs a loop in which CheckEvent waits out the interval, Launch flies the box, and the end of the
 * flight hides it and calls CheckEvent again. A tap breaks into the loop: it ends the flight,
 * starts an ad and schedules the next box itself. The loop stops if earning is off when CheckEvent
 * runs, and resumes only with another call to it.
 */
#include "rewards/ui_sdk_fly_rb_root.h"

#include "app/ui_manager.h"
#include "backend/analytics_manager.h"
#include "backend/os_game_manager.h"
#include "backend/sdk_game_ad.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/ui_rb_gain_red_bag.h"

void UISDKFlyRBRoot::Describe(engine::TypeInfo<UISDKFlyRBRoot>& type) {
    type.Field("FlyRBNode", &UISDKFlyRBRoot::FlyRBNode)
        .Field("flyRBNodePos_1", &UISDKFlyRBRoot::flyRBNodePos_1)
        .Field("flyRBNodePos_2", &UISDKFlyRBRoot::flyRBNodePos_2)
        .Field("boxCurve", &UISDKFlyRBRoot::boxCurve)
        .Method("OnBtnClick", &UISDKFlyRBRoot::OnBtnClick)
        .Method("CheckEvent", &UISDKFlyRBRoot::CheckEvent);
}

void UISDKFlyRBRoot::Wake() { instance_ = this; }

void UISDKFlyRBRoot::Start() {
    if (UIManager* manager = UIManager::Instance()) manager->AddBtnListener(GetNode());
    if (engine::Node* box = FlyRBNode.Get()) box->SetActive(false);
    CheckEvent();
}

void UISDKFlyRBRoot::CheckEvent() {
    OSGameManager* earning = OSGameManager::I();
    if (!earning || !earning->EarningSwitch()) return;
    engine::Node* box = FlyRBNode.Get();
    // An active box means a flight is under way, and its end schedules the next one. Callers that
    // want a new box must therefore hide the old one first, or this returns without scheduling.
    if (!box || box->ActiveSelf()) return;
    engine::Log::Info("飞行宝箱");
    engine::Ref<UISDKFlyRBRoot> self(this);
    engine::tween::NewSequence()
        .AppendInterval(kInterval)
        .AppendCallback([self] {
            if (UISDKFlyRBRoot* root = self.Get()) root->Launch();
        })
        .SetTarget(GetNode());
}

void UISDKFlyRBRoot::Launch() {
    engine::Node* box = FlyRBNode.Get();
    engine::Node* from = flyRBNodePos_1.Get();
    engine::Node* to = flyRBNodePos_2.Get();
    // Leaving here also ends the loop, because the callback that schedules the next box is only
    // attached further down.
    if (!box || !from || !to) return;
    engine::RandomSource& random = engine::Engine::Current().Random();
    // The inner points build on points already shifted, so shifts add up. With both ends at y 0
    // and every draw at 200, the ends lie at 200, the middle at 400 and the points between them at
    // 300 + 200 = 500.
    const std::vector<glm::vec3> path = Path(from->LocalPosition(), to->LocalPosition(),
                                             [&random] { return random.Range(-kSpread, kSpread); });
    OSGameManager* earning = OSGameManager::I();
    const float length = earning ? earning->CalculateTotalLength(path) : engine::tween::PathLength(path);
    box->SetLocalPosition(path.front());
    box->SetActive(true);

    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::Full3D;
    // Dividing length by speed keeps the average pace equal on long and short paths: 1200 units at
    // 120 a second take 10 seconds.
    options.resolution = 10;
    // The box stands on the first point already; the path runs on through the other four.
    engine::Tween flight = engine::tween::LocalPath(box, std::vector<glm::vec3>(path.begin() + 1, path.end()),
                                                    length / kSpeed, options);
    if (boxCurve.Empty())
        flight.SetEase(engine::Ease::Linear);
    else
        flight.SetEase(boxCurve);
    flight.SetId(kFlightId);
    engine::Ref<UISDKFlyRBRoot> self(this);
    engine::tween::NewSequence()
        .AppendInterval(kPause)
        .Append(flight)
        .AppendCallback([self] {
            UISDKFlyRBRoot* root = self.Get();
            if (!root) return;
            if (engine::Node* flown = root->FlyRBNode.Get()) flown->SetActive(false);
            root->CheckEvent();
        })
        .SetId(kFlightId)
        .SetTarget(box);
}

void UISDKFlyRBRoot::OnBtnClick(engine::Button* button) {
    if (!button || button->GetNode()->Name() != "flyRbBtn") return;
    OSGameManager* earning = OSGameManager::I();
    AnalyticsManager::I().TrackButton_showEvent(
        {"REWARDED_VIDEO", "飞行宝箱_奖励", "飞行宝箱", earning ? earning->placement_idRewardAd() : ""});
    if (OSRpCtr* ctr = OSRpCtr::I()) ctr->isBuyPop = true;
    engine::Log::Info("点击飞行宝箱");
    // Not awaited, so the box is hidden and the next one scheduled without waiting for the ad to
    // end.
    WatchAd().Forget("flying box ad");
    // The flight and the sequence around it share this id. Ending them also drops the closing
    // callback, so the hiding and rescheduling are done here, in that order.
    engine::tween::Kill(kFlightId);
    if (engine::Node* box = FlyRBNode.Get()) box->SetActive(false);
    CheckEvent();
    AnalyticsManager::I().TrackFlyBoxClickEvent();
}

engine::Task<> UISDKFlyRBRoot::WatchAd() {
    const bool rewarded = co_await SDKGameAd::ShowAd(true, false);
    if (!rewarded) co_return;
    UIManager* manager = UIManager::Instance();
    if (auto* window = manager ? manager->OpenWindow<UIRBGainRedBag>(true) : nullptr)
        window->Open(false, 0, {});
}

/*
 * Starts a level on the overlay, slides the bars in, then sets the queued level-start pop-ups
 * going. InitGame calls the level's hooks, resets the score display and queues the orders pop-up;
 * AfterSlideIn, started once the bottom bar has arrived, adds a prop tutorial if one is due and
 * runs the queue. The hooks live in LevelPlayLinks and may be unset, so each is tested before its
 * call. Score, combo, map and layout changes arrive as global events, which are listened to only
 * while the overlay is enabled.
 */
#include "home/ui_game.h"

#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/effect_ctrl.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "home/level_play_links.h"
#include "home/top_root.h"
#include "home/ui_game_sign_in.h"
#include "home/ui_game_task.h"
#include "home/ui_game_tutorial_tips.h"
#include "home/ui_task_tip_pop_up.h"
#include "ui_kit/tweens/ui_bhv_amn.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/routine_queue.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;
using KluvUtils::CheckCommand;
using KluvUtils::RoutineQueue;

void UIGame::Describe(engine::TypeInfo<UIGame>& type) {
    type.Field("fruitFlyRoot", &UIGame::fruitFlyRoot)
        .Field("goUIPropItemRoot", &UIGame::goUIPropItemRoot)
        .Field("trsScoreStarRoot", &UIGame::trsScoreStarRoot)
        .Field("imgScorePg", &UIGame::imgScorePg)
        .Field("comboTip", &UIGame::comboTip)
        .Field("uITaskTip", &UIGame::uITaskTip)
        .Field("signinPoint", &UIGame::signinPoint)
        .Field("taskPoint", &UIGame::taskPoint)
        .Field("botNode", &UIGame::botNode)
        .Field("posIn_botNode", &UIGame::posIn_botNode)
        .Field("posOut_botNode", &UIGame::posOut_botNode)
        .Field("topLeftNode", &UIGame::topLeftNode)
        .Field("pos_in_TopLeft", &UIGame::pos_in_TopLeft)
        .Field("pos_out_TopLeft", &UIGame::pos_out_TopLeft)
        .Field("topRightNode", &UIGame::topRightNode)
        .Field("pos_in_topRight", &UIGame::pos_in_topRight)
        .Field("pos_out_topRight", &UIGame::pos_out_topRight)
        .Field("levelText", &UIGame::levelText)
        .Field("txtScore", &UIGame::txtScore)
        .Field("tween_Speed", &UIGame::tween_Speed)
        .Method("OnBtnClick", &UIGame::OnBtnClick)
        .Method("InitGame", &UIGame::InitGame);
}

void UIGame::Wake() {
    // Other code finds these two nodes through the record, so they are handed over as soon as the
    // overlay wakes.
    NodeRecordCtrl::I().fruitFlyRoot = fruitFlyRoot;
    NodeRecordCtrl::I().goUIPropItemRoot = goUIPropItemRoot;
    for (auto* system : GetNode()->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->scalingMode = engine::ScalingMode::Hierarchy;
}

void UIGame::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }

void UIGame::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::Data_Score_Dirty, this, &UIGame::DataScoreDirty);
    GlobalEvent::AddListener(GlobalEvents::UIComboTip, this, &UIGame::ComboTip);
    GlobalEvent::AddListener(GlobalEvents::OnGameMap, this, &UIGame::GameMap);
    GlobalEvent::AddListener(GlobalEvents::RefreshUIRect, this, &UIGame::RefreshUIRect);
    GlobalEvent::AddListener(GlobalEvents::RefreshRedPoint, this, &UIGame::RefreshRedPoint);
}

void UIGame::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::Data_Score_Dirty, this, &UIGame::DataScoreDirty);
    GlobalEvent::RemoveListener(GlobalEvents::UIComboTip, this, &UIGame::ComboTip);
    GlobalEvent::RemoveListener(GlobalEvents::OnGameMap, this, &UIGame::GameMap);
    GlobalEvent::RemoveListener(GlobalEvents::RefreshUIRect, this, &UIGame::RefreshUIRect);
    GlobalEvent::RemoveListener(GlobalEvents::RefreshRedPoint, this, &UIGame::RefreshRedPoint);
}

void UIGame::InitGame() {
    LevelPlayLinks& level = LevelPlayLinks::I();
    if (UITaskTip* tip = uITaskTip.Get()) tip->Init();
    GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
    // The last level's spawning is stopped before the new board is set up, or it could go on
    // dropping fruit into this one.
    if (fruitRoutine_.IsRunning()) fruitRoutine_.Stop();
    fruitRoutine_ = {};

    GameData& data = GameData::I();
    if (level.initGame) level.initGame(data.mLv);
    // Levels count from 0 in the data and from 1 on screen, so mLv 0 reads "Level 1".
    if (levelText) levelText->SetText("Level " + std::to_string(data.mLv + 1));
    if (level.initAllFruits) fruitRoutine_ = StartRoutine(level.initAllFruits());
    if (level.initAllCups) level.initAllCups();

    if (imgScorePg) imgScorePg->SetFillAmount(0);
    if (txtScore) txtScore->SetText(std::to_string(data.score()));
    // The first child of each star slot is the mark of an earned star; all are put out until
    // DataScoreDirty lights them again.
    if (engine::Node* stars = trsScoreStarRoot.Get())
        for (engine::Node* slot : stars->Children())
            if (engine::Node* mark = KluvUtils::TranformExtend::GetFirstChild(slot)) mark->SetActive(false);
    DataManager::I().SetPreLv(data.mLv);

    // The queue outlives the scene: pop-ups a level queued and never showed (it was left while
    // they waited) must not open over this one.
    RoutineQueue& queue = RoutineQueue::Global();
    queue.Stop();
    queue.Push([](const std::shared_ptr<CheckCommand>& command) {
        UIManager* manager = UIManager::Instance();
        UITaskTipPopUp* pop = manager ? manager->GetWindow<UITaskTipPopUp>(true) : nullptr;
        // With no pop-up to show, the command is completed here, because no closing callback will
        // ever do it.
        if (!pop) {
            command->Complete();
            return;
        }
        // The pop-up holds the command only weakly: if the queue has dropped it by the time the
        // pop-up calls back, nothing is completed.
        std::weak_ptr<CheckCommand> weak = command;
        pop->Open([weak] {
            if (auto alive = weak.lock()) alive->Complete();
        });
    });

    // The slide may end after the overlay has been destroyed or, as in GameMap, switched off; the
    // pop-ups are started only if it is still there and active.
    engine::Ref<UIGame> self = this;
    Tween(true, true, [self] {
        if (UIGame* game = self.Get(); game && game->GetNode()->ActiveInHierarchy())
            game->StartRoutine(game->AfterSlideIn());
    });
}

engine::Routine UIGame::AfterSlideIn() {
    co_await engine::Seconds(0.1f);
    // Must come before DoCommand, so that the tutorial is already waiting behind the orders pop-up
    // when the queue starts.
    CheckUnlockItem();
    RoutineQueue::Global().DoCommand();
}

// Moves the two top bars and the bottom bar in or out, over tween_Speed seconds or with a duration
// of 0. The action hangs on the bottom bar alone, so it runs once and not once per bar.
void UIGame::Tween(bool open, bool tween, std::function<void()> action) {
    engine::tween::Kill(engine::TweenId(kTopTweenId));
    struct Bar {
        engine::Node* node;
        glm::vec3 in, out;
    };
    const Bar bars[] = {{topLeftNode.Get(), pos_in_TopLeft, pos_out_TopLeft},
                        {topRightNode.Get(), pos_in_topRight, pos_out_topRight},
                        {botNode.Get(), posIn_botNode, posOut_botNode}};
    const float duration = tween ? tween_Speed : 0.f;
    for (size_t i = 0; i < 3; ++i) {
        const Bar& bar = bars[i];
        const bool bottom = i == 2;
        if (!bar.node) {
            // With no bottom bar there is no move to wait for, so the action runs at once;
            // otherwise the level-start pop-ups would never begin.
            if (bottom && action) action();
            continue;
        }
        // An animated move starts from the opposite end, wherever the bar stands now, so each
        // level start shows the full slide.
        if (tween) bar.node->SetLocalPosition(open ? bar.out : bar.in);
        auto move = engine::tween::MoveLocal(bar.node, open ? bar.in : bar.out, duration)
                        .SetEase(engine::Ease::InOutSine)
                        .SetId(engine::TweenId(bottom ? kBottomTweenId : kTopTweenId));
        if (bottom && action) move.OnComplete(action);
    }
}

// Queues a tutorial for the first prop in the list that is still locked, has its level reached and
// has a button. If the golden shovel and the big hammer are both due, the shovel is taught now and
// the hammer at a later level start. The list must keep the order of goUIPropItemRoot's children,
// since the same i picks both the prop and its button.
void UIGame::CheckUnlockItem() {
    static constexpr E_PropType kCandidates[] = {E_PropType::GoldenShovel, E_PropType::BigHammer,
                                                 E_PropType::Blender, E_PropType::CookPot,
                                                 E_PropType::CandyJar};
    DataManager& data = DataManager::I();
    for (size_t i = 0; i < std::size(kCandidates); ++i) {
        const E_PropType prop = kCandidates[i];
        if (data.GetPropUnlockState(prop)) continue;
        if (data.Lv() < ConfigManager::GetPropUnlockLevel(static_cast<int>(prop))) continue;
        engine::Node* root = goUIPropItemRoot.Get();
        engine::Node* button = root && i < root->ChildCount() ? root->Children()[i] : nullptr;
        // The tip points at the prop's button and is dismissed by tapping there; a HUD without that
        // button has nothing to point at and would leave the player under an unclosable tip.
        if (!button) continue;
        const glm::vec3 position = button->Position();
        engine::Log::Info("itemRoot:({}, {}, {})", position.x, position.y, position.z);
        // The command runs later, when the button may be gone, so it keeps a reference that can be
        // tested instead of the bare pointer.
        engine::Ref<engine::Node> buttonRef = button;
        RoutineQueue::Global().Push(
            [prop, position, buttonRef](const std::shared_ptr<CheckCommand>& command) {
                UIManager* manager = UIManager::Instance();
                UIGameTutorialTips* tips = manager ? manager->GetWindow<UIGameTutorialTips>(true) : nullptr;
                if (!tips) {
                    command->Complete();
                    return;
                }
                std::weak_ptr<CheckCommand> weak = command;
                tips->Init(position, prop, [prop, buttonRef, weak] {
                    // The prop is unlocked only in the tip's callback, so a level left before that
                    // offers the tutorial again. The button is refreshed after the unlock, so that
                    // it can draw the new state.
                    DataManager::I().UnlockPropState(prop);
                    LevelPlayLinks& level = LevelPlayLinks::I();
                    if (level.refreshPropButton && buttonRef) level.refreshPropButton(buttonRef.Get());
                    if (auto alive = weak.lock()) alive->Complete();
                    if (level.triggerPropDemo && buttonRef) level.triggerPropDemo(buttonRef.Get());
                });
            });
        // One tutorial per level start; the remaining props wait.
        return;
    }
}

// Brings the score bar and number up to date and, when a star was just earned, lights its mark. A
// starIndex of -1 means that only the score changed; an index past the slots is ignored, so with
// three slots only 0 to 2 light anything.
void UIGame::DataScoreDirty(int starIndex) {
    if (imgScorePg) engine::tween::Fill(imgScorePg, GameData::I().scorePg, 0.5f);
    if (txtScore) txtScore->SetText(std::to_string(GameData::I().score()));
    if (starIndex == -1) return;
    engine::Node* stars = trsScoreStarRoot.Get();
    if (!stars || starIndex < 0 || static_cast<size_t>(starIndex) >= stars->ChildCount()) return;
    engine::Node* mark = KluvUtils::TranformExtend::GetFirstChild(stars->Children()[starIndex]);
    if (!mark) return;
    mark->SetActive(true);
    // The effect may play after the mark's animation, by which time the mark can be gone, so the
    // callback holds a testable reference.
    engine::Ref<engine::Node> markRef = mark;
    auto playEffect = [markRef] {
        if (engine::Node* node = markRef.Get())
            EffectCtrl::I().PlayAndAutoRecycle(node, "Particle_StarCircle", node->Position());
    };
    // A mark with an animation passes the effect on as its callback; one without plays the effect
    // straight away.
    if (auto* amn = mark->GetComponent<UIBhvAmn>())
        amn->Act(playEffect);
    else
        playEffect();
}

void UIGame::ComboTip() {
    LevelPlayLinks& level = LevelPlayLinks::I();
    // Without a comboIndex hook, -1 is passed as the combo.
    if (level.showComboTip) level.showComboTip(comboTip.Get(), level.comboIndex ? level.comboIndex() : -1);
}

void UIGame::GameMap() {
    if (UITaskTip* tip = uITaskTip.Get()) tip->ResetPool();
    GetNode()->SetActive(false);
}

// Puts the bars at their shown places with a duration of 0 and no action, so the level-start
// pop-ups are not started again.
void UIGame::RefreshUIRect() { Tween(true, false); }

void UIGame::OnBtnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode()->Name();
    UIManager* windows = UIManager::Instance();
    if (!windows) return;
    if (name == "signinBtn") {
        // A sign-in window that is already open is left alone and not set up a second time.
        if (windows->IsWindowOpen<UIGameSignIn>()) return;
        if (UIGameSignIn* signIn = windows->GetWindow<UIGameSignIn>()) signIn->Init();
    } else if (name == "taskBtn") {
        TopRoot* top = TopRoot::Instance();
        // Taps are ignored while TopRoot's click delay is still running; opening the panel starts
        // the delay anew. Without a TopRoot there is no such limit.
        if (top && top->NextClickBtnTime > 0) return;
        if (UIGameTask* panel = windows->GetWindow<UIGameTask>()) panel->Init(PanelAnimateState::MOVE_LEFT);
        if (top) top->SetNextClickBtnTime();
    }
}

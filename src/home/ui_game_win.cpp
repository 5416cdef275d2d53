/*
 * Shows the result of a won level, gives or offers its reward, and leads on to home, the map or
 * the next level. Init picks one of two forms: with the earning switch on the reward is tied to a
 * video, otherwise a weighted draw of coins is paid at once. Separate routines animate the strip,
 * the task pictures and the next button. leaving_ lets one exit through and closed_ limits the
 * closing effects to one run; Init resets both.
 */
#include "home/ui_game_win.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/game_data.h"
#include "backend/ad_config.h"
#include "backend/analytics_manager.h"
#include "backend/os_game_manager.h"
#include "backend/records/decimal_text.h"
#include "backend/sdk_game_ad.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "home/cell_img_fruit_show.h"
#include "home/level_play_links.h"
#include "rewards/os_rp_ctr.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/my_random.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UIGameWin::Describe(engine::TypeInfo<UIGameWin>& type) {
    type.Field("pop", &UIGameWin::pop)
        .Field("trsStarShowRoot", &UIGameWin::trsStarShowRoot)
        .Field("goBtnNext", &UIGameWin::goBtnNext)
        .Field("crashRoot", &UIGameWin::crashRoot)
        .Field("LvText", &UIGameWin::LvText)
        .Field("addCoins_num", &UIGameWin::addCoins_num)
        .Field("moneyNumText", &UIGameWin::moneyNumText)
        .Field("uISwitchChild", &UIGameWin::uISwitchChild)
        .Field("uISwitchChildRoot", &UIGameWin::uISwitchChildRoot)
        .Field("spRB", &UIGameWin::spRB)
        .Field("scrollRect", &UIGameWin::scrollRect)
        .Field("scrollSpeed", &UIGameWin::scrollSpeed)
        .Field("coin_TXT", &UIGameWin::coin_TXT)
        .Field("btn_TXT", &UIGameWin::btn_TXT)
        .Method("OnBtnClick", &UIGameWin::OnBtnClick)
        .Method("Init", &UIGameWin::Init)
        .Method("Close", &UIGameWin::Close);
}

void UIGameWin::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
    KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UIGameWin::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &UIGameWin::RefreshLanguage);
}
void UIGameWin::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &UIGameWin::RefreshLanguage);
}

// Walks the weights, subtracting each from the draw until it reaches zero or less. With weights 10
// and 20, a draw of 10 leaves 0 and takes the first amount; 11 leaves 1, then -19, and takes the
// second. The two lists pair by index, so they must be changed together.
int UIGameWin::CoinsForDraw(int r) {
    for (size_t i = 0; i < addCoinsWeightList.size(); ++i) {
        r -= addCoinsWeightList[i];
        if (r <= 0) return addCoinsNumList[i];
    }
    // A draw above the sum of the weights ends up at the last amount.
    return addCoinsNumList.back();
}

// Relies on allWeight, which Init sums before it asks for a draw.
int UIGameWin::GetAddCoins() const { return CoinsForDraw(KluvUtils::MyRandom::Range(0, allWeight + 1)); }

void UIGameWin::Init() {
    leaving_ = false;
    closed_ = false;
    if (pop) pop->PopStart();
    StartRoutine(Scroll());
    AudioManager::I().Play("win", 1);

    // Reset before summing, or a second showing would add the weights again and push more draws
    // past the end of the list.
    allWeight = 0;
    for (int weight : addCoinsWeightList) allWeight += weight;
    if (coin_TXT) coin_TXT->GetNode()->SetActive(false);
    // Both amounts start at zero because Close uses them to decide which flights and sounds to
    // play.
    awardMoneyNum = 0;
    adCoinsNum = 0;
    const int k = KluvUtils::MyRandom::Range(0, 5);
    if (btn_TXT)
        btn_TXT->SetText("x" + std::to_string(rangNum[static_cast<size_t>(k)]) + " " +
                         KluvUtils::I18n::I18N::I().GetValue("btn_Claim"));

    OSGameManager* earning = OSGameManager::I();
    // In this form no coins are added here and adCoinsNum stays 0, so Close plays no coin flight.
    if (earning && earning->EarningSwitch()) {
        AnalyticsManager::I().TrackButton_showEvent(
            {"REWARDED_VIDEO", "通关_关卡奖励", "通关", earning->placement_idRewardAd()});
        if (uISwitchChild) uISwitchChild->SetIndex(1);
        if (uISwitchChildRoot) uISwitchChildRoot->SetIndex(0);
    } else {
        if (uISwitchChildRoot) uISwitchChildRoot->SetIndex(1);
        adCoinsNum = GetAddCoins();
        DataManager& data = DataManager::I();
        // The coins are in the balance from this moment; leaving the window later adds nothing to
        // it.
        data.SetCoinsNum(data.coinsNum() + adCoinsNum);
        if (addCoins_num) addCoins_num->SetText("+" + FormatAmount(adCoinsNum));
    }

    // Shrunk here so that StarShow can scale it up once the task pictures are out.
    if (crashRoot) crashRoot->SetLocalScale(glm::vec3(0));
    StartRoutine(StarShow());
    StartRoutine(BtnNextShow());
    RefreshLanguage();
}

void UIGameWin::RefreshLanguage() {
    if (!LvText) return;
    // The win has advanced the index, so it is the one-based number of the level just won; after
    // the last level of a cycle it has wrapped to 0, and that level was the cycle's last.
    const int lv = GameData::I().mLv;
    const int won = lv == 0 ? GameData::I().mMaxLv : lv;
    LvText->SetText(KluvUtils::I18n::I18N::I().GetValue("level_key", {std::to_string(won)}, {}));
}

engine::Routine UIGameWin::StarShow() {
    engine::Node* root = trsStarShowRoot.Get();
    std::vector<engine::Node*> cells;
    if (root)
        for (engine::Node* child : root->Children())
            if (child->GetComponent<CellImgFruitShow>()) cells.push_back(child);
    // The cells are all hidden first, so those beyond this level's task count do not keep a
    // picture from an earlier win.
    for (engine::Node* cell : cells) cell->SetActive(false);
    LevelPlayLinks& level = LevelPlayLinks::I();
    const int count = level.TaskCount();
    // Stops at the shorter of tasks and cells. One cell appears every 0.25 s, so with three tasks
    // crashRoot begins to grow at 0.75 s.
    for (int i = 0; i < count && i < static_cast<int>(cells.size()); ++i) {
        cells[static_cast<size_t>(i)]->SetActive(true);
        cells[static_cast<size_t>(i)]->GetComponent<CellImgFruitShow>()->ShowFruit(
            level.TaskInfo(i).fruitType, i);
        co_await engine::Seconds(0.25f);
    }
    if (crashRoot) engine::tween::Scale(crashRoot.Get(), glm::vec3(1), 0.5f).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(0.5f);
}

// Holds the next button back for 1.5 s, while the pictures are still coming in.
engine::Routine UIGameWin::BtnNextShow() {
    if (goBtnNext) goBtnNext->SetActive(false);
    co_await engine::Seconds(1.5f);
    if (goBtnNext) goBtnNext->SetActive(true);
}

engine::Routine UIGameWin::Scroll() {
    for (;;) {
        if (engine::ScrollRect* strip = scrollRect.Get()) {
            engine::Node* content = strip->content.Get();
            const size_t children = content ? content->ChildCount() : 0;
            // An empty strip is skipped, which also keeps the division below from dividing by
            // zero.
            if (children > 0) {
                const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
                // The position runs from 0 to 1 over the whole strip, so the step is divided by
                // the child count to keep a long strip from racing. With a speed of 1, ten
                // children and a 0.02 s frame it moves by 0.002.
                float x =
                    strip->HorizontalNormalizedPosition() + dt * scrollSpeed / static_cast<float>(children);
                if (x > 1) x = 0;
                strip->SetHorizontalNormalizedPosition(x);
            }
        }
        // Reached on each pass, even without a strip; the loop has no exit of its own and would
        // otherwise hold up the frame.
        co_await engine::NextFrame();
    }
}

void UIGameWin::OnBtnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode()->Name();
    const bool leaves = name == "btnHome" || name == "btnNext" || name == "mapBtn";
    if (leaves && !leaving_) {
        // Set before any event goes out, so a second press on an exit, or on a reward button, is
        // ignored while the window leaves.
        leaving_ = true;
        if (name == "btnHome") {
            Close();
            GlobalEvent::Dispatcher(GlobalEvents::OnGameHome);
        } else if (name == "btnNext") {
            // Every second level passed a rewarded ad comes first; the level starts after it and its
            // reward window, or at once.
            SDKGameAd::WatchAdInter([] { GlobalEvent::Dispatcher(GlobalEvents::OnStartGame); });
            Close();
        } else {
            GlobalEvent::Dispatcher(GlobalEvents::OnGameMap);
            Close();
        }
    } else if ((name == "rewardBtn" || name == "btnMore") && !leaving_ && !watching_) {
        // The flag is set before the video begins; WatchAd clears it again if the video earns
        // nothing.
        if (name == "btnMore")
            if (OSGameManager* earning = OSGameManager::I()) earning->isDoubleBtnAd = true;
        // The task is not awaited here, so the click sound below does not wait for the video to
        // end.
        WatchAd().Forget("win reward ad");
    }
    AudioManager::I().Play(E_AudioType::Click, 1);
}

engine::Task<> UIGameWin::WatchAd() {
    const bool rewarded = co_await SDKGameAd::ShowAdWatching(watching_, true, false);
    OSGameManager* earning = OSGameManager::I();
    if (!rewarded) {
        // The facade has shown its failure toast; the window stays for another try or the buttons.
        if (earning) earning->isDoubleBtnAd = false;
        co_return;
    }
    AdConfig::I().SetPassLvNotShowADNum(0);
    // The exit buttons do not test watching_, so the player may have left during the video; the
    // level must not then be started a second time.
    if (!earning || leaving_) co_return;
    const std::optional<int64_t> coins = ParseWholeText(earning->m_RewardResponseData.data.rewardCoin);
    // With an unreadable count the window stays open and leaving_ stays false, so its buttons
    // still work.
    if (!coins) {
        engine::Log::Warn("The win reward's coin count is not a whole number");
        co_return;
    }
    // Kept to an int that later sums cannot overflow.
    awardMoneyNum = static_cast<int>(std::clamp<int64_t>(awardMoneyNum + *coins, 0, 1'000'000'000));
    if (coin_TXT) {
        coin_TXT->GetNode()->SetActive(true);
        coin_TXT->SetText(FormatAmount(awardMoneyNum));
    }
    leaving_ = true;
    // The level starts directly here, without the ad step of the next button, as a video has just
    // been watched.
    GlobalEvent::Dispatcher(GlobalEvents::OnStartGame);
    Close();
}

// Plays the exit and the flights for amounts settled earlier. The guard matters because a repeated
// call would send the coins and the money flying again.
void UIGameWin::Close() {
    if (closed_) return;
    closed_ = true;
    if (pop) pop->PopEnd();
    if (adCoinsNum > 0) {
        AudioManager::I().Play("coin_fly", 1);
        LevelPlayLinks& level = LevelPlayLinks::I();
        if (level.flyCoins && addCoins_num) level.flyCoins(addCoins_num->GetNode()->Position());
    }
    if (awardMoneyNum > 0) {
        OSRpCtr* cash = OSRpCtr::I();
        engine::Node* from = moneyNumText.Get();
        engine::Node* to = cash ? cash->trsRedBagRoot.Get() : nullptr;
        // The flight needs both end points; when either is absent the sound below still plays.
        if (from && to)
            cash->FlyItem(from->Position(), to->Position(), cash->trsEffectRoot.Get(), spRB,
                          UIRBFlyItem::SpawnType::Explode, OSRpCtr::E_FlyItemTag::RB);
        AudioManager::I().Play("MoneyFly", 1);
    }
}

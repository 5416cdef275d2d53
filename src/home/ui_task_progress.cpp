/*
 * Chains two windows into one payout. Opening the tip starts a routine that, after its wait, draws
 * an amount, hands it to UITaskProgressAward in a GameAwardInfo and closes the tip, which
 * refreshes the tasks. The coins are added in the award window's Close, so until then the amount
 * lives in taskProgressGameAwardInfo. Each window keeps a flag that lets one Close per Open take
 * effect, and a callback that runs at that close.
 */
#include "home/ui_task_progress.h"

#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/ui_manager.h"
#include "home/level_play_links.h"
#include "home/task_manager.h"
#include "level/game_ctrl.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/my_random.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UITaskProgressTip::Describe(engine::TypeInfo<UITaskProgressTip>& type) {
    type.Field("pop", &UITaskProgressTip::pop).Method("Close", &UITaskProgressTip::Close);
}

void UITaskProgressTip::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}
void UITaskProgressTip::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &UITaskProgressTip::RefreshLanguage);
}
void UITaskProgressTip::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &UITaskProgressTip::RefreshLanguage);
}

int64_t UITaskProgressTip::DrawAward() {
    const int max = GameCtrl::GetGameMaxCoins();
    // The division is on integers: a maximum of 100 draws from 33 to 99.
    return KluvUtils::MyRandom::Range(max / 3, max);
}

void UITaskProgressTip::Open(std::function<void()> action) {
    // ShowUIUITaskAward adds to this field instead of setting it, so an amount left from an
    // earlier showing would be paid again without the reset.
    aDAwardInfo.goldCoin = 0;
    m_func = std::move(action);
    open_ = true;
    if (pop) pop->PopStart();
    AudioManager::I().Play(E_AudioType::PopUp, 1);
    StartRoutine(WaitThenAward());
}

engine::Routine UITaskProgressTip::WaitThenAward() {
    co_await engine::Seconds(kTipSeconds);
    ShowUIUITaskAward();
}

void UITaskProgressTip::ShowUIUITaskAward() {
    aDAwardInfo.goldCoin += DrawAward();
    UIManager* manager = UIManager::Instance();
    // The award window stores its own copy of the info. When it cannot be opened the tip still
    // closes below, so the tasks are refreshed either way.
    if (auto* award = manager ? manager->OpenWindow<UITaskProgressAward>(true) : nullptr)
        award->Open(aDAwardInfo, nullptr);
    Close();
}

void UITaskProgressTip::Close() {
    if (!open_) return;
    // Lowered before the callback runs, so a Close called from inside the callback stops at the
    // guard above.
    open_ = false;
    TaskManager::I().RefreshTaskInfo();
    if (pop) pop->PopEnd();
    if (auto run = std::move(m_func)) run();
    m_func = nullptr;
}

void UITaskProgressAward::Describe(engine::TypeInfo<UITaskProgressAward>& type) {
    type.Field("pop", &UITaskProgressAward::pop)
        .Field("addADMoney_num", &UITaskProgressAward::addADMoney_num)
        .Field("closeBtn", &UITaskProgressAward::closeBtn)
        .Method("OnBtnClick", &UITaskProgressAward::OnBtnClick)
        .Method("Close", &UITaskProgressAward::Close);
}

void UITaskProgressAward::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}
void UITaskProgressAward::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }
void UITaskProgressAward::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &UITaskProgressAward::RefreshLanguage);
}
void UITaskProgressAward::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &UITaskProgressAward::RefreshLanguage);
}

void UITaskProgressAward::Open(const GameAwardInfo& award, std::function<void()> action) {
    taskProgressGameAwardInfo = award;
    m_func = std::move(action);
    closing_ = false;
    if (pop) pop->PopStart();
    AudioManager::I().Play("chest_open2", 1);
    RefreshGetNumText();
    // Hidden for the first kCloseDelay seconds of a showing; DelayShowClose brings it back.
    if (closeBtn) closeBtn->SetActive(false);
    StartRoutine(DelayShowClose());
}

void UITaskProgressAward::RefreshGetNumText() {
    if (addADMoney_num)
        addADMoney_num->SetText(FormatAmount(static_cast<double>(taskProgressGameAwardInfo.goldCoin)));
}

engine::Routine UITaskProgressAward::DelayShowClose() {
    co_await engine::Seconds(kCloseDelay);
    if (closeBtn) closeBtn->SetActive(true);
}

void UITaskProgressAward::OnBtnClick(engine::Button* button) {
    if (!button) return;
    AudioManager::I().Play(E_AudioType::Click, 1);
    if (button->GetNode()->Name() == "closeBtn") Close();
}

void UITaskProgressAward::Close() {
    if (closing_) return;
    closing_ = true;
    const int64_t amount = taskProgressGameAwardInfo.goldCoin;
    // The amount is taken out and the field cleared before anything is paid, so listeners of the
    // event below find no award still pending here.
    taskProgressGameAwardInfo.Clear();
    // An empty award skips the payment, the event and the coin flight, but still plays the exit
    // and runs the callback.
    if (amount > 0) {
        DataManager& data = DataManager::I();
        data.SetCoinsNum(static_cast<int>(data.coinsNum() + amount));
        // Sent after the new total is stored, so a listener that reads coinsNum gets the raised
        // value.
        GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
        LevelPlayLinks& level = LevelPlayLinks::I();
        // The flight starts at the amount label and is optional: the coins are already booked when
        // the link or the label is missing.
        if (level.flyCoins && addADMoney_num) level.flyCoins(addADMoney_num->GetNode()->Position());
    }
    if (pop) pop->PopEnd();
    if (auto run = std::move(m_func)) run();
    m_func = nullptr;
}

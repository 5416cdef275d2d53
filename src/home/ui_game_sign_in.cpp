/*
 * Fills the day cells from the reward table and the sign-in state, animates them in, and pays the
 * open day when a claim button is pressed. Init draws the cells, starts their tweens and schedules
 * the buttons; OnBtnClick then leads through ClickSignInBtn to PayReward and on to Close. Rewards
 * go into DataManager while the day count stays with SignInManager, so a claim reads the day
 * before it calls SignDirty. The last day hands its rewards to the chest window, which sends the
 * refresh events when it closes.
 */
#include "home/ui_game_sign_in.h"

#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/tip_manager.h"
#include "app/ui_manager.h"
#include "engine/tween/tweens.h"
#include "home/ui_game_sign_in_box.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UIGameSignIn::Describe(engine::TypeInfo<UIGameSignIn>& type) {
    type.Field("pop", &UIGameSignIn::pop)
        .Field("signInItems", &UIGameSignIn::signInItems)
        .Field("btnNode", &UIGameSignIn::btnNode)
        .Field("trsClose", &UIGameSignIn::trsClose)
        .Field("trsBtnRoot", &UIGameSignIn::trsBtnRoot)
        .Method("OnBtnClick", &UIGameSignIn::OnBtnClick)
        .Method("Init", &UIGameSignIn::Init)
        .Method("Close", &UIGameSignIn::Close)
        .Method("TestNextDay", &UIGameSignIn::TestNextDay);
}

// One entry per day, indexed from zero: entry 0 is day 1 with 300 coins, entry 6 is day 7 with
// four rewards. The table's length also bounds the claim and decides which day opens the chest, so
// adding or removing an entry moves both.
std::vector<UIGameSignIn::DayRewards> UIGameSignIn::BuildSignInData() {
    using K = E_SignAwardType;
    return {{{K::Coins, 300}},
            {{K::propKnife, 1}},
            {{K::propRainbow, 2}},
            {{K::propBomb_Circle, 3}},
            {{K::propPosition, 2}},
            {{K::Coins, 600}},
            {{K::Coins, 1000}, {K::propKnife, 2}, {K::propRainbow, 2}, {K::propBomb_Circle, 2}}};
}

void UIGameSignIn::Wake() {
    s_instance = this;
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}
void UIGameSignIn::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }
void UIGameSignIn::OnDestroy() {
    // Clears the pointer only while it still refers to this window, so one that woke later stays
    // reachable through I().
    if (s_instance.Get() == this) s_instance = nullptr;
}

// Maps a reward kind to a picture index, which is separate from the kind's own number; the chest
// window uses the same mapping. Coins take index 5, and an unlisted kind falls back to 0, the
// index of propKnife.
int UIGameSignIn::GetSignInIconIndex(E_SignAwardType kind) {
    switch (kind) {
        case E_SignAwardType::propKnife:
            return 0;
        case E_SignAwardType::propRainbow:
            return 1;
        case E_SignAwardType::propBomb_Circle:
            return 2;
        case E_SignAwardType::propPosition:
            return 3;
        case E_SignAwardType::Coins:
            return 5;
        default:
            return 0;
    }
}

// The shift multiplies by two: a listed 3 becomes 6 when doubled is set and the kind's number lies
// in 1 to 5. PayReward and the chest's labels both come through here, so the chest shows what was
// paid.
int UIGameSignIn::AmountOf(const SignInItemData& reward, bool doubled) {
    const int kind = static_cast<int>(reward.m_Type());
    return doubled && kind >= 1 && kind <= 5 ? reward.m_Num() << 1 : reward.m_Num();
}

void UIGameSignIn::PayReward(const SignInItemData& reward, bool doubled) {
    const int amount = AmountOf(reward, doubled);
    DataManager& data = DataManager::I();
    switch (reward.m_Type()) {
        case E_SignAwardType::propKnife:
            data.PropDirty(E_PropType::Knife, amount, true);
            break;
        case E_SignAwardType::propRainbow:
            data.PropDirty(E_PropType::Rainbow, amount, true);
            break;
        case E_SignAwardType::propBomb_Circle:
            data.PropDirty(E_PropType::Bomb_Circle, amount, true);
            break;
        case E_SignAwardType::propPosition:
            data.PropDirty(E_PropType::Position, amount, true);
            break;
        case E_SignAwardType::Coins:
            // Coins are stored as a new total, so the balance is read first: 500 held and 300
            // earned store 800.
            data.SetCoinsNum(data.coinsNum() + amount);
            break;
        default:
            break;
    }
}

void UIGameSignIn::Init() {
    closing_ = false;
    if (pop) pop->PopStart();
    InitDayRoot();
    ItemTween();
}

// Can be run again on a visible window, as TestNextDay does: the claimed mark is switched off
// first and turned on again just for claimed days, so none is left over from an earlier pass.
void UIGameSignIn::InitDayRoot() {
    SignInManager& signIn = SignInManager::I();
    const auto& i18n = KluvUtils::I18n::I18N::I();
    for (size_t d = 0; d < signInItems.size(); ++d) {
        SignInItem* cell = signInItems[d].Get();
        if (!cell) continue;
        // The state is asked for with the zero-based index, while the label counts from one: cell
        // 0 reads as day 1.
        const int state = signIn.GetSignState(static_cast<int32_t>(d));
        if (cell->dayText) cell->dayText->SetText(i18n.GetValue("dayTip", {std::to_string(d + 1)}, {}));
        if (cell->SignInEnd) cell->SignInEnd->SetActive(false);
        int background = SignInItem::kBgNotClaimed;
        if (state == SignInManager::kStateClaimed) {
            cell->ShowNowBg(false);
            if (cell->SignInEnd) cell->SignInEnd->SetActive(true);
            background = SignInItem::kBgClaimed;
        } else {
            cell->ShowNowBg(state == SignInManager::kStateOpen);
        }
        // Cells beyond the table have no rewards to list, so the loop ends before their icons and
        // background are touched.
        if (d >= AllSignInData.size()) break;
        const DayRewards& rewards = AllSignInData[d];
        const auto icons = cell->SignInRewardItems();
        for (size_t i = 0; i < icons.size(); ++i) {
            // Icons pair with rewards by position and spare ones are hidden. The labels show the
            // listed amount, since doubling is chosen later by the button pressed.
            const bool shown = i < rewards.size();
            icons[i]->GetNode()->SetActive(shown);
            if (!shown) continue;
            if (icons[i]->Icon) icons[i]->Icon->SetIndex(GetSignInIconIndex(rewards[i].m_Type()));
            if (icons[i]->IconNum) icons[i]->IconNum->SetText("x" + std::to_string(rewards[i].m_Num()));
        }
        if (cell->Daybg) cell->Daybg->SetIndex(background);
    }
    if (btnNode) btnNode->SetIndex(signIn.IsSignedToday() ? kSignedLook : kClaimLook);
}

void UIGameSignIn::ItemTween() {
    if (trsClose) trsClose->SetActive(false);
    if (trsBtnRoot) trsBtnRoot->GetNode()->SetActive(false);
    for (size_t i = 0; i < signInItems.size(); ++i)
        if (SignInItem* cell = signInItems[i].Get()) TweenItem(cell, static_cast<int>(i));
    // With seven cells the last starts at 0.6 s and has grown in at 1.0 s, before the buttons
    // return at 1.2 s. More cells or a longer step would need a larger kButtonDelay.
    StartRoutine(DelayShowBtn(kButtonDelay));
}

void UIGameSignIn::TweenItem(SignInItem* cell, int index) {
    engine::Node* node = cell->GetNode();
    // Tweens left from an earlier showing are stopped before the scale is reset, or they would go
    // on driving it against the new one.
    engine::tween::KillTweensOf(node);
    node->SetLocalScale(glm::vec3(0));
    engine::CanvasGroup* group = cell->canvasGroup.Get();
    if (group) group->SetAlpha(0);
    const float delay = static_cast<float>(index) * 0.1f;
    engine::tween::Scale(node, glm::vec3(1), 0.4f).SetEase(engine::Ease::OutBack).SetDelay(delay);
    if (group) engine::tween::Fade(cell->canvasGroup, 1.f, 0.3f).SetDelay(delay);
}

engine::Routine UIGameSignIn::DelayShowBtn(float seconds) {
    co_await engine::Seconds(seconds);
    if (engine::CanvasGroup* group = trsBtnRoot.Get()) {
        group->GetNode()->SetActive(true);
        group->SetAlpha(0);
        engine::tween::Fade(trsBtnRoot, 1.f, 0.3f);
    }
    if (trsClose) trsClose->SetActive(true);
}

void UIGameSignIn::OnBtnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode()->Name();
    // A press during the exit still makes its sound but does nothing else. A claim button closes
    // the window whether or not ClickSignInBtn accepted the claim.
    if (!closing_) {
        if (name == "claimBtn" || name == "claim2Btn") {
            ClickSignInBtn(name == "claim2Btn");
            Close();
        } else if (name == "closeBtn") {
            Close();
        }
    }
    AudioManager::I().Play(E_AudioType::Click, 1);
}

bool UIGameSignIn::ClickSignInBtn(bool doubled) {
    SignInManager& signIn = SignInManager::I();
    // Zero-based index of the day to pay: a signDays() of -1 gives the first entry and 5 gives the
    // last, while 6 gives 7, which is outside the table and is refused.
    const int day = signIn.signDays() + 1;
    if (signIn.IsSignedToday() || day < 0 || day >= static_cast<int>(AllSignInData.size())) return false;
    const DayRewards& rewards = AllSignInData[static_cast<size_t>(day)];
    for (const SignInItemData& reward : rewards) PayReward(reward, doubled);
    // On the last day the chest has yet to show the rewards, so the prop and coin events are left
    // to its Close; on other days they go out at once.
    if (day == static_cast<int>(AllSignInData.size()) - 1) {
        UIManager* manager = UIManager::Instance();
        if (auto* box = manager ? manager->OpenWindow<UIGameSignInBox>(true) : nullptr)
            box->Init(rewards, doubled);
    } else {
        GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
        GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
    }
    // Comes before RefreshRedPoint, so that the listeners of that event see the day as claimed.
    signIn.SignDirty();
    TipManager::I().ShowMsg(KluvUtils::I18n::I18N::I().GetValue("signin_end_tip"));
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
    return true;
}

void UIGameSignIn::Close() {
    closing_ = true;
    if (pop) pop->PopEnd();
}

void UIGameSignIn::TestNextDay() {
    SignInManager::I().TestNextDay();
    InitDayRoot();
}

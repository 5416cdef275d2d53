/*
 * Plays the chest sequence: Init stores the rewards and shakes the closed chest, the end of the
 * shake leads to ShowRewards, and the button area follows after a delay. The stored rewards and
 * the doubled flag serve the pictures and labels alone. Init clears closing_, which makes each
 * showing send its refresh events once.
 */
#include "home/ui_game_sign_in_box.h"

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "engine/tween/tweens.h"
#include "home/ui_game_sign_in.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void UIGameSignInBox::Describe(engine::TypeInfo<UIGameSignInBox>& type) {
    type.Field("pop", &UIGameSignInBox::pop)
        .Field("uISwitchChild", &UIGameSignInBox::uISwitchChild)
        .Field("box", &UIGameSignInBox::box)
        .Field("SignInRewardItems", &UIGameSignInBox::SignInRewardItems)
        .Field("trsBtnRoot", &UIGameSignInBox::trsBtnRoot)
        .Method("OnBtnClick", &UIGameSignInBox::OnBtnClick)
        .Method("Close", &UIGameSignInBox::Close);
}

void UIGameSignInBox::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}
void UIGameSignInBox::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }

void UIGameSignInBox::Init(const std::vector<SignInItemData>& rewards, bool doubled) {
    // Kept as a copy because the rewards are read again when the shake ends, after this call has
    // returned.
    rewards_ = rewards;
    doubled_ = doubled;
    closing_ = false;
    if (pop) pop->PopStart();
    if (trsBtnRoot) trsBtnRoot->GetNode()->SetActive(false);
    if (uISwitchChild) uISwitchChild->SetIndex(0);
    AudioManager::I().Play("boxOpen");
    engine::Node* chest = box.Get();
    // Without a chest node there is no shake to wait for, so the rewards appear at once.
    if (!chest) {
        ShowRewards();
        return;
    }
    engine::tween::KillTweensOf(chest);
    // A shake cut short can leave the chest tilted, so the rotation is set back before the next
    // one starts.
    chest->SetLocalEulerAngles(glm::vec3(0));
    // The callback holds a reference and checks it, as the window may be gone by the time the
    // shake ends.
    engine::Ref<UIGameSignInBox> self = this;
    engine::tween::ShakeRotation(chest, kShakeSeconds, glm::vec3(0, 0, 45), {.vibrato = 10, .randomness = 90})
        .OnComplete([self] {
            if (UIGameSignInBox* window = self.Get()) window->ShowRewards();
        });
}

void UIGameSignInBox::ShowRewards() {
    if (uISwitchChild) uISwitchChild->SetIndex(1);
    AudioManager::I().Play("open_chest");
    for (size_t i = 0; i < SignInRewardItems.size(); ++i) {
        SignInRewardItem* item = SignInRewardItems[i].Get();
        if (!item) continue;
        engine::Node* node = item->GetNode();
        const bool shown = i < rewards_.size();
        node->SetActive(shown);
        if (!shown) continue;
        if (item->Icon) item->Icon->SetIndex(UIGameSignIn::GetSignInIconIndex(rewards_[i].m_Type()));
        // AmountOf also set the payment, so a listed 2 that was paid doubled reads x4.
        if (item->IconNum)
            item->IconNum->SetText("x" + std::to_string(UIGameSignIn::AmountOf(rewards_[i], doubled_)));
        engine::tween::KillTweensOf(node);
        node->SetLocalScale(glm::vec3(0));
        engine::tween::Scale(node, glm::vec3(1), 0.4f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(i) * 0.1f);
    }
    // Counted from the opening, not from Init: with four rewards the last has grown in at 0.7 s
    // and the buttons appear at 1.2 s, about 2.2 s after the shake began.
    StartRoutine(DelayShowBtn(kButtonDelay));
}

engine::Routine UIGameSignInBox::DelayShowBtn(float seconds) {
    co_await engine::Seconds(seconds);
    if (engine::CanvasGroup* group = trsBtnRoot.Get()) {
        group->GetNode()->SetActive(true);
        group->SetAlpha(0);
        engine::tween::Fade(trsBtnRoot, 1.f, 0.3f);
    }
}

void UIGameSignInBox::OnBtnClick(engine::Button* button) {
    if (!button) return;
    if (button->GetNode()->Name() == "closeBtn") Close();
    AudioManager::I().Play(E_AudioType::Click, 1);
}

void UIGameSignInBox::Close() {
    // A second press during the exit stops here, so the listeners are not told twice.
    if (closing_) return;
    closing_ = true;
    if (pop) pop->PopEnd();
    GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
    GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
}

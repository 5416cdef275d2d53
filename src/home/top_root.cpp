/*
 * Sends taps on the bar to a window chosen by the tapped node's name, and follows the scene state
 * that arrives through the Refresh_TopRoot event. Wake publishes the component through s_instance,
 * which is how other code reaches the state and the cooldown. Update runs that cooldown down each
 * frame.
 */
#include "home/top_root.h"

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "app/ui_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "home/ui_setting_game.h"
#include "home/ui_setting_user.h"
#include "rewards/ui_award.h"
#include "rewards/uisdk_pop_product_referral.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void TopRoot::Describe(engine::TypeInfo<TopRoot>& type) {
    type.Field("NextClickBtnTime", &TopRoot::NextClickBtnTime)
        .Method("OnBtnClick", &TopRoot::OnBtnClick)
        .Method("QuitApk", &TopRoot::QuitApk);
}

void TopRoot::Wake() { s_instance = this; }
void TopRoot::Start() { KluvUtils::TranformExtend::AddBtnListener(GetNode()); }
void TopRoot::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::Refresh_TopRoot, this, &TopRoot::RefreshTopRoot);
}
// Must name the same event, object and method as OnEnable to undo that registration.
void TopRoot::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::Refresh_TopRoot, this, &TopRoot::RefreshTopRoot);
}

// Stops at exactly 0 instead of going negative: from 0.25 with frames of 0.1 s it reads 0.15,
// 0.05, then 0, and CanClickBtn turns true.
void TopRoot::Update() {
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
    NextClickBtnTime = NextClickBtnTime - dt > 0 ? NextClickBtnTime - dt : 0;
}

// Repeating the current state changes nothing, not even a running cooldown. A change to a state
// other than game ends the cooldown at once.
void TopRoot::RefreshTopRoot(TopState state) {
    if (state == topState) return;
    topState = state;
    if (state != TopState::game) NextClickBtnTime = 0;
}

// Names must match the scene's nodes exactly. An unknown name or an absent window opens nothing,
// yet the click sound still plays.
void TopRoot::OnBtnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode()->Name();
    if (name == "settingbtn") {
        UIManager* manager = UIManager::Instance();
        if (isGameState()) {
            if (auto* window = manager ? manager->GetWindow<UIGameSetting>(true) : nullptr) window->Init();
        } else if (auto* window = manager ? manager->GetWindow<UIUserSetting>(true) : nullptr) {
            window->Init();
        }
    } else if (name == "crashBtn") {
        UIManager* manager = UIManager::Instance();
        if (auto* window = manager ? manager->OpenWindow<UIAward>(true) : nullptr) window->Init();
    } else if (name == "moreBtn") {
        UIManager* manager = UIManager::Instance();
        if (auto* window = manager ? manager->OpenWindow<UISDKPopProductReferral>(true) : nullptr)
            window->Init().Forget("referral list");
    }
    AudioManager::I().Play(E_AudioType::Click, 1);
}

void TopRoot::QuitApk() {
    engine::Log::Info("quit requested from the top bar");
    engine::Engine::Current().RequestQuit();
}

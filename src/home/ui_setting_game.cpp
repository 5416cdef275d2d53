/*
 * Routes the window's clicks by node name: FlipSwitch gets the name first, and what it turns down
 * is tried as continue, close or home.
 */
#include "home/ui_setting_game.h"

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

void UIGameSetting::Describe(engine::TypeInfo<UIGameSetting>& type) {
    DescribeShared(type);
    type.Method("Init", &UIGameSetting::Init).Method("OnBtnClick", &UIGameSetting::OnBtnClick);
}

void UIGameSetting::Init() {
    OpenShared();
    AudioManager::I().Play("chime_bell", 1);
}

void UIGameSetting::OnBtnClick(engine::Button* button) {
    if (!button || IsClosing()) return;
    const std::string& name = button->GetNode()->Name();
    if (!FlipSwitch(name)) {
        if (name == "continueBtn" || name == "closeBtn") {
            Close();
        } else if (name == "mapBtn") {
            KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::OnGameHome);
            Close();
        }
    }
    // Reached for names that match nothing too; a null button or a window already closing returned
    // earlier without a sound.
    AudioManager::I().Play(E_AudioType::Click, 1);
}

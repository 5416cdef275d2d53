/*
 * Fills the language dropdown from kLanguages and turns clicks and list changes into actions. List
 * positions and kLanguages indices are the same numbers: Start adds the texts in array order,
 * IndexOfLanguage turns the current language into a position, and OnChanged turns a position back
 * into a code. Buttons are told apart by node name, with the shared FlipSwitch tried first.
 */
#include "home/ui_setting_user.h"

#include <vector>

#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "backend/os_ad_config.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;
using KluvUtils::I18n::I18N;

void UIUserSetting::Describe(engine::TypeInfo<UIUserSetting>& type) {
    DescribeShared(type);
    type.Field("txtVersion", &UIUserSetting::txtVersion)
        .Field("dropdown", &UIUserSetting::dropdown)
        .Method("Init", &UIUserSetting::Init)
        .Method("OnBtnClick", &UIUserSetting::OnBtnClick)
        .Method("OnChanged", &UIUserSetting::OnChanged);
}

// ID, the third entry, gives 2; EN gives 0, so callers must test for >= 0 and not for non-zero.
int UIUserSetting::IndexOfLanguage(KluvUtils::I18n::LanguageCode code) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].code == code) return static_cast<int>(i);
    return -1;
}

void UIUserSetting::Start() {
    if (txtVersion) txtVersion->SetText(appVersion);
    engine::Dropdown* list = dropdown.Get();
    if (!list) return;
    list->ClearOptions();
    std::vector<std::string> texts;
    for (const LanguageOption& option : kLanguages) texts.emplace_back(option.text);
    list->AddOptions(texts);
    // Set without notifying, because a notified change would run OnChanged, with its click sound
    // and refresh event, just for opening the window.
    if (const int index = IndexOfLanguage(I18N::I().gameLang()); index >= 0)
        list->SetValueWithoutNotify(index);
    list->RefreshShownValue();
}

void UIUserSetting::Init() { OpenShared(); }

void UIUserSetting::OnBtnClick(engine::Button* button) {
    if (!button || IsClosing()) return;
    AudioManager::I().Play(E_AudioType::Click, 1);
    const std::string& name = button->GetNode()->Name();
    if (FlipSwitch(name)) return;
    if (name == "service") {
        OpenPage(OSAdConfigManager::I().UserAgreement(), "user agreement");
    } else if (name == "privacy") {
        OpenPage(OSAdConfigManager::I().UserPrivacy(), "privacy policy");
    } else if (name == "continueBtn" || name == "closeBtn") {
        Close();
    } else if (name == "mapBtn") {
        GlobalEvent::Dispatcher(GlobalEvents::OnGameHome);
        Close();
    }
}

void UIUserSetting::OpenPage(const std::string& address, std::string_view what) {
    if (address.empty()) {
        engine::Log::Warn("no address is set for the {} page", what);
        return;
    }
    engine::OpenAddress(address);
}

void UIUserSetting::OnChanged() {
    AudioManager::I().Play(E_AudioType::Click, 1);
    // A missing dropdown gives -1, which fails the range check below: the language stays as it is,
    // while the log line and the refresh event still go out.
    const int index = dropdown ? dropdown->Value() : -1;
    if (index >= 0 && index < static_cast<int>(kLanguages.size()))
        I18N::I().setLanguage(kLanguages[static_cast<size_t>(index)].code);
    engine::Log::Info("language list index {}", index);
    GlobalEvent::Dispatcher(GlobalEvents::OnRefreshLanguage);
}

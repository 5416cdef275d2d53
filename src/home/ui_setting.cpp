/*
 * Connects the settings controls to AudioManager, which holds the live switches and volumes.
 * Opening copies that state into the controls, and each change is applied at once, while slider
 * volumes reach the preference store only on Close. Music is paused from OpenShared until Close,
 * so the two calls belong together.
 */
#include "home/ui_setting.h"

#include "app/audio_manager.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "ui_kit/switch/index_components.h"
#include "utils/tranform_extend.h"

namespace {

// Frame 1 is the on picture and frame 0 the off one. A null button is ignored.
void ShowSwitch(engine::Button* button, bool on) {
    if (!button) return;
    for (auto* frame : button->GetNode()->GetComponentsInChildren<KluvUI::UIFrameIndex>(true))
        frame->SetIndex(on ? 1 : 0);
}

}  // namespace

void UISettingWindow::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
    KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UISettingWindow::OpenShared() {
    closing_ = false;
    if (pop) pop->PopStart();
    AudioManager& audio = AudioManager::I();
    audio.PauseBGM();
    RefreshButtonState();
    // Set without notifying, so filling in the current volume does not count as a drag and mark it
    // for saving.
    if (engine::Slider* slider = musicSlider.Get()) slider->SetValueWithoutNotify(audio.volumeBGM);
    if (engine::Slider* slider = soundSlider.Get()) slider->SetValueWithoutNotify(audio.volumeSE);
}

void UISettingWindow::RefreshButtonState() {
    const AudioManager& audio = AudioManager::I();
    ShowSwitch(musicButton.Get(), audio.canPlayMusic);
    ShowSwitch(soundButton.Get(), audio.canPlaySound);
    ShowSwitch(vibrateButton.Get(), audio.canPlayerShake);
}

// Returns false for a name that is not a switch, so the caller can tell it was not handled.
bool UISettingWindow::FlipSwitch(std::string_view name) {
    AudioManager& audio = AudioManager::I();
    if (name == "music")
        audio.SetMusicOpen(!audio.canPlayMusic);
    else if (name == "sound")
        audio.SetSoundOpen(!audio.canPlaySound);
    else if (name == "vibrate")
        audio.SetShakeOpen(!audio.canPlayerShake);
    else
        return false;
    RefreshButtonState();
    return true;
}

// Each step is heard at once but only the last is stored: a drag through 0.2, 0.5 and 0.8 saves
// 0.8.
void UISettingWindow::OnDragSlider_Music(float pg) {
    isMusicDirty = true;
    musicTargetPg = pg;
    AudioManager::I().SetVolumeBGM(pg);
}

void UISettingWindow::OnDragSlider_Sound(float pg) {
    isSoundDirty = true;
    soundTargetPg = pg;
    AudioManager::I().SetVolumeSE(pg);
}

void UISettingWindow::Close() {
    if (closing_) return;
    closing_ = true;
    // Without an engine or a store the saving is skipped, but the window still closes.
    if (engine::PreferenceStore* prefs =
            engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr) {
        if (isMusicDirty) prefs->SetFloat(AudioManager::kBgmVolumeKey, musicTargetPg);
        if (isSoundDirty) prefs->SetFloat(AudioManager::kSeVolumeKey, soundTargetPg);
    }
    if (pop) pop->PopEnd();
    AudioManager::I().RemuseBGM();
}

#pragma once
// What the two settings windows share: the music, sound and vibration switches, the two volume
// sliders, the music held silent while the window is open, and the close that saves the volumes.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UISettingWindow : public engine::Component {
public:
    engine::Ref<KluvUI::UIPopAnimate> pop;
    /// Every UIFrameIndex under a switch shows frame 1 while it is on and 0 while it is off.
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> vibrateButton;
    /// Put at the saved volumes each time the window opens; their changes come back through
    /// OnDragSlider_Music and OnDragSlider_Sound.
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    float musicTargetPg = 1;
    float soundTargetPg = 1;
    /// Set by the first move of a slider and kept for the life of the window, so every later close
    /// saves the last value again.
    bool isMusicDirty = false;
    bool isSoundDirty = false;

    template <class T>
    static void DescribeShared(engine::TypeInfo<T>& type) {
        type.Field("pop", Of<T>(&UISettingWindow::pop))
            .Field("musicButton", Of<T>(&UISettingWindow::musicButton))
            .Field("soundButton", Of<T>(&UISettingWindow::soundButton))
            .Field("vibrateButton", Of<T>(&UISettingWindow::vibrateButton))
            .Field("musicSlider", Of<T>(&UISettingWindow::musicSlider))
            .Field("soundSlider", Of<T>(&UISettingWindow::soundSlider))
            .Method("OnDragSlider_Music", Of<T>(&UISettingWindow::OnDragSlider_Music))
            .Method("OnDragSlider_Sound", Of<T>(&UISettingWindow::OnDragSlider_Sound))
            .Method("Close", Of<T>(&UISettingWindow::Close));
    }

    void RefreshButtonState();
    void OnDragSlider_Music(float pg);
    void OnDragSlider_Sound(float pg);
    /// Saves the moved volumes, plays the exit and lets the music play again (unless it is off).
    /// Only the first call of a showing does anything.
    void Close();
    bool IsClosing() const { return closing_; }

protected:
    void Wake() override;
    /// The opening both windows share: the enter, the music held, the switches and sliders shown.
    void OpenShared();
    /// Turns the switch named by a button ("music", "sound", "vibrate"); false for other names.
    bool FlipSwitch(std::string_view name);

private:
    /// A member of this class seen as a member of the window type that describes it.
    template <class T, class M>
    static M T::* Of(M UISettingWindow::* member) {
        return member;
    }

    bool closing_ = false;
};

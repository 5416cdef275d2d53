// The two settings windows: switches, sliders that open at the saved volumes and are saved only
// when moved, the music held while open, the language list, the pages and the way home.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/audio_manager.h"
#include "backend/os_ad_config.h"
#include "engine/platform/system.h"
#include "home/level_play_links.h"
#include "home/ui_setting_game.h"
#include "home/ui_setting_user.h"
#include "home_menu_fixture.h"
#include "ui_kit/switch/index_components.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

namespace {

using KluvEvents::GlobalEvents;
using KluvUtils::I18n::I18N;
using KluvUtils::I18n::LanguageCode;

// Each test calls Start(), opens a window through Open and presses its buttons through Click,
// which hands the button straight to OnBtnClick with no pointer input. Closing takes time, so
// tests wait half a second before they open a window again or check that it is gone.
class SettingsWindowsTest : public HomeMenuTest {
protected:
    // The launcher and the ad settings live outside the fixture and outlast a test. The pages test
    // installs a launcher that captures a local vector by reference, so keeping it would leave a
    // dangling reference for the next caller.
    ~SettingsWindowsTest() override {
        engine::SetAddressLauncher({});
        OSAdConfigManager::I().ApplyOverride({{"UserAgreement", ""}, {"UserPrivacy", ""}});
    }
    template <class T>
    T* Open() {
        // A missing window is reported with EXPECT, since gtest's ASSERT macros return without a
        // value and cannot be used in a function that returns one.
        T* window = manager->GetWindow<T>(true);
        EXPECT_NE(window, nullptr);
        if (window) window->Init();
        Seconds(0.2);  // past the relay's start
        return window;
    }
    template <class T>
    static void Click(T* window, const std::string& name) {
        engine::Node* node = window->GetNode()->FindDeep(name, true);
        ASSERT_NE(node, nullptr) << name;
        window->OnBtnClick(node->template GetComponent<engine::Button>());
    }
    static int Frame(engine::Button* button) {
        return button->GetNode()->GetComponent<KluvUI::UIFrameIndex>()->Index();
    }
    template <class T>
    bool IsOpen() {
        return manager->IsWindowOpen<T>();
    }
};

TEST_F(SettingsWindowsTest, SlidersOpenAtTheSavedVolumesAndOnlyMovedOnesAreSaved) {
    // Stored before Start() so the game finds a saved volume from its first moment; 0.3 differs
    // from the default of 1 that the untouched sound slider shows.
    prefs->SetFloat(AudioManager::kBgmVolumeKey, 0.3f);
    Start();
    auto* window = Open<UIGameSetting>();
    EXPECT_FLOAT_EQ(window->musicSlider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(window->soundSlider->Value(), 1.f);
    window->Close();
    EXPECT_FALSE(prefs->HasKey(AudioManager::kSeVolumeKey)) << "closing untouched writes no volume";
    EXPECT_FLOAT_EQ(prefs->GetFloat(AudioManager::kBgmVolumeKey), 0.3f);

    Seconds(0.5);
    window = Open<UIGameSetting>();
    window->soundSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(AudioManager::I().volumeSE, 0.25f) << "applied at once";
    EXPECT_FLOAT_EQ(window->musicSlider->Value(), 0.3f);
    window->Close();
    EXPECT_FLOAT_EQ(prefs->GetFloat(AudioManager::kSeVolumeKey), 0.25f);
    EXPECT_FLOAT_EQ(prefs->GetFloat(AudioManager::kBgmVolumeKey), 0.3f);

    // The home window opens at the same saved values.
    Seconds(0.5);
    auto* home = Open<UIUserSetting>();
    EXPECT_FLOAT_EQ(home->soundSlider->Value(), 0.25f);
}

TEST_F(SettingsWindowsTest, SwitchesFlipAndShowTheirStateInBothWindows) {
    Start();
    struct Case {
        const char* name;
        bool AudioManager::* state;
        const char* key;
    };
    const Case cases[] = {{"music", &AudioManager::canPlayMusic, AudioManager::kMusicKey},
                          {"sound", &AudioManager::canPlaySound, AudioManager::kSoundKey},
                          {"vibrate", &AudioManager::canPlayerShake, AudioManager::kShakeKey}};
    auto check = [&](auto* window) {
        for (const Case& c : cases) {
            AudioManager& audio = AudioManager::I();
            // Read afresh for each press, because flips carry over from one window to the next.
            // Music goes from true to false in the level window, storing 0 and showing frame 0,
            // then back to true in the home window, storing 1 and showing frame 1.
            const bool before = audio.*c.state;
            Click(window, c.name);
            EXPECT_EQ(audio.*c.state, !before) << c.name;
            // The default of -1 matches neither 0 nor 1, so a switch that saves nothing fails
            // here.
            EXPECT_EQ(prefs->GetInt(c.key, -1), before ? 0 : 1) << c.name;
            engine::Button* button =
                window->GetNode()->FindDeep(c.name, true)->template GetComponent<engine::Button>();
            EXPECT_EQ(Frame(button), before ? 0 : 1) << c.name;
        }
    };
    check(Open<UIGameSetting>());
    manager->GetWindow<UIGameSetting>(true)->Close();
    Seconds(0.5);
    check(Open<UIUserSetting>());
    EXPECT_TRUE(AudioManager::I().canPlayMusic) << "flipped twice";
}

TEST_F(SettingsWindowsTest, MusicIsHeldWhileOpenAndStaysSilentWhenSwitchedOff) {
    Start();
    AudioManager& audio = AudioManager::I();
    auto* window = Open<UIUserSetting>();
    // The pause and the mute are separate states: the window pauses the music while open and lifts
    // the pause on closing, whereas the mute follows the music switch and remains after the pause
    // is gone.
    EXPECT_TRUE(audio.IsPauseBGM());
    window->Close();
    EXPECT_FALSE(audio.IsPauseBGM());
    EXPECT_FALSE(audio.curAudioBGM->mute);

    Seconds(0.5);
    window = Open<UIUserSetting>();
    Click(window, "music");
    window->Close();
    EXPECT_FALSE(audio.IsPauseBGM());
    EXPECT_TRUE(audio.curAudioBGM->mute) << "music is off";
}

TEST_F(SettingsWindowsTest, LevelWindowLeavesForHomeOnceAndIgnoresPressesWhileClosing) {
    Start();
    int* homes = Count(GlobalEvents::OnGameHome);
    auto* window = Open<UIGameSetting>();
    window->OnBtnClick(engine::Node::Create("titleBtn", window->GetNode())->AddComponent<engine::Button>());
    EXPECT_TRUE(IsOpen<UIGameSetting>());
    // These presses follow each other with no time passing, so the window still exists but is
    // already closing after the first. Had the later ones counted, homes would be 2 and the music
    // switched off.
    Click(window, "mapBtn");
    Click(window, "mapBtn");
    Click(window, "music");
    EXPECT_EQ(*homes, 1);
    EXPECT_TRUE(AudioManager::I().canPlayMusic) << "no input once closing";
    Seconds(0.5);
    EXPECT_FALSE(IsOpen<UIGameSetting>());

    for (const char* close : {"continueBtn", "closeBtn"}) {
        window = Open<UIGameSetting>();
        Click(window, close);
        Seconds(0.5);
        EXPECT_FALSE(IsOpen<UIGameSetting>()) << close;
    }
    EXPECT_EQ(*homes, 1);
}

TEST_F(SettingsWindowsTest, LanguageListFollowsTheGameAndSwitchesIt) {
    struct Case {
        LanguageCode running;
        int shown;
    };
    // A language outside the list leaves the first entry chosen.
    for (auto [running, shown] : {Case{LanguageCode::ZH, 1}, {LanguageCode::RU, 5}, {LanguageCode::FR, 0}}) {
        // Each pass needs its own engine run, so the fixture is torn down by hand at the end of
        // the loop. The counters and extra roots are cleared too, so nothing from the stopped run
        // reaches the next one.
        Start();
        I18N::I().setLanguage(running);
        auto* window = Open<UIUserSetting>();
        ASSERT_EQ(window->dropdown->options.size(), 6u);
        EXPECT_EQ(window->dropdown->options[3].text, "Português");
        EXPECT_EQ(window->dropdown->Value(), shown) << static_cast<int>(running);
        TearDown();
        StopEngine();
        counters.clear();
        extraRoots.clear();
    }
    Start();
    int* refreshes = Count(GlobalEvents::OnRefreshLanguage);
    auto* window = Open<UIUserSetting>();
    window->dropdown->SetValue(3);
    EXPECT_EQ(I18N::I().gameLang(), LanguageCode::PT);
    // PT is 5 in the enum but sits at index 3 of the list, while index 5 of the list is Russian.
    // The window therefore has to map between the two; a cast from index to LanguageCode would
    // choose another language.
    EXPECT_EQ(static_cast<int>(I18N::I().gameLang()), 5);
    EXPECT_EQ(*refreshes, 1);
}

TEST_F(SettingsWindowsTest, PagesOpenTheirAddressesAndOtherButtonsOnlyClick) {
    Start();
    std::vector<std::string> opened;
    // Records the last argument, which is the address, in place of opening a browser.
    engine::SetAddressLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    ASSERT_TRUE(OSAdConfigManager::I().ApplyOverride({{"UserAgreement", ""}, {"UserPrivacy", ""}}));
    auto* window = Open<UIUserSetting>();
    Click(window, "service");
    EXPECT_TRUE(opened.empty()) << "no address set";
    // Changed while the window is already open, so the address has to be looked up at the press.
    ASSERT_TRUE(OSAdConfigManager::I().ApplyOverride(
        {{"UserAgreement", "https://example.com/terms"}, {"UserPrivacy", "https://example.com/privacy"}}));
    Click(window, "service");
    Click(window, "privacy");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy"}));

    int* homes = Count(GlobalEvents::OnGameHome);
    const bool music = AudioManager::I().canPlayMusic;
    for (const char* name : {"feedback", "debug", "titleBtn"}) {
        engine::Node* extra = engine::Node::Create(name, window->GetNode());
        window->OnBtnClick(extra->AddComponent<engine::Button>());
    }
    EXPECT_EQ(AudioManager::I().canPlayMusic, music);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(IsOpen<UIUserSetting>());
    EXPECT_EQ(*homes, 0);
    EXPECT_EQ(window->txtVersion->Text(), UIUserSetting::appVersion);
}

}  // namespace

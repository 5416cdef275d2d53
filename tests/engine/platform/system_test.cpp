/*
 * Covers the game's contact with the desktop: locale names, opening web and mail addresses, the
 * clipboard, the screen saver and vibration. Parsing and address checks are plain tables of
 * inputs. Launching is tested first with a recording function in place of the opener and then by
 * really starting a script found through PATH. SDL features are tried both with and without the
 * video subsystem, so the fixture that starts video must shut it down again for the tests that
 * need it absent.
 */
#include "engine/platform/system.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/platform/test_support.h"

namespace engine {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

TEST(LocaleTest, PosixNamesGiveLanguageAndRegion) {
    struct Case {
        const char* name;
        Locale expected;
    };
    // The encoding after the dot and the modifier after "@" are dropped, and the region is put in
    // upper case. A region is two letters or three digits, so "419" is kept while "DEU" is
    // discarded and leaves only the language. C, POSIX, empty and malformed names all fall back to
    // English.
    for (const auto& [name, expected] : {
             Case{"pt_BR.UTF-8", {"pt", "BR"}},
             Case{"en_US", {"en", "US"}},
             Case{"de", {"de", ""}},
             Case{"fr_ca.ISO-8859-1", {"fr", "CA"}},
             Case{"es_419", {"es", "419"}},
             Case{"sr_RS@latin", {"sr", "RS"}},
             Case{"zh_CN.GB18030", {"zh", "CN"}},
             Case{"fil_PH", {"fil", "PH"}},
             Case{"de_DEU", {"de", ""}},
             Case{"C", {"en", ""}},
             Case{"C.UTF-8", {"en", ""}},
             Case{"POSIX", {"en", ""}},
             Case{"", {"en", ""}},
             Case{"1x_YY", {"en", ""}},
         })
        EXPECT_EQ(ParseLocale(name), expected) << name;
    EXPECT_EQ(ParseLocale("pt_BR.UTF-8").Tag(), "pt-BR");
    EXPECT_EQ(ParseLocale("de").Tag(), "de");
}

TEST(LocaleTest, TheFirstSetVariableWins) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        const char* tag;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. An empty LC_ALL counts as unset, so the
    // second case moves on to "de_DE".
    for (const auto& [all, messages, lang, tag] : {
             Case{"ja_JP.UTF-8", "de_DE", "fr_FR", "ja-JP"},
             Case{"", "de_DE", "fr_FR", "de-DE"},
             Case{std::nullopt, std::nullopt, "fr_FR", "fr-FR"},
             Case{std::nullopt, std::nullopt, std::nullopt, "en"},
         }) {
        ScopedEnv a("LC_ALL", all), m("LC_MESSAGES", messages), l("LANG", lang);
        EXPECT_EQ(DeviceLanguage().Tag(), tag);
    }
}

TEST(OpenAddressTest, OnlyCleanWebAndMailAddressesPass) {
    // The scheme may be in any case, and hosts may be numeric or bracketed IPv6. Shell characters
    // such as "$(" and ";" are accepted, because the address is handed over as a single argument
    // and no shell reads it.
    for (const char* good : {"https://example.com/a?b=c#d", "http://127.0.0.1:8080/x", "HTTPS://Example.com",
                             "https://[::1]:80/", "mailto:someone@example.com", "https://x.org/a%20b",
                             "https://x.org/$(id);ls"}) {
        EXPECT_TRUE(IsOpenableAddress(good)) << good;
    }
    // A leading dash could be taken for an option by the opener. Among the rest, 99999 is above
    // the highest port, 65535, "%zz" is not a hex escape, and control or non-ASCII bytes must
    // already be percent-encoded.
    for (const char* bad : {"file:///etc/passwd",
                            "javascript:alert(1)",
                            "-https://x.org",
                            "--help",
                            "https://exa mple.com",
                            "https://x.org/\n",
                            "https://x.org/\t",
                            "https://x.org/\x7f",
                            "https://x.org/\xc3\xa9",
                            "https://x.org/\"a",
                            "https://x.org/`id`",
                            "https://user@evil.com",
                            "https://",
                            "https:x.org",
                            "https://x.org:99999/",
                            "https://x.org:/",
                            "https://-x.org",
                            "ftp://x.org",
                            "https://x.org/%zz",
                            "mailto:",
                            "mailto:-oProxyCommand",
                            "",
                            "x.org"}) {
        EXPECT_FALSE(IsOpenableAddress(bad)) << bad;
    }
}

class OpenAddressLauncherTest : public ::testing::Test {
protected:
    // The test's launcher holds references to its local variables, so it must not outlive the
    // test. An empty function brings back the real launcher, which the next test relies on.
    void TearDown() override { SetAddressLauncher({}); }
};

TEST_F(OpenAddressLauncherTest, TheAddressIsOneArgumentOfTheOpenerAndRefusalsNeverLaunch) {
    std::vector<std::vector<std::string>> launched;
    bool succeed = true;
    SetAddressLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return succeed;
    });
    testing::LogCapture quiet;
    EXPECT_TRUE(OpenAddress("https://example.com/shop?id=1"));
    EXPECT_FALSE(OpenAddress("file:///etc/passwd"));
    succeed = false;
    EXPECT_FALSE(OpenAddress("mailto:help@example.com"));
    // Three calls but two launches: the file address is turned away before the launcher is
    // reached.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/shop?id=1"}));
    EXPECT_EQ(launched[1][1], "mailto:help@example.com");
}

// Runs the real spawn against a stand-in opener found through PATH.
TEST_F(OpenAddressLauncherTest, TheRealLauncherPassesTheAddressWithoutAShell) {
    TempDir dir;
    const auto out = dir / "args.txt";
    const auto script = dir / "xdg-open";
    // The script records how many arguments it got and the first of them. It writes to a temporary
    // name and renames it at the end, so the waiting loop cannot see a half-written file.
    testing::WriteAll(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out.string() +
                                  ".tmp\"\nmv \"" + out.string() + ".tmp\" \"" + out.string() + "\"\n");
    ::chmod(script.c_str(), 0700);
    // With a shell, either part would create a file in the working folder.
    const std::string url = "https://x.org/$(touch$IFS'pwned');touch$IFS'pwned'";
    {
        // The temporary folder comes first so that this script is found before any installed
        // opener. The system folders stay in PATH because the script itself needs mv.
        ScopedEnv path("PATH", dir.path().string() + ":/usr/bin:/bin");
        EXPECT_TRUE(OpenAddress(url));
    }
    // The opener may still be running when OpenAddress returns, so up to 500 x 10 ms = 5 seconds
    // are allowed.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A count of 1 shows that the address was not split, and the text after it shows that nothing
    // in it was expanded.
    EXPECT_EQ(testing::ReadAll(out), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    testing::LogCapture quiet;
    // This folder was never created, so no opener can be found and the failure must reach the
    // caller.
    ScopedEnv path("PATH", (dir / "empty").string());
    EXPECT_FALSE(OpenAddress("https://example.com"));
}

class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // SDL counts subsystem starts, so each start here needs the matching quit in TearDown or
        // video would stay on for later tests.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST(ClipboardTest, WithoutVideoTheTextStaysInTheGame) {
    // Guards the premise: had another test left video running, the checks below would be using
    // SDL's clipboard.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    SdlClipboard clipboard;
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("code 1234");
    EXPECT_EQ(clipboard.GetText(), "code 1234");
}

TEST_F(SdlVideoTest, WithVideoTheClipboardIsSdls) {
    SdlClipboard clipboard;
    clipboard.SetText("invite XY-77");
    // SDL allocates this copy, so it is released with SDL_free and not with delete or free.
    char* seen = SDL_GetClipboardText();
    EXPECT_STREQ(seen, "invite XY-77");
    SDL_free(seen);
    // Set behind the wrapper's back, so returning the text last given to SetText would fail here.
    SDL_SetClipboardText("from elsewhere");
    EXPECT_EQ(clipboard.GetText(), "from elsewhere");
}

TEST_F(SdlVideoTest, KeepScreenAwakeSwitchesTheScreenSaver) {
    EXPECT_TRUE(KeepScreenAwake(true));
    // Keeping the screen awake means the screen saver is off, so the two flags are opposites.
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    EXPECT_TRUE(KeepScreenAwake(false));
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

TEST(KeepScreenAwakeTest, WithoutVideoItReportsFailure) { EXPECT_FALSE(KeepScreenAwake(true)); }

TEST(HapticsTest, PulsesAreCountedAndBoundedWhetherOrNotADeviceExists) {
    SdlHaptics haptics;
    // Only positive lengths count, so the 0 and -5 that follow change neither the count nor the
    // last length.
    haptics.Vibrate(30);
    haptics.Vibrate(0);
    haptics.Vibrate(-5);
    EXPECT_EQ(haptics.VibrateCount(), 1);
    EXPECT_EQ(haptics.LastMilliseconds(), 30);
    haptics.Vibrate(60'000);
    // A pulse is capped at 5000 ms, and it is the capped length that is recorded.
    EXPECT_EQ(haptics.LastMilliseconds(), 5000);
    haptics.Cancel();
    EXPECT_EQ(haptics.VibrateCount(), 2);
    EXPECT_EQ(haptics.CancelCount(), 1);
}

}  // namespace
}  // namespace engine

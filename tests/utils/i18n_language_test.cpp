// Choosing, changing and saving the current language.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "i18n_test_support.h"

namespace KluvUtils::I18n {
namespace {

// Each test loads one shared word table and checks which language the engine ends up with, where
// that choice is saved and who is told about it. Start-up picks the language from the saved text,
// the device locale and the settings, so a test sets those before Start. Later calls to
// setLanguage save the new code and raise the language event, and the font event too while custom
// fonts are on. The events are reached through static functions, so listeners that are locals of a
// test are unsubscribed before they go, or dropped when the engine stops.
constexpr const char* kWords =
    "key,EN,ZH,TW,RU,ES,PT,FR,DE,JP,KO,ID,TH,AR,MA,PH\n"
    "notes,,,,,,,,,,,,,,,\n"
    "hello,Hello,你好,你好,Привет,Hola,Olá,Bonjour,Hallo,こんにちは,,,,,,\n";

class I18nLanguageTest : public I18nTest {
protected:
    // Only the table is written here. Each test still calls Config itself, because some need other
    // settings or none at all.
    I18nLanguageTest() { Write("i18n/Words.csv", kWords); }
};

TEST_F(I18nLanguageTest, StartLanguageComesFromTheSaveTheDeviceOrTheDebugSetting) {
    struct Case {
        const char* what;
        bool langSave, keepDebug;
        const char* saved;  // null: nothing saved
        engine::Locale device;
        const char* defaultLang;
        LanguageCode expected;
    };
    // A saved text that is no exact code gives EN and does not fall through to the device: "fr" on
    // a German device ends in EN, not DE. Korean and Arabic devices also start in EN although KO
    // and AR exist. For Chinese the region decides, with TW and HK giving TW. The debug switch
    // brings in the configured language only while saving is on; with saving off the device still
    // decides.
    const std::vector<Case> cases = {
        {"saved choice wins", true, false, "FR", {"de", "DE"}, "EN", LanguageCode::FR},
        {"save ignored when off", false, false, "FR", {"de", "DE"}, "EN", LanguageCode::DE},
        {"nothing saved: device", true, false, nullptr, {"ja", ""}, "EN", LanguageCode::JP},
        {"Korean device", true, false, nullptr, {"ko", "KR"}, "EN", LanguageCode::EN},
        {"Arabic device", true, false, nullptr, {"ar", "EG"}, "EN", LanguageCode::EN},
        {"Taiwan Chinese", true, false, nullptr, {"zh", "TW"}, "EN", LanguageCode::TW},
        {"Hong Kong Chinese", true, false, nullptr, {"zh", "HK"}, "EN", LanguageCode::TW},
        {"mainland Chinese", true, false, nullptr, {"zh", "CN"}, "EN", LanguageCode::ZH},
        {"Brazilian", true, false, nullptr, {"pt", "BR"}, "EN", LanguageCode::PT},
        {"Indonesian", true, false, nullptr, {"id", ""}, "EN", LanguageCode::ID},
        {"saved text not a code", true, false, "Klingon", {"de", ""}, "EN", LanguageCode::EN},
        {"saved code in lower case", true, false, "fr", {"de", ""}, "EN", LanguageCode::EN},
        {"debug keeps the configured one", true, true, "FR", {"de", ""}, "RU", LanguageCode::RU},
        {"debug keeps the device one", false, true, "FR", {"de", ""}, "RU", LanguageCode::DE},
    };
    for (const auto& c : cases) {
        // Start-up saves the language it picks, so without this the choice of one round would be
        // read as the saved choice of the next.
        prefs->DeleteAll();
        if (c.saved) prefs->SetString(I18N::GAME_LANG, c.saved);
        // The locale has to be in place before Start, since the language is chosen there.
        device = c.device;
        Config("i18n/Words", "", {}, c.langSave, c.keepDebug, c.defaultLang);
        I18N& i18n = Start();
        EXPECT_TRUE(i18n.HasInited()) << c.what;
        EXPECT_EQ(i18n.gameLang(), c.expected) << c.what;
        // Whatever decided, the start-up saves the language it chose.
        EXPECT_EQ(SavedLanguage(), LanguageName(c.expected)) << c.what;
        StopEngine();
    }
}

TEST_F(I18nLanguageTest, ChangingTheLanguageSavesItAndTellsTheListeners) {
    Config("i18n/Words");
    I18N& i18n = Start();
    std::vector<LanguageCode> heard;
    struct Listener {
        std::vector<LanguageCode>* heard;
        void Changed(LanguageCode code) { heard->push_back(code); }
    } listener{&heard};
    // Subscribing after Start keeps the language chosen at start-up out of the list, which then
    // holds only the changes made below.
    I18N::OnLanguageChanged().Subscribe(&listener, &Listener::Changed);
    EXPECT_TRUE(i18n.setLanguage(LanguageCode::DE));
    EXPECT_EQ(i18n.GetValue("hello"), "Hallo");
    EXPECT_EQ(SavedLanguage(), "DE");
    // The overload for text takes the exact name of a code, in capitals.
    EXPECT_TRUE(i18n.setLanguage("JP"));
    EXPECT_EQ(i18n.GetValue("hello"), "こんにちは");
    // Not a member name: nothing changes, nobody is told.
    EXPECT_FALSE(i18n.setLanguage("jp"));
    EXPECT_FALSE(i18n.setLanguage(""));
    EXPECT_EQ(i18n.gameLang(), LanguageCode::JP);
    EXPECT_EQ(SavedLanguage(), "JP");
    EXPECT_EQ(heard, (std::vector<LanguageCode>{LanguageCode::DE, LanguageCode::JP}));
    // The event holds the address of a local object, so the subscription must end before that
    // object does. The change that follows shows that it did.
    I18N::OnLanguageChanged().Unsubscribe(&listener, &Listener::Changed);
    i18n.setLanguage(LanguageCode::EN);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(I18nEventTest, ListenerRemovedDuringARaiseIsNotCalledAndOneAddedWaits) {
    I18nEvent<LanguageCode> event;
    std::vector<std::string> calls;
    struct Listener {
        std::vector<std::string>* calls;
        std::string name;
        I18nEvent<LanguageCode>* event = nullptr;
        // Null for a listener that only records its call. When set, the listener removes the
        // victim and subscribes itself once more, both in the middle of a raise.
        Listener* victim = nullptr;
        void Heard(LanguageCode) {
            calls->push_back(name);
            if (victim) event->Unsubscribe(victim, &Listener::Heard);
            if (victim) event->Subscribe(this, &Listener::Heard);
        }
    };
    // Declared ahead of first, which takes its address as the victim.
    Listener second{&calls, "second"};
    Listener first{&calls, "first", &event, &second};
    event.Subscribe(&first, &Listener::Heard);
    event.Subscribe(&second, &Listener::Heard);
    event.Raise(LanguageCode::FR);
    // The second listener was still subscribed when the raise began, yet it is skipped. The
    // subscription added during the raise waits for the next one; if it ran at once, it would add
    // another each time and the raise would not end.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(event.Count(), 2u);  // first, subscribed twice now
    event.Unsubscribe(&first, &Listener::Heard);
    event.Unsubscribe(&first, &Listener::Heard);
    event.Unsubscribe(&first, &Listener::Heard);  // nothing left to remove
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(I18nLanguageTest, FontSetOfTheLanguageIsAnnouncedOnlyWhileCustomFontsAreOn) {
    Config("i18n/Words");
    I18N& i18n = Start();
    std::vector<std::string> fonts;  // "-" for no set
    struct Listener {
        std::vector<std::string>* fonts;
        // The set is null when the new language has no fonts of its own, so a listener must check
        // it before use.
        void Font(const I18NFonts* set) { fonts->push_back(set ? set->font : "-"); }
    } listener{&fonts};
    I18N::OnFontChanged().Subscribe(&listener, &Listener::Font);
    I18NFonts zh;
    zh.lang = LanguageCode::ZH;
    zh.font = "cjk";
    I18NFonts zhLater = zh;
    zhLater.font = "cjk-later";
    // Both sets are for ZH, to show that the earlier one in the list is taken.
    i18n._langFonts = {zh, zhLater};
    i18n.setLanguage(LanguageCode::ZH);
    EXPECT_TRUE(fonts.empty());
    EXPECT_EQ(i18n.customFont(), nullptr);
    i18n._useCustomFonts = true;
    // ZH is already the current language, but setting it again still announces the font. That is
    // how a switch turned on late takes effect.
    i18n.setLanguage(LanguageCode::ZH);
    ASSERT_NE(i18n.customFont(), nullptr);
    EXPECT_EQ(i18n.customFont()->font, "cjk");  // the first matching set
    i18n.setLanguage(LanguageCode::FR);
    EXPECT_EQ(i18n.customFont(), nullptr);
    // The first change, made with custom fonts off, left no entry. FR has no set and is announced
    // as null.
    EXPECT_EQ(fonts, (std::vector<std::string>{"cjk", "-"}));
    I18N::OnFontChanged().Unsubscribe(&listener, &Listener::Font);
}

TEST_F(I18nLanguageTest, SettingsPlacedOnTheSceneObjectApplyFromTheStart) {
    // The name given here is the one the scene file uses for the component, so it must be
    // registered before the scene is loaded.
    engine::TypeRegistry::Register<I18N>("I18N");
    Config("i18n/Words");
    Write("scenes/Boot.json", R"({"nodes": [{"name": "[I18N]", "I18N": {"_useCustomFonts": true,
        "_langFonts": [{"lang": "ZH", "font": "cjk", "customFontSizeOffset": true, "fontSizeOffsetPercent": -15}]}}]})");
    device = {"zh", "CN"};
    // The engine is started without the fixture's Start, so that the I18N object comes from the
    // scene and brings its own settings.
    StartEngine();
    ASSERT_TRUE(engine->Scenes().LoadScene("Boot"));
    Seconds(0.02);
    I18N& i18n = I18N::Instance();
    // Instance must return the component on the scene's node and not a second object with default
    // settings.
    EXPECT_EQ(i18n.GetNode(), engine->Scenes().FindNode("[I18N]"));
    EXPECT_EQ(i18n.gameLang(), LanguageCode::ZH);
    ASSERT_NE(i18n.customFont(), nullptr);
    // The offset is a percentage of the size: 40 less 15 percent is 34, and 40 plus 15 percent is
    // 46.
    EXPECT_EQ(OffsetFontSize(40, i18n.customFont()->fontSizeOffsetPercent), 34);
    EXPECT_EQ(OffsetFontSize(40, 15), 46);
}

TEST_F(I18nLanguageTest, WithoutSettingsOrTablesEveryLookupIsNeutral) {
    device = {"fr", "FR"};
    I18N& i18n = Start();
    // Without settings the French device is not consulted and English stands.
    EXPECT_EQ(i18n.gameLang(), LanguageCode::EN);
    EXPECT_EQ(i18n.GetValue("hello"), "");
    EXPECT_EQ(i18n.GetValue("hello", "fallback"), "fallback");
    EXPECT_FALSE(i18n.HasKey("hello"));
    EXPECT_EQ(I18N::config(), nullptr);
    EXPECT_FALSE(engine::Problems::All().empty());
    StopEngine();
    // The settings break off in the middle of the JSON. The third start below has sound settings
    // that name a table which does not exist.
    Write("i18n/I18nConfig.json", R"({"defaultLang": "EN", "langWordFile": )");
    EXPECT_EQ(Start().GetValue("hello", "d"), "d");
    StopEngine();
    Config("i18n/Missing");
    EXPECT_EQ(Start().GetValue("hello", "d"), "d");
}

TEST_F(I18nLanguageTest, ListenersAndSettingsEndWithTheEngine) {
    Config("i18n/Words");
    Start();
    struct Listener {
        void Changed(LanguageCode) {}
    } listener;
    I18N::OnLanguageChanged().Subscribe(&listener, &Listener::Changed);
    ASSERT_NE(I18N::config(), nullptr);
    StopEngine();
    // The listener is never unsubscribed here, so stopping the engine has to drop it; otherwise
    // the event would keep the address of a local that is gone.
    EXPECT_EQ(I18N::OnLanguageChanged().Count(), 0u);
    EXPECT_EQ(I18N::config(), nullptr);
}

}  // namespace
}  // namespace KluvUtils::I18n

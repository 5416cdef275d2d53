// Lookups by key: the English fallback, defaults, line breaks and numbered placeholders.
#include <gtest/gtest.h>

#include "i18n_test_support.h"

namespace KluvUtils::I18n {
namespace {

// Lookups run against one small table whose gaps are deliberate: a missing cell, an empty cell and
// an empty key each lead GetValue down a different path. The I18n tests start the engine, switch
// the language and compare the shown text, since the current language decides where a lookup
// begins. The remaining tests call the helpers for placeholders, asset names and language codes
// directly and need no engine.
class I18nLookupTest : public I18nTest {
protected:
    I18nLookupTest() {
        // The doubled backslash puts a backslash and an n into the file, not a line break, and
        // GetValue is expected to show a real break for them. The ZH text of score swaps its two
        // placeholders. The last row has an empty key and a text in English only.
        Write("i18n/Words.csv",
              "key,EN,ZH,FR\n"
              "-\n"
              "both,Both,都,Les deux\n"
              "only_en,English only\n"
              "zh_empty,Yes,,Oui\n"
              "two_lines,First\\nSecond,第一\\n第二\n"
              "score,{0}/{1},{1}比{0}\n"
              ",empty key\n");
        Config("i18n/Words");
    }
};

TEST_F(I18nLookupTest, CurrentLanguageThenEnglishThenTheDefault) {
    I18N& i18n = Start();
    i18n.setLanguage(LanguageCode::ZH);
    struct Case {
        const char* key;
        const char* defaultText;
        const char* shown;
    };
    // Falling back depends on whether the key is present, not on whether its text is empty. For
    // the empty key neither the English "empty key" nor the default "d" is shown, because ZH has
    // no such entry and the search goes no further.
    for (auto [key, defaultText, shown] : {
             Case{"both", "d", "都"},
             {"only_en", "d", "English only"},
             {"zh_empty", "d", ""},  // present but empty: no fallback
             {"absent", "claim", "claim"},
             {"absent", "", ""},
             {"", "d", ""},  // an empty key ends the lookup at once
             {"two_lines", "", "第一\n第二"},
         })
        EXPECT_EQ(i18n.GetValue(key, defaultText), shown) << key;
    EXPECT_EQ(i18n.GetValue("absent"), "");
    // The message joins the key and the words without a space, and the tests match it in that
    // form.
    EXPECT_TRUE(Logged("absentis not find"));
    EXPECT_EQ(i18n.HasKey("both"), true);
    EXPECT_EQ(i18n.HasKey("only_en"), false);  // HasKey does not fall back
    i18n.setLanguage(LanguageCode::KO);        // a language without a column at all
    EXPECT_EQ(i18n.GetValue("both"), "Both");
    EXPECT_EQ(i18n.GetValue("two_lines"), "First\nSecond");
    i18n.setLanguage(LanguageCode::EN);
    EXPECT_EQ(i18n.GetValue("", "d"), "empty key");  // the current table may hold the empty key
}

TEST_F(I18nLookupTest, MissingKeysAreListedOnceAndLoggedEveryTime) {
    I18N& i18n = Start();
    for (int i = 0; i < 3; ++i) i18n.GetValue("nowhere");
    // Three lookups of the same missing key give one entry in the problem list but three log
    // lines.
    EXPECT_EQ(
        std::count(engine::Problems::All().begin(), engine::Problems::All().end(), "nowhereis not find"), 1);
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& line) { return line == "nowhereis not find"; }),
              3);
}

TEST_F(I18nLookupTest, ParametersFillNumberedPlaceholders) {
    I18N& i18n = Start();
    EXPECT_EQ(i18n.GetValue("score", {"2", "5"}, ""), "2/5");
    i18n.setLanguage(LanguageCode::ZH);
    // The parameters keep their order and the text decides where each one goes, so a translation
    // can turn them round.
    EXPECT_EQ(i18n.GetValue("score", {"2", "5"}, ""), "5比2");
    // With no parameters the placeholders stay as they are.
    EXPECT_EQ(i18n.GetValue("score", {}, ""), "{1}比{0}");
    // The default comes back exactly as given, placeholders and all.
    EXPECT_EQ(i18n.GetValue("absent", {"x"}, "{0}\\n"), "{0}\\n");
}

TEST(FormatIndexedTest, PlaceholdersBracesAndWidths) {
    struct Case {
        const char* text;
        std::vector<std::string> parameters;
        const char* result;
    };
    // A placeholder that cannot be filled stays in the text as written: an index with no
    // parameter, a number too large to read, or a width as large as 99999. A positive width pads
    // on the left and a negative one on the right, so "ab" at -4 gains two spaces behind it, while
    // a longer text is not cut. A format after the colon is accepted but has no effect. A space is
    // allowed after the index but not before it.
    const std::vector<Case> cases = {
        {"{0}/{1}", {"2", "5"}, "2/5"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{{0}} is literal", {"a"}, "{0} is literal"},
        {"{0,-4}|", {"ab"}, "ab  |"},
        {"{0,4}|", {"ab"}, "  ab|"},
        {"{0,3}|", {"é"}, "  é|"},  // widths count characters, not bytes
        {"{0,2}|", {"long"}, "long|"},
        {"{0:N2}", {"7"}, "7"},
        {"{x} {0", {"a"}, "{x} {0"},
        {"} and {", {"a"}, "} and {"},
        {"{-1}{ 0}{0 }", {"a"}, "{-1}{ 0}a"},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
        {"{0,99999}", {"a"}, "{0,99999}"},
        {"价格{0}元", {"３"}, "价格３元"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatIndexed(c.text, c.parameters), c.result) << c.text;
}

TEST(AssetNameTest, FileNameWithoutFoldersOrExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Only a dot in the last part of the path can start an extension, so the folder "a.b" does no
    // harm. A dot at the very start belongs to the name.
    for (auto [path, name] : {Case{"i18n/CSVQuest", "CSVQuest"},
                              {"i18n/lists/Fruit.csv", "Fruit"},
                              {"Words", "Words"},
                              {"a.b/c", "c"},
                              {".hidden", ".hidden"},
                              {"", ""}})
        EXPECT_EQ(AssetName(path), name) << path;
}

TEST(LanguageCodeTest, NamesRoundTripLetterForLetter) {
    for (LanguageCode code : kAllLanguages) EXPECT_EQ(ParseLanguageCode(LanguageName(code)), code);
    EXPECT_EQ(kAllLanguages.size(), 15u);
    EXPECT_EQ(LanguageName(LanguageCode::PH), "PH");
    // Settings may give a language by number, as the 3 for RU below, so moving a code within the
    // enum would change what such a file means.
    EXPECT_EQ(static_cast<int>(LanguageCode::MA), 13);
    for (const char* name : {"en", "En", " EN", "EN ", "", "ENG", "0"})
        EXPECT_FALSE(ParseLanguageCode(name).has_value()) << name;
    I18nConfig config;
    std::string error;
    EXPECT_TRUE(engine::FromJson(nlohmann::ordered_json{{"defaultLang", "TW"}}, config, &error));
    EXPECT_EQ(config.defaultLang, LanguageCode::TW);
    EXPECT_TRUE(engine::FromJson(nlohmann::ordered_json{{"defaultLang", 3}}, config, &error));
    EXPECT_EQ(config.defaultLang, LanguageCode::RU);
    // A name in the wrong case and the number 15, one past the last of fifteen codes counted from
    // 0, are both refused. The RU read before them stays in place.
    EXPECT_FALSE(engine::FromJson(nlohmann::ordered_json{{"defaultLang", "tw"}}, config, &error));
    EXPECT_FALSE(engine::FromJson(nlohmann::ordered_json{{"defaultLang", 15}}, config, &error));
    EXPECT_EQ(config.defaultLang, LanguageCode::RU);
    // The language is written as its name even though it was read from a number.
    EXPECT_EQ(engine::ToJson(config)["defaultLang"], "RU");
}

}  // namespace
}  // namespace KluvUtils::I18n

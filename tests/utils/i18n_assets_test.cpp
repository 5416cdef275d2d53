// The localisation files the game ships: they load cleanly and give every language its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "i18n_test_support.h"
#include "utils/csv/csv_table.h"

namespace KluvUtils::I18n {
namespace {

class I18nAssetsTest : public I18nTest {
protected:
    I18nAssetsTest() {
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
    }
};

/// The placeholders of a text, such as {0} and {1}, in order of appearance.
std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(I18nAssetsTest, ShippedFilesLoadWithoutProblemsAndServeEveryLanguage) {
    I18N& i18n = Start();
    EXPECT_EQ(engine::Problems::All(), std::vector<std::string>{});
    ASSERT_NE(I18N::config(), nullptr);
    EXPECT_TRUE(I18N::config()->langSave);
    EXPECT_EQ(i18n.availableLangs(), std::vector<LanguageCode>(kAllLanguages.begin(), kAllLanguages.end()));

    std::ifstream file(extraRoots.back() / "i18n/LangWord.csv", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const KluvUtils::EasyCSV::CsvTable words("LangWord", text);
    ASSERT_GT(words.RowCount(), 2);
    for (LanguageCode code : kAllLanguages) {
        i18n.setLanguage(code);
        // Every word of the table is translated, with the English text's placeholders.
        for (int row = 2; row < words.RowCount(); ++row) {
            const std::string key = words.Read(row, 0);
            const std::string english = words.Read(row, 1);
            if (key.empty()) continue;
            const std::string shown = i18n.GetValue(key);
            EXPECT_FALSE(shown.empty()) << key << " in " << LanguageName(code);
            EXPECT_EQ(Placeholders(shown), Placeholders(english)) << key << " in " << LanguageName(code);
        }
        // A language's own name reads the same whatever language is chosen.
        EXPECT_EQ(i18n.GetValue("lang_JP"), "日本語") << LanguageName(code);
        EXPECT_FALSE(i18n.GetValue("GalleryList", 1, "name", "").empty()) << LanguageName(code);
        EXPECT_FALSE(i18n.GetValue("^gallery_about").empty()) << LanguageName(code);
    }
    i18n.setLanguage(LanguageCode::EN);
    // Keys the code builds from a number rather than names in a template: the level's four praises.
    engine::Problems::Clear();
    for (int i = 0; i < 4; ++i) EXPECT_NE(i18n.GetValue("combo_" + std::to_string(i)), "") << i;
    EXPECT_EQ(engine::Problems::All(), std::vector<std::string>{});
    EXPECT_EQ(i18n.GetValue("gallery_counter", {"3"}, ""), "Taps: 3");
    EXPECT_EQ(i18n.GetValue("GalleryList", "grape", "name", ""), "Grape");
    EXPECT_EQ(i18n.GetValue("lang_" + std::string(LanguageName(LanguageCode::PH))), "Filipino");
}

}  // namespace
}  // namespace KluvUtils::I18n

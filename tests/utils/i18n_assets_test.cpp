// The localisation files the game ships: they load cleanly and give every language its texts.
#include <gtest/gtest.h>

#include "i18n_test_support.h"

namespace KluvUtils::I18n {
namespace {

class I18nAssetsTest : public I18nTest {
protected:
    I18nAssetsTest() {
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
    }
};

TEST_F(I18nAssetsTest, ShippedFilesLoadWithoutProblemsAndServeEveryLanguage) {
    I18N& i18n = Start();
    EXPECT_EQ(engine::Problems::All(), std::vector<std::string>{});
    ASSERT_NE(I18N::config(), nullptr);
    EXPECT_TRUE(I18N::config()->langSave);
    EXPECT_EQ(i18n.availableLangs(), std::vector<LanguageCode>(kAllLanguages.begin(), kAllLanguages.end()));
    for (LanguageCode code : kAllLanguages) {
        i18n.setLanguage(code);
        // Untranslated keys fall back to English rather than showing empty.
        EXPECT_EQ(i18n.GetValue("gallery_title"), "Widget Gallery") << LanguageName(code);
        EXPECT_EQ(i18n.GetValue("gallery_counter", {"3"}, ""), "Taps: 3") << LanguageName(code);
        EXPECT_EQ(i18n.GetValue("lang_JP"), "日本語") << LanguageName(code);
        EXPECT_EQ(i18n.GetValue("GalleryList", 1, "name", ""), "Apple") << LanguageName(code);
        EXPECT_EQ(i18n.GetValue("GalleryList", "grape", "name", ""), "Grape") << LanguageName(code);
        EXPECT_EQ(i18n.GetValue("^gallery_about"),
                  "Every widget of the kit on one page.\nTap them to try them out.");
    }
    EXPECT_EQ(i18n.GetValue("lang_" + std::string(LanguageName(LanguageCode::PH))), "Filipino");
}

}  // namespace
}  // namespace KluvUtils::I18n

/*
 * Checks how a font library finds files by family and weight, turns a family or alias into a
 * comma-separated fallback list, and reports what it cannot find. Some tests use the library of
 * the shared text system; others build one from a short family list to force gaps. Reports land in
 * the global problem log, so the tests that read it clear it before and after.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/text/text_system.h"
#include "engine/text/text_test_support.h"

namespace engine {
namespace {

// Matches part of a message, so a test need only quote the words that matter to it.
bool Reported(std::string_view words) {
    const auto& all = Problems::All();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& p) { return p.find(words) != std::string::npos; });
}

// Drops the directory, which varies between machines. Without a slash, find_last_of gives npos and
// npos + 1 wraps to 0, so the whole string is kept.
std::string FileName(const std::optional<std::string>& path) {
    return path ? path->substr(path->find_last_of('/') + 1) : "(none)";
}

TEST(FontLibraryTest, FindsTheChosenFamiliesInEachStyle) {
    FontLibrary& fonts = test::SharedText().Fonts();
    struct Case {
        std::string family;
        bool bold;
        std::string file;
    };
    for (const auto& [family, bold, file] : {Case{"Comfortaa", false, "Comfortaa-Regular.ttf"},
                                             {"Comfortaa", true, "Comfortaa-Bold.ttf"},
                                             {"Noto Sans", false, "NotoSans-Regular.ttf"},
                                             {"Noto Sans Arabic", false, "NotoSansArabic-Regular.ttf"},
                                             {"Noto Sans Thai", true, "NotoSansThai-Bold.ttf"},
                                             {"WenQuanYi Micro Hei", false, "wqy-microhei.ttc"}})
        EXPECT_EQ(FileName(fonts.FindFontFile(family, bold)), file) << family;
}

TEST(FontLibraryTest, HoldsOnlyTheFamiliesItWasGiven) {
    // DejaVu is installed on the machine but not chosen: the private set must not see it.
    FontLibrary& fonts = test::SharedText().Fonts();
    EXPECT_FALSE(fonts.HasFamily("DejaVu Sans"));
    EXPECT_EQ(fonts.FindFontFile("DejaVu Sans"), std::nullopt);
    EXPECT_EQ(fonts.ResolveFamilies("display"),
              "Comfortaa,Noto Sans,Noto Sans Arabic,Noto Sans Thai,WenQuanYi Micro Hei");
}

TEST(FontLibraryTest, MissingFamilyIsReportedAndSkipped) {
    Problems::Clear();
    // Construction itself reports the absent family and still loads the rest.
    FontLibrary fonts({"No Such Family", "Noto Sans"});
    EXPECT_TRUE(Reported("'No Such Family' is not installed"));
    EXPECT_FALSE(fonts.HasFamily("No Such Family"));
    EXPECT_TRUE(fonts.HasFamily("Noto Sans"));
    // "display" starts with Comfortaa, which this library was not given.
    EXPECT_EQ(fonts.ResolveFamilies("display"), "Noto Sans");
    EXPECT_TRUE(Reported("'Comfortaa' for 'display' is not loaded"));

    // The absent name is dropped and the others keep the order given, which is not alphabetical.
    fonts.SetFamilyFallbacks("ja", {"Missing Gothic", "WenQuanYi Micro Hei", "Noto Sans"});
    EXPECT_TRUE(Reported("'Missing Gothic' is not installed"));
    EXPECT_EQ(fonts.ResolveFamilies("ja"), "WenQuanYi Micro Hei,Noto Sans");

    EXPECT_EQ(fonts.ResolveFamilies("Noto Sans"), fonts.ResolveFamilies("body"));
    // Checked before the call as well as after, to show that resolving the unknown name is what
    // files the report.
    EXPECT_FALSE(Reported("'nonsense' is neither"));
    EXPECT_EQ(fonts.ResolveFamilies("nonsense"), fonts.ResolveFamilies("body"));
    EXPECT_TRUE(Reported("'nonsense' is neither"));
    Problems::Clear();
}

TEST(FontLibraryTest, UnreadableFontFileIsAnErrorNotACrash) {
    Problems::Clear();
    FontLibrary fonts({"Noto Sans"});
    // A failed add must leave the revision alone, since the set of fonts has not changed.
    const uint64_t revision = fonts.Revision();
    std::string error;
    EXPECT_FALSE(fonts.AddFontFile("/nonexistent/font.ttf", &error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_EQ(fonts.Revision(), revision);
    Problems::Clear();
}

TEST(FontLibraryTest, TextFallsBackWhenTheDisplayFaceIsMissing) {
    Problems::Clear();
    TextSystemOptions options;
    options.fontFamilies = {"Noto Sans"};
    TextSystem text(options);
    // The default style asks for 'display', whose first choice is absent here, so the five letters
    // must come from Noto Sans.
    const TextLayout layout = text.Layout("Hello", TextStyle{}, 0.f, 0.f);
    EXPECT_EQ(layout.missingGlyphs, 0);
    EXPECT_EQ(test::QuadsOfKind(layout, GlyphKind::Fill).size(), 5u);
    EXPECT_TRUE(Reported("'Comfortaa' for 'display' is not loaded"));
    Problems::Clear();
}

}  // namespace
}  // namespace engine

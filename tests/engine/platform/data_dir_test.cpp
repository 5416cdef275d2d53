/*
 * Checks how PrepareDataDir picks the folder for the game's data, creates it and reports failure.
 * Without a requested folder the choice comes from XDG_DATA_HOME and then HOME, so the tests set
 * both variables through ScopedEnv and point them into a temporary folder. The permission bits are
 * read back from disk afterwards, and the failure cases look at the error text as well as the
 * empty result.
 */
#include "engine/platform/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/test_support.h"

namespace engine {
namespace {

using testing::Mode;
using testing::ScopedEnv;
using testing::TempDir;

TEST(DataDirTest, DefaultFollowsXdgThenHomeAndIsMadePrivate) {
    TempDir dir;
    const std::string xdg = (dir / "xdg").string();
    const std::string home = (dir / "home").string();
    struct Case {
        std::optional<std::string> xdg;
        std::filesystem::path expected;
    };
    // A relative XDG_DATA_HOME is treated as if it were unset, so the last two cases both end up
    // under HOME. They share one TempDir, so the third case finds the folder already made by the
    // second and must still succeed.
    for (const auto& [xdgValue, expected] : {
             Case{xdg, dir / "xdg" / "tasty-jumble"},
             Case{"relative/path", dir / "home" / ".local" / "share" / "tasty-jumble"},
             Case{std::nullopt, dir / "home" / ".local" / "share" / "tasty-jumble"},
         }) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdgValue);
        ScopedEnv homeEnv("HOME", home);
        std::string error;
        const auto result = PrepareDataDir(std::nullopt, &error);
        ASSERT_TRUE(result) << error;
        EXPECT_EQ(*result, expected);
        EXPECT_EQ(Mode(expected), 0700u);
        EXPECT_EQ(Mode(expected.parent_path()), 0700u) << "missing parents are private too";
        EXPECT_TRUE(std::filesystem::is_empty(expected)) << "the write check leaves nothing behind";
    }
}

TEST(DataDirTest, AnExistingDefaultIsTightenedButAChosenFolderIsLeftAlone) {
    TempDir dir;
    const auto ours = dir / "xdg" / "tasty-jumble";
    const auto chosen = dir / "mine";
    std::filesystem::create_directories(ours);
    std::filesystem::create_directories(chosen);
    ::chmod(ours.c_str(), 0755);
    ::chmod(chosen.c_str(), 0755);
    // The default folder belongs to the game and goes from 0755 to 0700, while a folder the user
    // names keeps the mode it had.
    ScopedEnv xdgEnv("XDG_DATA_HOME", (dir / "xdg").string());
    std::string error;
    ASSERT_TRUE(PrepareDataDir(std::nullopt, &error)) << error;
    EXPECT_EQ(Mode(ours), 0700u);
    ASSERT_EQ(PrepareDataDir(chosen, &error), chosen) << error;
    EXPECT_EQ(Mode(chosen), 0755u);
}

TEST(DataDirTest, AFolderThatCannotBeMadeOrWrittenGivesOneClearLine) {
    TempDir dir;
    testing::WriteAll(dir / "plain-file", "x");
    std::filesystem::create_directory(dir / "locked");
    ::chmod((dir / "locked").c_str(), 0500);
    struct Case {
        std::filesystem::path requested;
        bool needsNonRoot;  // the superuser may write anywhere
    };
    // The first two cases fail because a plain file stands where a folder is needed. The last two
    // fail because mode 0500 denies writing, both for making a child and for using the folder
    // itself.
    for (const auto& [requested, needsNonRoot] : {
             Case{dir / "plain-file" / "data", false},
             Case{dir / "plain-file", false},
             Case{dir / "locked" / "data", true},
             Case{dir / "locked", true},
         }) {
        // Permission bits do not stop root, so these cases would succeed there and prove nothing.
        if (needsNonRoot && ::geteuid() == 0) continue;
        std::string error;
        EXPECT_FALSE(PrepareDataDir(requested, &error)) << requested;
        EXPECT_NE(error.find(requested.string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(DataDirTest, NoHomeAndNoXdgIsAnErrorThatNamesTheOption) {
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    std::string error;
    EXPECT_FALSE(PrepareDataDir(std::nullopt, &error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine

/*
 * Checks how Resources finds, caches, lists and forgets asset files, using small files written
 * under a temporary folder. Roots are searched in the order given, and asset paths leave out the
 * extension. Typed loads go through a loader registered for the type beforehand; the text loader
 * here counts its calls, so the tests can tell a cached answer from a fresh read. Failed loads
 * also land in the process-wide Problems list, which the fixture empties before each test.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/log.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        base = std::filesystem::temp_directory_path() / ("tj-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(base / "a/scenes");
        std::filesystem::create_directories(base / "b/scenes");
        Write("a/scenes/Home.json", R"({"nodes": []})");
        Write("b/scenes/Home.json", R"({"shadowed": true})");
        Write("b/scenes/Game.json", "{\n  \"nodes\": [\n    oops\n  ]\n}");
        Write("b/tables/level.csv", "a,b\n1,2\n");
        Problems::Clear();
    }
    ~ResourcesTest() override { std::filesystem::remove_all(base); }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((base / name).parent_path());
        std::ofstream(base / name) << text;
    }
    // Text assets as strings, counting the files read.
    static void RegisterTextLoader(Resources& resources, int& loads) {
        resources.RegisterLoader<std::string>(
            [&loads](Resources& r, std::string_view path, std::string* error) {
                ++loads;
                auto text = r.Text(path, error);
                return text ? std::make_shared<std::string>(*text) : nullptr;
            });
    }
    std::filesystem::path base;
};

TEST_F(ResourcesTest, FirstRootWinsAndErrorsNameTheFileAndPlace) {
    Resources resources({base / "a", base / "b"});
    auto home = resources.Json("scenes/Home");
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->contains("nodes"));
    EXPECT_EQ(resources.Json("scenes/Home").get(), home.get());  // cached
    std::string error;
    EXPECT_FALSE(resources.Json("scenes/Game", &error));
    EXPECT_EQ(error, "scenes/Game.json:3:5: malformed JSON");
    EXPECT_EQ(resources.Text("tables/level"), "a,b\n1,2\n");
    // Paths that climb out of the roots or start at the filesystem's own root find nothing,
    // whatever exists there.
    EXPECT_FALSE(resources.Text("../etc/passwd"));
    EXPECT_FALSE(resources.Resolve("/etc/passwd", {""}));
    // Both roots add to one sorted list, where Home appears once though each root has it.
    EXPECT_EQ(resources.List("scenes", ".json"), (std::vector<std::string>{"scenes/Game", "scenes/Home"}));
}

TEST_F(ResourcesTest, AFolderLinkedInListsUnderTheRootsOwnNames) {
    std::filesystem::create_directories(base / "c");
    std::filesystem::create_directory_symlink(base / "b/tables", base / "c/tables");
    Resources resources({base / "c"});
    // The real file lies in b, which is not a root here; its name must still start from the link
    // in c.
    EXPECT_EQ(resources.List("tables", ".csv"), (std::vector<std::string>{"tables/level"}));
    EXPECT_EQ(resources.Text("tables/level"), "a,b\n1,2\n");
}

TEST_F(ResourcesTest, TypedLoadersCacheAndReportMissingAssetsOnce) {
    Resources resources({base / "a", base / "b"});
    int loads = 0;
    RegisterTextLoader(resources, loads);
    EXPECT_EQ(*resources.Load<std::string>("tables/level"), "a,b\n1,2\n");
    resources.Load<std::string>("tables/level");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(resources.Load<std::string>("tables/none"));
    EXPECT_FALSE(resources.Load<std::string>("tables/none"));
    // Two failed loads leave one report, because the failure itself is remembered.
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All()[0].find("Missing asset tables/none"), std::string::npos);
    // No loader is registered for int, so the result is null whatever the path.
    EXPECT_FALSE(resources.Load<int>("anything"));
}

TEST_F(ResourcesTest, ReleasingForgetsWhatNothingHoldsEvenThroughAnotherAsset) {
    Resources resources({base / "a", base / "b"});
    int loads = 0;
    RegisterTextLoader(resources, loads);
    // A "view" holds the text it was made from, as a sprite holds its atlas's picture.
    using View = std::pair<std::shared_ptr<std::string>, size_t>;
    resources.RegisterLoader<View>([](Resources& r, std::string_view path, std::string*) {
        return std::make_shared<View>(r.Load<std::string>(path), 1);
    });
    auto held = resources.Load<View>("scenes/Home");
    resources.Load<View>("tables/level");
    EXPECT_FALSE(resources.Load<std::string>("tables/none"));
    // One call each for Home, level and the missing text: the count rises before the read, so
    // failures count, and the view loader adds nothing.
    ASSERT_EQ(loads, 3);

    // The level's view and then its text go; Home's text stays, held through its view.
    EXPECT_EQ(resources.ReleaseUnused(), 2u);
    EXPECT_EQ(resources.Load<View>("scenes/Home"), held);
    resources.Load<std::string>("scenes/Home");
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(*resources.Load<std::string>("tables/level"), "a,b\n1,2\n");
    EXPECT_EQ(loads, 4);
    // A failure is still remembered: neither loaded nor reported again.
    EXPECT_FALSE(resources.Load<std::string>("tables/none"));
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(Problems::All().size(), 1u);
}

}  // namespace
}  // namespace engine

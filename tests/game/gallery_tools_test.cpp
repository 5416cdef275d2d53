// The gallery's tools menu, on the real game: every page whose template exists opens from its
// entry, shows, and closes again with its own close button, leaving nothing behind.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "end_to_end/game_session.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/gallery_demo.h"
#include "game/level_bot.h"

namespace {

using e2e::json;
using e2e::Session;
using game::LevelBot;

class GalleryToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(e2e::FreshDir("gallery-tools"), 11, "Gallery");
        ASSERT_TRUE(game_->Ok());
        game_->Step(400);
        ASSERT_NE(LevelBot::Find(game_->Tree(), "Canvas/panel"), nullptr) << "the gallery is not showing";
    }

    Session& Game() { return *game_; }

    static bool TemplateExists(std::string_view id) {
        return engine::Engine::Current().LoadJson("templates/gallery/pages/" + std::string(id)) != nullptr;
    }

    /// Opens the menu through its button and presses the entry. The list scrolls, so the entry's
    /// own click is raised rather than a tap that may land outside the visible part of the list.
    void PressEntry(std::string_view id) {
        ASSERT_TRUE(e2e::TapWhenReady(Game(), "Canvas/tools")) << "no tools button";
        Game().Step(30);
        engine::Node* entry = engine::Engine::Current().Scenes().FindNode(
            "Canvas/gallery/toolsMenu/window/list/viewport/content/" + std::string(id));
        ASSERT_NE(entry, nullptr) << "no menu entry " << id;
        auto* button = entry->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << id;
        button->onClick.Invoke();
    }

    /// Every node alive in the game, switched on or not, by path. The resident services ("[Name]"
    /// roots, made on first use and kept for good) are left out: a page may well be the first to
    /// ask for one.
    static std::multiset<std::string> AllNodes() {
        std::multiset<std::string> paths;
        std::vector<std::pair<engine::Node*, std::string>> stack;
        for (engine::Node* root : engine::Engine::Current().Scenes().AllRoots())
            if (!root->Name().starts_with('[')) stack.emplace_back(root, root->Name());
        while (!stack.empty()) {
            auto [node, path] = stack.back();
            stack.pop_back();
            paths.insert(path);
            for (engine::Node* child : node->Children())
                stack.emplace_back(child, path + "/" + child->Name());
        }
        return paths;
    }

    std::set<std::string> Problems() {
        std::set<std::string> all;
        const json stats = Game().Stats();
        for (const json& problem : stats["problems"]) all.insert(problem.get<std::string>());
        return all;
    }

    std::optional<Session> game_;
};

TEST_F(GalleryToolsTest, EveryPageOpensShowsAndClosesWithoutLeavingAnything) {
    int opened = 0;
    for (std::string_view id : game::GalleryDemo::kToolPages) {
        if (!TemplateExists(id)) continue;
        SCOPED_TRACE(std::string(id));
        const std::set<std::string> before = Problems();
        const std::multiset<std::string> nodes = AllNodes();
        PressEntry(id);
        Game().Step(60);
        const std::string page = "Canvas/" + std::string(id);
        json tree = Game().Tree();
        const json* shown = LevelBot::Find(tree, page + "/window");
        ASSERT_NE(shown, nullptr) << "the page did not open";
        EXPECT_GT((*shown)["w"].get<double>(), 0);
        EXPECT_EQ(LevelBot::Find(tree, "gallery/toolsMenu/window"), nullptr) << "the menu stayed open";
        for (const std::string& problem : Problems())
            if (!before.contains(problem)) ADD_FAILURE() << "opening it reported: " << problem;

        // A page may open a window of its own over its close button (the level map shows its daily
        // gift); the close button's own click closes it then.
        if (!e2e::TapNode(Game(), Game().Tree(), page + "/window/close")) {
            engine::Node* close = engine::Engine::Current().Scenes().FindNode(page + "/window/close");
            auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
            ASSERT_NE(button, nullptr) << "no close button";
            button->onClick.Invoke();
        }
        Game().Step(30);  // the menu's pop-out and the end-of-frame destruction
        EXPECT_EQ(LevelBot::Find(Game().Tree(), page), nullptr) << "close left the page";
        const std::multiset<std::string> left = AllNodes();
        if (left != nodes) {
            std::string added, gone;
            for (const std::string& path : left)
                if (left.count(path) > nodes.count(path)) added += "\n  + " + path;
            for (const std::string& path : nodes)
                if (nodes.count(path) > left.count(path)) gone += "\n  - " + path;
            ADD_FAILURE() << "the page did not leave the gallery as it found it:" << added << gone;
        }
        ++opened;
    }
    EXPECT_GT(opened, 0) << "no page template was found";
}

TEST_F(GalleryToolsTest, PageWithoutATemplateIsReportedAndTheGalleryCarriesOn) {
    game::GalleryDemo* gallery = nullptr;
    if (engine::Node* node = engine::Engine::Current().Scenes().FindNode("Canvas/gallery"))
        gallery = node->GetComponent<game::GalleryDemo>();
    ASSERT_NE(gallery, nullptr);
    const int nodes = Game().Stats()["nodes"].get<int>();
    EXPECT_EQ(gallery->OpenToolPage("no_such_page"), nullptr);
    Game().Step(5);
    bool reported = false;
    for (const std::string& problem : Problems())
        reported = reported || problem.find("gallery/pages/no_such_page") != std::string::npos;
    EXPECT_TRUE(reported) << "the missing template was not reported";
    engine::Problems::Clear();  // expected here; the list lasts for the process, so later tests start clean
    EXPECT_EQ(Game().Stats()["nodes"].get<int>(), nodes);
    EXPECT_TRUE(e2e::TapWhenReady(Game(), "Canvas/tools")) << "the gallery stopped taking taps";
}

TEST_F(GalleryToolsTest, QueuedWindowsOfThePopUpPageOpenOneAtATime) {
    PressEntry("pop_up_queue");
    Game().Step(60);
    ASSERT_TRUE(e2e::TapWhenReady(Game(), "pop_up_queue/window/push")) << "no queue button";
    auto showing = [this] {
        std::string shown;
        for (const char* name : {"GalleryQueue1", "GalleryQueue2", "GalleryQueue3"})
            if (LevelBot::Find(Game().Tree(), std::string(name) + "/window/close", true)) shown += name;
        return shown;
    };
    for (const char* name : {"GalleryQueue1", "GalleryQueue2", "GalleryQueue3"}) {
        Game().Step(40);
        EXPECT_EQ(showing(), name) << "one window at a time, in the order queued";
        ASSERT_TRUE(e2e::TapWhenReady(Game(), std::string(name) + "/window/close")) << name;
    }
    Game().Step(40);
    EXPECT_EQ(showing(), "");
    EXPECT_EQ(LevelBot::Text(Game().Tree(), "pop_up_queue/window/status"), "Waiting: 0   Showing: none");
}

}  // namespace

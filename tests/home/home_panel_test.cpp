// The home screen panel: its level label, which optional side buttons it shows, and where each
// button type leads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/data_manager.h"
#include "app/ui_layer_collect.h"
#include "home/ui_daily_rewards.h"
#include "home/ui_home.h"
#include "home_menu_fixture.h"

namespace {

class HomePanelTest : public HomeMenuTest {
protected:
    UIHome* Place() {
        engine::Node* made = UILayerCollect::PlaceTemplate("windows/ui_home", canvas, true);
        EXPECT_NE(made, nullptr);
        return made ? made->GetComponent<UIHome>() : nullptr;
    }
};

TEST_F(HomePanelTest, LabelNamesTheLevelToPlayNext) {
    struct Case {
        int saved;
        const char* label;
    };
    Start();
    for (auto [lv, label] : {Case{0, "level1"}, {4, "level5"}, {199, "level200"}}) {
        DataManager::I().SetLv(lv);
        UIHome* home = Place();
        Seconds(2.0 / 60);
        EXPECT_EQ(home->levelText->Text(), label) << lv;
    }
}

TEST_F(HomePanelTest, SideListsShowOnlyTheirOwnButtons) {
    Start();
    UIHome* home = Place();
    // The template holds "weekly", "UISDKMoreBtn" and "crashBtn" already; each list gets strays.
    for (const char* name : {"crashBtn", "other"}) engine::Node::Create(name, home->leftButtons->GetNode());
    for (const char* name : {"link", "weekly"}) engine::Node::Create(name, home->rightButtons->GetNode());
    Seconds(2.0 / 60);
    auto shown = [](KluvUI::UIDisplayList* list) {
        std::vector<std::string> names;
        for (engine::Node* child : list->GetDisplayObjects()) names.push_back(child->Name());
        return names;
    };
    EXPECT_EQ(shown(home->leftButtons.Get()), (std::vector<std::string>{"weekly", "UISDKMoreBtn"}));
    EXPECT_EQ(shown(home->rightButtons.Get()), (std::vector<std::string>{"crashBtn", "link"}));
}

TEST_F(HomePanelTest, EachButtonTypeOpensItsWindowOrNothing) {
    Start();
    UIHome* home = Place();
    Seconds(2.0 / 60);
    // Types without a window of their own only click; none of them opens the gift window.
    for (const char* type :
         {"crashBtn", "UISDKMoreBtn", "link", "turntable", "saving _pot", "play", "build"}) {
        home->OnButtonDown(type);
        EXPECT_FALSE(manager->IsWindowOpen<UIDailyRewards>()) << type;
    }

    home->GetNode()->Find("rightColumn/reward/face")->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(manager->IsWindowOpen<UIDailyRewards>());
    EXPECT_EQ(manager->GetWindow<UIDailyRewards>(true)->buttonState->Index(), 1) << "initialised on opening";
}

}  // namespace

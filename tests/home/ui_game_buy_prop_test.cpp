// The buy-prop pop-up in a game canvas with the HUD's prop buttons, the fly and toast pools and the
// congratulations window. Ad requests are recorded and ended by the test.
#include <gtest/gtest.h>

#include <string>

#include "app/audio_pool_registration.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_loader.h"
#include "home/screen_registration.h"
#include "home/ui_game_buy_prop.h"
#include "level/props/prop_btn.h"
#include "rewards/ui_rb_gain_red_bag.h"
#include "support/reward_scene_fixture.h"
#include "ui_kit/fly/fly_components.h"
#include "ui_kit/fly/fly_item.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/tips/tip_components.h"
#include "utils/events/global_event.h"
#include "utils/i18n/i18n.h"

namespace {

using engine::Node;
using KluvEvents::GlobalEvents;

// Tests open the pop-up through PropBtn::openBuyWindow, press its buttons by node path and move
// time on to let the closing, the congratulations and the icon's flight happen. A prop can be paid
// for with coins or by a video. The count in DataManager, the window's state and the
// PropData_Dirty event are checked at separate moments because they change at separate moments.
class BuyPropTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        // The templates name components as text, so their types have to be registered before a
        // template that uses them is built.
        StartRewardScene(R"("windows/ui_game_buy_prop", "rewards/ui_rb_gain_red_bag")", [] {
            RegisterHomeScreenComponents();
            KluvUI::RegisterUiKitListComponents();
            RegisterUiKitFlyComponents();
            RegisterUiKitTipComponents();
            RegisterAppAudioComponents();
        });
        // The level's HUD as far as the window needs it: the tool-prop row, the knife's button,
        // the effect and tip roots and the pools of the fly emitter and the toast.
        Write("templates/test/hud.json",
              R"({"name": "hud", "rect": {"anchor": "stretch", "size": [0, 0]}, "children": [
            {"name": "tools", "rect": {"anchor": "bottom", "pos": [0, 150], "size": [900, 150]}, "children": [
              {"name": "t0", "rect": {"pos": [-360, 0], "size": [140, 140]}}, {"name": "t1", "rect": {"pos": [-180, 0], "size": [140, 140]}},
              {"name": "t2", "rect": {"pos": [0, 0], "size": [140, 140]}}, {"name": "t3", "rect": {"pos": [180, 0], "size": [140, 140]}},
              {"name": "t4", "rect": {"pos": [360, 0], "size": [140, 140]}}]},
            {"name": "knife", "rect": {"anchor": "left", "pos": [100, 0], "size": [124, 124]}},
            {"name": "fx", "rect": {"anchor": "stretch", "size": [0, 0]}},
            {"name": "tips", "rect": {"anchor": "stretch", "size": [0, 0]}},
            {"name": "Pools", "EasyPoolMgr": {}, "children": [
              {"name": "UIFlyItem", "BhvEasyPool": {"initCacheSize": 1}, "children": [
                {"name": "emitter", "rect": {"size": [10, 10]}, "UIFlyItem": {"isPool": true, "spawnType": 1},
                 "children": [{"name": "icon", "rect": {"size": [90, 90]}, "Image": {"sprite": "ui/coin", "raycastTarget": false}}]}]},
              {"name": "UIMsgTip", "BhvEasyPool": {"initCacheSize": 1}, "children": [
                {"name": "tip", "active": false, "rect": {"size": [800, 130]}, "MsgTip": {"txtInfo": "label"},
                 "children": [{"name": "label", "use": "ui/label"}]}]}]}]})");
        Settle();
        Node* hud = engine::Instantiate("test/hud");
        ASSERT_NE(hud, nullptr);
        hud->SetParent(UIManager::Instance()->GetNode()->Parent(), false);
        NodeRecordCtrl& nodes = NodeRecordCtrl::I();
        // These are the nodes that the fly effect and the tips work with: the knife's button is
        // checked later as a landing target, and fx and tips as the parents of emitters and
        // messages.
        nodes.goUIPropItemRoot = hud->Find("tools");
        nodes.goPropKnife = hud->Find("knife");
        nodes.UIFxRoot = hud->Find("fx");
        nodes.TipRoot = hud->Find("tips");
        Seconds(2.0 / 60);
        dirty = Count(GlobalEvents::PropData_Dirty);
        // Start-up may log problems of its own; clearing them leaves the checks at the end of a
        // test with what came after it.
        engine::Problems::Clear();
    }

    UIGameBuyProp* Open(E_PropType type) {
        PropBtn::openBuyWindow(type);
        return UIManager::Instance()->GetWindow<UIGameBuyProp>(true);
    }
    Node* Find(UIGameBuyProp* window, const std::string& path) {
        Node* node = window->GetNode()->Find("window/" + path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    void Press(UIGameBuyProp* window, const std::string& path) {
        // Calls the handler directly, so even a button on a hidden group can be pressed; a path
        // that is missing is reported by Find and then skipped.
        if (Node* node = Find(window, path)) window->OnBtnClick(node->GetComponent<engine::Button>());
    }
    /// The groups on show, by name, in child order.
    std::string Shown(UIGameBuyProp* window) {
        std::string names;
        for (Node* group : window->displayList->GetDisplayObjects())
            names += (names.empty() ? "" : ",") + group->Name();
        return names;
    }
    static int Props(E_PropType type) { return DataManager::I().GetPropNumByType(type); }
    static void Coins(int coins) { DataManager::I().SetCoinsNum(coins); }

    // Points at the running count of PropData_Dirty events, so a test compares it with an earlier
    // reading rather than with zero.
    int* dirty = nullptr;
};

TEST_F(BuyPropTest, CoinsBuyOneToolPropOnlyWhenEnoughAndTheWindowClosesHalfASecondLater) {
    DataManager::I().UnlockPropState(E_PropType::CandyJar);
    struct Case {
        int coins;
        bool bought;
    };
    // The price is 1600: one coin short, exactly enough and more than enough. The case of 1599
    // must change neither coins nor props.
    for (auto [coins, bought] : {Case{1599, false}, Case{1600, true}, Case{5000, true}}) {
        Coins(coins);
        // Readings from before the window opens let the checks below measure the change in this
        // case alone, as props carry over from one case to the next.
        const int before = Props(E_PropType::CandyJar);
        const int posts = *dirty;
        const size_t tips = NodeRecordCtrl::I().TipRoot->ChildCount();
        UIGameBuyProp* window = Open(E_PropType::CandyJar);
        EXPECT_EQ(Shown(window), "buy,video");
        EXPECT_EQ(window->propPrice->Text(), "1600");
        EXPECT_EQ(window->txtItemNum->Text(), "x1");
        EXPECT_EQ(window->propTip->Text(), KluvUtils::I18n::I18N::I().GetValue("prop_tip_candy_jar"));
        Press(window, "groups/buy");
        Press(window, "groups/buy");  // a second tap in one showing buys nothing more
        EXPECT_EQ(DataManager::I().coinsNum(), bought ? coins - 1600 : coins) << coins;
        EXPECT_EQ(Props(E_PropType::CandyJar), before + (bought ? 1 : 0)) << "kept at once";
        // Each tap without enough coins adds a message, so two taps give 2; after a purchase the
        // second tap is ignored and adds none.
        EXPECT_EQ(NodeRecordCtrl::I().TipRoot->ChildCount(), tips + (bought ? 0u : 2u))
            << "a no-coins tip a tap";
        // 0.45 s falls just before the closing at 0.5 s. The prop is already counted, yet no event
        // has gone out, because that waits for the icon.
        Seconds(0.45);
        EXPECT_TRUE(window->GetNode()->ActiveSelf());
        EXPECT_EQ(*dirty, posts) << "the button hears of it when the icon lands";
        Seconds(0.5);
        EXPECT_EQ(window->GetNode()->ActiveSelf(), !bought) << "closed 0.5 s after the grant";
        // By the end of this wait 2.45 s have passed since the taps and the icon has landed, which
        // accounts for the single post.
        Seconds(1.5);
        EXPECT_EQ(*dirty, posts + (bought ? 1 : 0));
        if (!bought) {
            Press(window, "closeBtn");
            Seconds(3);
        }
    }
    // The test scene has no built sounds or atlases; everything else the window uses must be there.
    for (const std::string& problem : engine::Problems::All())
        EXPECT_TRUE(problem.find("audio/") != std::string::npos || problem.find("atlas") != std::string::npos)
            << problem;
}

TEST_F(BuyPropTest, AWatchedVideoPaysOnePropWhenTheCongratulationsCloseAndASkippedOneNothing) {
    DataManager::I().UnlockPropState(E_PropType::BigHammer);
    Coins(300);
    UIGameBuyProp* window = Open(E_PropType::BigHammer);
    Press(window, "groups/video");
    EndAd(false);
    Seconds(1);
    EXPECT_EQ(Props(E_PropType::BigHammer), 0);
    EXPECT_TRUE(window->GetNode()->ActiveSelf()) << "a skipped video leaves the offer open";
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen<UIRBGainRedBag>());

    Press(window, "groups/video");
    Press(window, "groups/video");
    // One request from the skipped video and one from the new try make 2; the third tap adds none.
    ASSERT_EQ(requests.size(), 2u) << "a tap while the video plays asks for nothing more";
    Answer("0");
    EndAd(true);
    Seconds(0.2);
    ASSERT_TRUE(UIManager::Instance()->IsWindowOpen<UIRBGainRedBag>());
    // Checked before and after the Close() below: the prop count rises from 0 to 1 with the
    // closing and not with the end of the video.
    EXPECT_EQ(Props(E_PropType::BigHammer), 0) << "paid when the congratulations close";
    UIManager::Instance()->GetWindow<UIRBGainRedBag>()->Close();
    Seconds(0.5);
    EXPECT_EQ(Props(E_PropType::BigHammer), 1);
    EXPECT_EQ(DataManager::I().coinsNum(), 300) << "a video costs no coins";
    Seconds(1);
    EXPECT_FALSE(window->GetNode()->ActiveSelf());
}

TEST_F(BuyPropTest, AVideoWatchedAfterTheOfferWasClosedStillPaysOnceAndReportsNothing) {
    DataManager::I().UnlockPropState(E_PropType::BigHammer);
    UIGameBuyProp* window = Open(E_PropType::BigHammer);
    Press(window, "groups/video");
    // The offer closes while the video is still running, so the payment cannot depend on the
    // window being open.
    Press(window, "closeBtn");
    Seconds(1);
    ASSERT_FALSE(window->GetNode()->ActiveSelf());
    Answer("0");
    EndAd(true);
    Seconds(0.2);
    ASSERT_TRUE(UIManager::Instance()->IsWindowOpen<UIRBGainRedBag>());
    UIManager::Instance()->GetWindow<UIRBGainRedBag>()->Close();
    Seconds(2);
    EXPECT_EQ(Props(E_PropType::BigHammer), 1);
    EXPECT_FALSE(window->GetNode()->ActiveSelf());
    for (const std::string& problem : engine::Problems::All())
        EXPECT_TRUE(problem.find("audio/") != std::string::npos || problem.find("atlas") != std::string::npos)
            << problem;
}

TEST_F(BuyPropTest, ABasicPropAtZeroIsOfferedForAVideoOnlyAndFliesToItsOwnButton) {
    Coins(5000);
    UIGameBuyProp* window = Open(E_PropType::Knife);
    EXPECT_EQ(Shown(window), "video");
    EXPECT_EQ(window->propTip->Text(), KluvUtils::I18n::I18N::I().GetValue("prop_tip_knife"));
    EXPECT_FALSE(window->propTip->Text().empty());
    Press(window, "groups/buy");  // not on show; even so it sells nothing for nothing
    EXPECT_EQ(DataManager::I().coinsNum(), 5000);
    EXPECT_EQ(Props(E_PropType::Knife), 0);

    Press(window, "groups/video");
    EndAd(true);
    UIManager::Instance()->GetWindow<UIRBGainRedBag>()->Close();
    Seconds(0.3);
    EXPECT_EQ(Props(E_PropType::Knife), 1);
    // While the icon flies, its emitter hangs under UIFxRoot, where its target can be read.
    auto* emitter = NodeRecordCtrl::I().UIFxRoot->GetComponentInChildren<KluvUI::UIFlyItem>();
    ASSERT_NE(emitter, nullptr);
    // The knife has a button outside the tools row, so the target must be that button's own
    // position.
    EXPECT_EQ(emitter->targetPosition, NodeRecordCtrl::I().goPropKnife->Position());
    Seconds(3);
    EXPECT_EQ(NodeRecordCtrl::I().UIFxRoot->GetComponentInChildren<KluvUI::UIFlyItem>(), nullptr)
        << "the emitter went back to its pool";
}

TEST_F(BuyPropTest, ALockedToolPropShowsOnlyTheLevelThatUnlocksIt) {
    // Plenty of coins, so that a missing buy group is due to the lock and not to a lack of money.
    Coins(5000);
    for (E_PropType type : {E_PropType::GoldenShovel, E_PropType::BigHammer, E_PropType::CandyJar}) {
        UIGameBuyProp* window = Open(type);
        EXPECT_EQ(Shown(window), "locked");
        const std::string level = std::to_string(ConfigManager::GetPropUnlockLevel(static_cast<int>(type)));
        EXPECT_EQ(window->lockTips->Text(),
                  KluvUtils::I18n::I18N::I().GetValue("pass_level_x_unlock", {level}, {}));
        // The comparison above would also hold if both texts lacked the number, so the level is
        // looked for separately.
        EXPECT_NE(window->lockTips->Text().find(level), std::string::npos);
        window->Close();
        Seconds(0.5);
    }
}

TEST_F(BuyPropTest, ALanguageChangeWhileOpenRewritesTheDescription) {
    DataManager::I().UnlockPropState(E_PropType::Blender);
    UIGameBuyProp* window = Open(E_PropType::Blender);
    const std::string english = window->propTip->Text();
    ASSERT_TRUE(KluvUtils::I18n::I18N::I().setLanguage("ZH"));
    // Sent after the language is set, so whoever answers it already reads the new texts. The
    // window stays open; its description has to change in place.
    KluvEvents::GlobalEvent::Dispatcher(GlobalEvents::OnRefreshLanguage);
    // Without a difference from the English text, the next check could pass on a description that
    // was never rewritten.
    EXPECT_NE(window->propTip->Text(), english);
    EXPECT_EQ(window->propTip->Text(), KluvUtils::I18n::I18N::I().GetValue("prop_tip_blender"));
}

TEST_F(BuyPropTest, APaidPropIsKeptWhenTheSceneEndsBeforeItsIconLands) {
    DataManager::I().UnlockPropState(E_PropType::Blender);
    // Exactly the price of this prop, so the balance ends at 0.
    Coins(1200);
    UIGameBuyProp* window = Open(E_PropType::Blender);
    Press(window, "groups/buy");
    // 0.1 s is enough to take the coins but too short for the icon to land; loading the scene then
    // cuts the flight off.
    Seconds(0.1);
    ASSERT_TRUE(engine->Scenes().LoadScene("Game"));
    Seconds(1);
    EXPECT_EQ(Props(E_PropType::Blender), 1);
    EXPECT_EQ(DataManager::I().coinsNum(), 0);
    EXPECT_TRUE(DataManager::I().mIsDirty) << "the record will be saved";
}

}  // namespace

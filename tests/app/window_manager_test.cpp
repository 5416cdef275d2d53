#include <gtest/gtest.h>

#include <limits>

#include "app/app_registration.h"
#include "app/audio_manager.h"
#include "app/ui_alert_open.h"
#include "app/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "utils/kit_engine_fixture.h"

namespace {

/// A window type and a receiver of its buttons' messages.
class TestWindow : public engine::Component {
public:
    std::vector<std::string> clicks;
    static void Describe(engine::TypeInfo<TestWindow>& type) {
        type.Method("OnBtnClick", &TestWindow::OnBtnClick);
    }
    void OnBtnClick(engine::Button* button) { clicks.push_back(button ? button->GetNode()->Name() : "null"); }
};
class OtherWindow : public engine::Component {};

class WindowManagerTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override {
        Write("templates/windows/test.json",
              R"({"name": "TestWindow", "rect": {"size": [300, 200], "pos": [40, 50]}, "scale": [2, 2, 2],
                  "TestWindow": {}, "children": [{"name": "ok", "Image": {}, "Button": {}}]})");
        Write("templates/windows/other.json", R"({"name": "OtherWindow", "OtherWindow": {}})");
        StartEngine();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        RegisterAppWindowComponents();
        engine::TypeRegistry::Register<TestWindow>("TestWindow");
        engine::TypeRegistry::Register<OtherWindow>("OtherWindow");
    }

    /// A canvas with the manager and two layers; the first holds an existing window "Hud".
    void MakeScene(const std::string& lowerLayer = R"({"mTemplateList": ["windows/test"]})") {
        Write("scenes/Ui.json", R"({"nodes": [{"name": "Canvas", "Canvas": {}, "children": [
            {"name": "hud", "UILayerCollect": {"hideOnStart": true, "mEnterList": ["Hud"]},
             "children": [{"name": "Hud", "OtherWindow": {}}, {"name": "Hidden"}]},
            {"name": "pop", "UILayerCollect": )" +
                                    lowerLayer + R"(, "children": [{"name": "holder"}]},
            {"name": "ui", "UIManager": {"layerList": ["../hud", "../pop"]}}]}]})");
        ASSERT_TRUE(engine->Scenes().LoadScene("Ui"));
        Seconds(1.0 / 60);
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
        canvas = engine->Scenes().FindNode("Canvas");
        pop = canvas->Find("pop");
    }
    engine::Node* Blocker() const { return manager->mBlocker.Get(); }

    UIManager* manager = nullptr;
    engine::Node* canvas = nullptr;
    engine::Node* pop = nullptr;
};

TEST_F(WindowManagerTest, FirstRequestMakesTheWindowOnceAndLaterOnesReuseIt) {
    MakeScene();
    const size_t before = pop->ChildCount();
    TestWindow* window = manager->GetWindow<TestWindow>(true);
    ASSERT_NE(window, nullptr);
    engine::Node* node = window->GetNode();
    EXPECT_EQ(node->Parent(), pop);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(node->SiblingIndex(), static_cast<int>(pop->ChildCount()) - 1);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1));
    EXPECT_EQ(node->Rect()->SizeDelta(), glm::vec2(0));
    EXPECT_EQ(node->Rect()->AnchoredPosition(), glm::vec2(0));
    EXPECT_TRUE(manager->IsWindowOpen<TestWindow>());

    pop->Find("holder")->SetAsLastSibling();
    EXPECT_EQ(manager->OpenWindow<TestWindow>(), window);
    EXPECT_EQ(pop->ChildCount(), before + 1);
    EXPECT_EQ(node->SiblingIndex(), static_cast<int>(pop->ChildCount()) - 1);
}

TEST_F(WindowManagerTest, HiddenRequestStillComesToTheFrontAndIsNotOpen) {
    MakeScene();
    TestWindow* window = manager->GetWindow<TestWindow>(false);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->GetNode()->ActiveSelf());
    EXPECT_EQ(window->GetNode()->SiblingIndex(), static_cast<int>(pop->ChildCount()) - 1);
    EXPECT_FALSE(manager->IsWindowOpen<TestWindow>());
    manager->GetWindow<TestWindow>(true);
    EXPECT_TRUE(manager->IsWindowOpen<TestWindow>());
    pop->SetActive(false);
    EXPECT_FALSE(manager->IsWindowOpen<TestWindow>());
    // An inactive layer is not searched, and no other layer makes the window.
    EXPECT_EQ(manager->GetWindow<TestWindow>(true), nullptr);
    EXPECT_FALSE(engine::Problems::All().empty());
}

TEST_F(WindowManagerTest, LayerShowsOnlyItsStartListAndFindsExistingWindows) {
    MakeScene();
    engine::Node* hud = canvas->Find("hud");
    EXPECT_TRUE(hud->Find("Hud")->ActiveSelf());
    EXPECT_FALSE(hud->Find("Hidden")->ActiveSelf());
    EXPECT_EQ(manager->GetWindowByName("nothing"), nullptr);
    EXPECT_EQ(manager->GetWindow<OtherWindow>(false)->GetNode(), hud->Find("Hud"));
    EXPECT_EQ(hud->ChildCount(), 2u);
}

TEST_F(WindowManagerTest, WindowsGoUnderTheLayersWindowParent) {
    MakeScene(R"({"mTemplateList": ["windows/other", "windows/test"], "trsRoot": "holder"})");
    TestWindow* window = manager->GetWindow<TestWindow>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetNode()->Parent(), pop->Find("holder"));
}

TEST_F(WindowManagerTest, BlockerCoversTheCanvasAndTheLastTimedLockDecides) {
    MakeScene();
    engine::Node* blocker = Blocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->Name(), "[Blocker]");
    EXPECT_EQ(blocker->Parent(), canvas);
    EXPECT_FALSE(blocker->ActiveSelf());
    auto* own = blocker->GetComponent<engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingOrder(), 29999);
    EXPECT_EQ(blocker->Rect()->AnchorMax(), glm::vec2(1));

    manager->GetWindow<TestWindow>(true);
    manager->LockUserTouch(1.f);
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_EQ(blocker->SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);
    manager->LockUserTouch(0.2f);
    Seconds(0.25);
    EXPECT_FALSE(blocker->ActiveSelf());
    // The first lock's own unlock still comes at 1 s: locks do not count.
    manager->LockUserTouch(true);
    Seconds(0.8);
    EXPECT_FALSE(blocker->ActiveSelf());
    manager->LockUserTouch(true);
    Seconds(1.5);
    EXPECT_TRUE(blocker->ActiveSelf());
    manager->LockUserTouch(false);
    EXPECT_FALSE(blocker->ActiveSelf());
    manager->LockUserTouch(std::numeric_limits<float>::infinity());
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(WindowManagerTest, ButtonRelayWiresInactiveRootsAndIgnoresQuickRepeats) {
    MakeScene();
    TestWindow* window = manager->GetWindow<TestWindow>(false);
    engine::Node* root = window->GetNode();
    manager->AddBtnListener(root);
    Seconds(0.15);
    // Added after the relay looked: never relayed.
    engine::Node* late = engine::Node::Create("late", root);
    late->AddComponent<engine::Button>();
    root->SetActive(true);
    Seconds(1.0 / 60);
    auto* ok = root->Find("ok")->GetComponent<engine::Button>();
    ok->Press();
    Seconds(0.05);
    ok->Press();
    Seconds(0.2);
    ok->Press();
    late->GetComponent<engine::Button>()->Press();
    Seconds(1.0 / 60);
    EXPECT_EQ(window->clicks, (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(WindowManagerTest, ClickDelaysCountDownPerKey) {
    MakeScene();
    EXPECT_FALSE(manager->IsClickDelay("buy"));
    manager->ResetClickDelay("buy", 0.05f);
    manager->ResetClickDelay("buy", 0.05f);
    EXPECT_TRUE(manager->IsClickDelay("buy"));
    EXPECT_EQ(manager->allClickKeys, std::vector<std::string>{"buy"});
    for (int i = 0; i < 4; ++i) {
        Seconds(1.0 / 60);
        manager->RefreshClickDelay();
    }
    EXPECT_FALSE(manager->IsClickDelay("buy"));
}

class AlertOpenTest : public WindowManagerTest {
protected:
    UIAlertOpen* MakeAlert(const std::string& name) {
        engine::Node* node = engine::Node::Create(name, pop);
        return node->AddComponent<UIAlertOpen>();
    }
};

TEST_F(AlertOpenTest, MusicStaysPausedUntilTheLastPopUpCloses) {
    MakeScene();
    UIAlertOpen* first = MakeAlert("first");
    UIAlertOpen* second = MakeAlert("second");
    first->Open();
    EXPECT_TRUE(Blocker()->ActiveSelf());
    EXPECT_TRUE(AudioManager::I().IsPauseBGM());
    second->Open();
    second->Open();
    EXPECT_EQ(UIAlertOpen::popNum, 2);
    Seconds(0.25);
    EXPECT_FALSE(Blocker()->ActiveSelf());

    int closed = 0;
    first->Close([&] { ++closed; });
    EXPECT_TRUE(Blocker()->ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(AudioManager::I().IsPauseBGM());
    second->Close([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(AudioManager::I().IsPauseBGM());
    // Closing what is not open runs nothing.
    second->Close([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(UIAlertOpen::popNum, 0);
}

TEST_F(AlertOpenTest, PopUpEndingWhileOpenDoesNotKeepTheMusicPaused) {
    MakeScene();
    UIAlertOpen* alert = MakeAlert("alert");
    alert->Open();
    EXPECT_EQ(UIAlertOpen::popNum, 1);
    engine::DestroyImmediate(alert->GetNode());
    EXPECT_EQ(UIAlertOpen::popNum, 0);
    EXPECT_EQ(UIAlertOpen::nativeAdDialogNums, 0);
    EXPECT_FALSE(AudioManager::I().IsPauseBGM());
    UIAlertOpen* next = MakeAlert("next");
    next->Open();
    next->Close();
    EXPECT_EQ(UIAlertOpen::popNum, 0);
}

}  // namespace

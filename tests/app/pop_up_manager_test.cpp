#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_registration.h"
#include "app/pop_up_manager.h"
#include "app/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "utils/kit_engine_fixture.h"

namespace {

/// A window manager holding the hidden windows "daily" and "offer"; each open action shows its
/// window and notes its name.
class PopUpQueueTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override {
        Write("scenes/Queue.json", R"({"nodes": [{"name": "Canvas", "Canvas": {}, "children": [
            {"name": "ui", "UIManager": {}, "children": [
              {"name": "daily", "active": false}, {"name": "offer", "active": false}]}]}]})");
        StartEngine();
        engine::RegisterUiDrawingComponents();
        RegisterAppWindowComponents();
        ASSERT_TRUE(engine->Scenes().LoadScene("Queue"));
        Seconds(1.0 / 60);
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    void Queue(const std::string& name) {
        PopUpManager::I().Push(
            [this, name] {
                opened.push_back(name);
                if (engine::Node* window = manager->GetWindowByName(name)) window->SetActive(true);
            },
            name);
    }
    void Hide(const std::string& name) { manager->GetWindowByName(name)->SetActive(false); }

    UIManager* manager = nullptr;
    std::vector<std::string> opened;
};

TEST_F(PopUpQueueTest, WindowsOpenOneAfterAnotherAsEachIsHidden) {
    PopUpManager::I().Check();  // nothing queued: nothing happens
    EXPECT_EQ(PopUpManager::I().goCur.Get(), nullptr);

    Queue("daily");
    Queue("offer");
    Queue("daily");
    PopUpManager::I().Check();
    EXPECT_EQ(opened, (std::vector<std::string>{"daily"})) << "a hidden window opens on the first check";
    PopUpManager::I().Check();
    EXPECT_EQ(opened.size(), 1u) << "the next waits while the first shows";

    Hide("daily");
    PopUpManager::I().Check();
    EXPECT_EQ(opened, (std::vector<std::string>{"daily", "offer"}));
    // The queue now waits on the window it opened last, not on the first one, which is hidden.
    PopUpManager::I().Check();
    PopUpManager::I().Check();
    EXPECT_EQ(opened.size(), 2u) << "the third opened over the second";

    Hide("offer");
    PopUpManager::I().Check();
    EXPECT_EQ(opened, (std::vector<std::string>{"daily", "offer", "daily"}));
    EXPECT_TRUE(PopUpManager::I().queue.empty());
}

TEST_F(PopUpQueueTest, NameWithoutAWindowOrWithOneShowingKeepsItsPlace) {
    Queue("later");
    Queue("daily");
    PopUpManager::I().Check();
    PopUpManager::I().Check();
    EXPECT_TRUE(opened.empty()) << "the manager has no window \"later\" yet";
    ASSERT_EQ(PopUpManager::I().queue.size(), 2u);
    EXPECT_EQ(PopUpManager::I().queue.front().second, "later");

    engine::Node* later = engine::Node::Create("later", manager->GetNode());
    later->SetActive(true);  // made, but showing already: it is waited on, not opened again
    PopUpManager::I().Check();
    EXPECT_TRUE(opened.empty());
    later->SetActive(false);
    PopUpManager::I().Check();
    EXPECT_EQ(opened, (std::vector<std::string>{"later"}));

    // A window destroyed while it shows stops being waited on.
    engine::Destroy(later);
    Seconds(1.0 / 60);
    PopUpManager::I().Check();
    EXPECT_EQ(opened, (std::vector<std::string>{"later", "daily"}));
}

}  // namespace

// The service pop-ups: the restart notice restarts the process a second after its button, whatever
// its exit does; the block notice quits as soon as it is closed; the stars of the rate-us window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/os_ad_config.h"
#include "backend/os_data_manager.h"
#include "engine/java/java_interop.h"
#include "engine/platform/system.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rewards/star_rate.h"
#include "rewards/ui_pop_score.h"
#include "rewards/ui_restart_app.h"
#include "rewards/uisdk_pop_prohibit.h"
#include "rewards/uisdk_reset_login.h"
#include "rewards_fixture.h"

namespace {

namespace java = engine::java;

/// A Java side that notes when the restart first reaches for the activity, and has none to give.
class NoActivityRuntime : public java::Runtime {
public:
    // Holds the test's own simulated clock by reference, so the noted times compare directly with
    // clock.UnixMs() in the test.
    explicit NoActivityRuntime(engine::SimulatedClock& clock) : clock_(clock) {}
    java::Value CallStatic(std::string_view, std::string_view, const java::Args&) override { return {}; }
    java::Value GetStatic(std::string_view, std::string_view field) override {
        // Other fields throw as well but are not noted, so the list counts attempts at the
        // activity and nothing else.
        if (field == "currentActivity") reached.push_back(clock_.UnixMs());
        throw java::JavaError("no activity on this desktop");
    }
    java::ObjectRef New(std::string_view, const java::Args&) override { return nullptr; }
    java::ObjectRef Proxy(std::string_view, java::ProxyHandler) override { return nullptr; }

    // Simulated milliseconds of each attempt, in order; its size tells how often the restart was
    // tried.
    std::vector<int64_t> reached;

private:
    engine::SimulatedClock& clock_;
};

class ServicePopupsTest : public RewardsScreensTest {
protected:
    // The runtime is a local of a test body and the launcher captures such locals, while both are
    // registered outside the test. They are taken out here so that nothing later calls into
    // objects that are gone.
    ~ServicePopupsTest() override {
        java::SetRuntime(nullptr);
        engine::SetAddressLauncher({});
    }
    template <class T>
    T* Open() {
        // A window that did not open fails the test but still comes back as null, which is why
        // Init is guarded here.
        T* window = manager->OpenWindow<T>();
        EXPECT_NE(window, nullptr);
        if (window) window->Init();
        Frames(12);  // past the entrance's start and the click relay's first tenth of a second
        return window;
    }
    // Gives null when the window has no node of that name or the node has no button.
    template <class T>
    static engine::Button* ButtonOf(T* window, const char* name) {
        engine::Node* node = window->GetNode()->FindDeep(name, true);
        return node ? node->template GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(ServicePopupsTest, RestartRunsOneSecondAfterItsButtonEvenWhileTheExitGoesOn) {
    Start();
    NoActivityRuntime runtime(clock);
    java::SetRuntime(&runtime);
    auto* window = Open<UIRestartAPP>();
    window->pop->popSettings->speedPopOut = 3.f;  // an exit slower than the restart's wait

    // A button with another name goes straight to the handler. The 90 frames after it are 1.5 s,
    // longer than the restart's wait, so a restart begun by mistake would have shown by then.
    engine::Node* other = engine::Node::Create("btnClose", window->GetNode());
    window->OnBtnClick(other->AddComponent<engine::Button>());
    Frames(90);
    EXPECT_TRUE(runtime.reached.empty()) << "only the restart button acts";
    EXPECT_TRUE(manager->IsWindowOpen<UIRestartAPP>());

    // Through the real relay: the button's click reaches the window as "OnBtnClick".
    ButtonOf(window, "btnGain")->Press();
    // No frame runs between the press and this reading, so it is the exact time of the press.
    const int64_t pressed = clock.UnixMs();
    Frames(1);
    EXPECT_FALSE(window->pop->canvasGroup->Interactable()) << "closing at once";
    Frames(57);  // 0.97 s
    EXPECT_TRUE(runtime.reached.empty());
    // 1 + 57 + 4 frames make 62, or 1.033 s since the press, which is just past the one-second
    // wait.
    Frames(4);
    ASSERT_EQ(runtime.reached.size(), 1u);
    // The relay hands the click over on the frames after the press.
    EXPECT_GE(runtime.reached[0] - pressed, 1000);
    // 17 ms is one 60 Hz frame rounded up, so the restart may come up to two frames late: 1034 ms
    // at most.
    EXPECT_LE(runtime.reached[0] - pressed, 1000 + 2 * 17);
    EXPECT_TRUE(manager->IsWindowOpen<UIRestartAPP>()) << "the exit still plays";
    EXPECT_FALSE(engine->QuitRequested()) << "a failed restart leaves the game running";
    // Three more seconds show that the failed restart is not tried a second time.
    Frames(60 * 3);
    EXPECT_EQ(runtime.reached.size(), 1u);
}

TEST_F(ServicePopupsTest, ClosingTheBlockNoticeQuitsAtOnceWhileItsExitPlays) {
    Start();
    auto* notice = Open<UISDKPopProhibit>();
    EXPECT_FALSE(engine->QuitRequested());
    ButtonOf(notice, "btnQuit")->Press();
    // Checked before any frame has run, so the quit has to happen within the press itself.
    EXPECT_TRUE(engine->QuitRequested());
    Frames(1);
    EXPECT_TRUE(manager->IsWindowOpen<UISDKPopProhibit>()) << "quitting does not wait for the exit";

    // The re-login notice only comes and goes.
    auto* relogin = Open<UISDKResetLogin>();
    relogin->Close();
    Frames(30);
    EXPECT_FALSE(manager->IsWindowOpen<UISDKResetLogin>());
}

TEST_F(ServicePopupsTest, StarsLightUpToTheChoiceAndFourOrMoreOpenTheStorePage) {
    Start();
    OSDataManager::Instance().Init();
    // The package name set here is what the store address must carry as its id below.
    ASSERT_TRUE(OSAdConfigManager::I().ApplyOverride({{"PackageName", "com.example.juice"}}));
    std::vector<std::string> opened;
    engine::SetAddressLauncher([&](const std::vector<std::string>& argv) {
        // The address is expected as the last argument of the launch command.
        opened.push_back(argv.back());
        return true;
    });
    struct Case {
        int stars;
        bool store;
        // Fill of the fifth star's lit picture: full only when five stars are chosen.
        float fifthFill;
    };
    // 3 and 4 stand on either side of the store threshold. The final 1 follows 5, so it also shows
    // that stars lit and filled in an earlier round do not stay so.
    for (auto [stars, store, fifthFill] :
         {Case{3, false, 0.f}, {4, true, 0.f}, {5, true, 1.f}, {1, false, 0.f}}) {
        // Every round ends with the flag set, so without this reset the IsRate check would prove
        // nothing after the first round.
        OSDataManager::Instance().SetIsRate(false);
        opened.clear();
        auto* window = Open<UIPopScore>();
        // A toast lives for two seconds but a round lasts only 42 frames, or 0.7 s. The thanks for
        // 3 stars is still up in the round for 4, so the checks compare with this count and not
        // with zero.
        const size_t toasts = Toasts().size();
        std::vector<engine::Node*> starNodes = window->starGroup->Children();
        ASSERT_EQ(starNodes.size(), 5u);
        // Stars count from 1 and nodes from 0: a choice of 3 clicks node 2, and nodes 0, 1 and 2
        // must be lit.
        starNodes[stars - 1]->GetComponent<StarRate>()->OnButtonClick();

        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(starNodes[i]->Children()[0]->ActiveSelf(), i < stars)
                << stars << " stars, star " << i + 1;
        EXPECT_FLOAT_EQ(starNodes[4]->Children()[0]->GetComponent<engine::UiImage>()->FillAmount(),
                        fifthFill);
        EXPECT_TRUE(OSDataManager::Instance().IsRate()) << stars;
        if (store) {
            EXPECT_EQ(opened, std::vector<std::string>{UIPopScore::kDefaultStoreAddress +
                                                       std::string("?id=com.example.juice")});
            EXPECT_EQ(Toasts().size(), toasts) << stars;
        } else {
            EXPECT_TRUE(opened.empty()) << stars;
            ASSERT_EQ(Toasts().size(), toasts + 1) << stars;
            EXPECT_EQ(TextOf(Toasts().back()), "Thanks!");
        }
        // No frame has run since the click, so the window must stop taking input within the click
        // itself.
        EXPECT_FALSE(window->pop->canvasGroup->Interactable()) << "closing";
        Frames(30);
        EXPECT_FALSE(manager->IsWindowOpen<UIPopScore>()) << stars;
    }
}

}  // namespace

// The developer tools: the frame-rate governor and its panel, the level jump and the photo export.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dev/app_dev_registration.h"
#include "app/dev/debug_flag.h"
#include "app/dev/dev_log_console.h"
#include "app/dev/editor_theme.h"
#include "app/dev/photo_shot.h"
#include "app/dev/ui_demo_button_drag_move.h"
#include "app/dev/ui_demo_test_root.h"
#include "app/game_data.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "ui_kit/switch/ui_switch_child.h"
#include "utils/event_trigger_listener.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/kit_engine_fixture.h"

namespace {

using engine::Node;

// Each test builds its own node tree, then drives the engine frame by frame on the test clock, so
// ten seconds of governing take no real waiting. The tools keep some settings in static hooks,
// which TearDown clears so that one test cannot colour the next.
class DevToolsTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override {
        StartEngine();
        RegisterAppDevComponents();
    }
    // The flag source, picture source and export folder are static and would outlive the test. The
    // listeners write through the counters' addresses, so they must be removed before the vector
    // frees those integers.
    void TearDown() override {
        DevDebugFlag::Install({});
        PhotoShot::SetPictureSource({});
        PhotoShot::SetExportFolder({});
        for (auto& counter : counters) KluvEvents::GlobalEvent::RemoveTarget(counter.get());
    }

    /// Frames of `dt` real seconds each, for `seconds` in all.
    void Run(double seconds, double dt) {
        // The tolerance absorbs the rounding from adding dt again and again; without it a span of
        // three frames could run a fourth. A span that is no multiple of dt is rounded up: 0.1 s
        // at 44.9 fps is 4.49 frames and runs 5.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            // The clock moves first, so anything that reads it during the frame sees the time that
            // dt accounts for.
            clock.Advance(dt);
            engine->Frame(dt, false);
        }
    }
    // A target that was never set reads as -1, which cannot pass for 30 or 60.
    int Target() const { return engine->TargetFrameRate().value_or(-1); }

    // Each count lives on the heap, so the returned pointer stays good when the vector grows. The
    // same address is the listener's target, which is how TearDown finds it again.
    int* Count(const char* name) {
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        KluvEvents::GlobalEvent::AddListener<>(
            name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }

    /// A governor with its test button, panel, rate label and switch, as the shipped template has.
    UIDemoTestRoot* MakeGovernor(bool toggleOn, std::optional<bool> isDebug = std::nullopt) {
        Node* root = Node::Create("governor");
        // The tree stays inactive while it is built, so the governor does not wake before its
        // fields are set. Turning the root on must therefore be the last step.
        root->SetActive(false);
        Node* button = Node::Create("btnTest", root);
        button->EnsureRect().SetSizeDelta({120, 120});
        button->AddComponent<engine::Button>();
        Node* panel = Node::Create("TestPanel", root);
        for (const char* name : {"btnClose", "btnInfiniteProp", "other"})
            Node::Create(name, panel)->AddComponent<engine::Button>();
        auto* label = Node::Create("fpsText", root)->AddComponent<engine::TextLabel>();
        auto* toggle = Node::Create("fpsTog", panel)->AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(toggleOn);
        auto* governor = root->AddComponent<UIDemoTestRoot>();
        governor->btnTest = button;
        governor->TestPanel = panel;
        governor->fpsText = label;
        governor->fpsTog = toggle;
        governor->logConsole = Node::Create("LogConsole", root);
        if (isDebug) {
            governor->debugFromSettings = false;
            governor->isDebug = *isDebug;
        }
        root->SetActive(true);
        return governor;
    }
    // The search goes through all depths because btnTest sits under the root while the others sit
    // under the panel. The name must exist, as the result is used at once.
    engine::Button* ButtonOf(UIDemoTestRoot* governor, const char* name) {
        return governor->GetNode()->FindDeep(name)->GetComponent<engine::Button>();
    }

    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(DevToolsTest, GovernorPicksTheRateTheDeviceEarnsThenOpensAnUncappedWindow) {
    // Frame lengths stand for devices: 40 fps earns 30, 60 fps earns 60; 44.9 is still too slow.
    struct Case {
        double dt;
        int governed;
    };
    for (auto [dt, governed] : {Case{1.0 / 40, 30}, Case{1.0 / 44.9, 30}, Case{1.0 / 60, 60}}) {
        SCOPED_TRACE(1 / dt);
        UIDemoTestRoot* governor = MakeGovernor(true);
        Run(0.1, dt);
        EXPECT_EQ(Target(), 30) << "nothing measured yet";
        // The time so far is about 9.9 s, just short of the ten seconds after which the uncapped
        // window opens.
        Run(9.8, dt);
        EXPECT_EQ(Target(), 30);
        Run(0.3, dt);  // past ten seconds
        EXPECT_EQ(Target(), engine::Engine::kUncapped);
        // At about 11.2 s the window has closed again. The rate measured while the frames ran
        // freely now picks 30 or 60.
        Run(1.0, dt);  // the next cycle chooses from the measures so far
        EXPECT_EQ(Target(), governed) << governor->mLastFps;
        // The measured rate may be off by 8 percent, which is 4.8 at 60 fps and 3.2 at 40 fps.
        EXPECT_NEAR(governor->mLastFps, 1 / dt, 1 / dt * 0.08);
        EXPECT_EQ(governor->fpsText->Text(), UIDemoTestRoot::RateText(governor->mLastFps));
        engine::DestroyImmediate(governor->GetNode());
        Run(dt, dt);
    }
}

TEST_F(DevToolsTest, RateSwitchedOffHidesTheLabelAndPinsTheRateAtThirty) {
    UIDemoTestRoot* governor = MakeGovernor(true);
    Run(2, 1.0 / 60);
    ASSERT_GT(governor->mLastFps, 50.f);
    EXPECT_TRUE(governor->fpsText->GetNode()->ActiveSelf());
    // Comparing colours by band means the measured rate need not be exactly 60.
    EXPECT_EQ(governor->fpsText->Color(), UIDemoTestRoot::RateColour(60));

    governor->fpsTog->SetIsOn(false);
    EXPECT_FALSE(governor->fpsText->GetNode()->ActiveSelf());
    // Switching off also clears the measured rate, and that is why the next choice below falls to
    // 30 on a device that runs at 60.
    EXPECT_EQ(governor->mLastFps, 0.f);
    // 2 s and 8.5 s make 10.5 s, inside the window that opens after ten seconds.
    Run(8.5, 1.0 / 60);  // into the uncapped window of the first cycle
    EXPECT_EQ(Target(), engine::Engine::kUncapped) << "the uncapped windows still run";
    // At 11.6 s the window is over and the governor has chosen again.
    Run(1.1, 1.0 / 60);
    EXPECT_EQ(Target(), 30) << "a fast device without measures is held at 30";

    governor->fpsTog->SetIsOn(true);
    EXPECT_TRUE(governor->fpsText->GetNode()->ActiveSelf());
    // Half a second gives 30 frames. Were the 9.6 s spent switched off counted in as well, the
    // rate would come out near 3 instead of above 50.
    Run(0.5, 1.0 / 60);
    EXPECT_GT(governor->mLastFps, 50.f) << "the time switched off does not count as slow frames";
}

// A limit belongs to the band below it: 50 is yellow and 40 is red. The colour follows the raw
// rate and not the rounded text, so 40.04 and 40 both read "fps: 40.0" but differ in colour.
TEST_F(DevToolsTest, RateLabelTextAndColourBands) {
    struct Case {
        float fps;
        const char* text;
        glm::vec4 colour;
    };
    const glm::vec4 green{0, 1, 0, 1}, yellow{1, 1, 0, 1}, red{1, 0, 0, 1};
    for (const Case& c :
         {Case{59.96f, "fps: 60.0", green}, Case{50.f, "fps: 50.0", yellow},
          Case{40.04f, "fps: 40.0", yellow}, Case{40.f, "fps: 40.0", red}, Case{0.f, "fps: 0.0", red}}) {
        EXPECT_EQ(UIDemoTestRoot::RateText(c.fps), c.text);
        EXPECT_EQ(UIDemoTestRoot::RateColour(c.fps), c.colour) << c.fps;
    }
}

// The first two cases leave the choice to the flag. The last two set the scene's value against the
// flag, and the scene wins both ways.
TEST_F(DevToolsTest, TestButtonShowsOnlyWithTheDebugFlagUnlessTheSceneDecides) {
    struct Case {
        bool flag;
        std::optional<bool> scene;
        bool shown;
    };
    for (auto [flag, scene, shown] : {Case{false, std::nullopt, false}, Case{true, std::nullopt, true},
                                      Case{false, true, true}, Case{true, false, false}}) {
        // The flag is in place before the governor wakes, so it finds this case's answer whenever
        // it asks. It is captured by value because the function stays installed after the loop
        // variable is gone.
        DevDebugFlag::Install([flag] { return flag; });
        UIDemoTestRoot* governor = MakeGovernor(false, scene);
        Run(1.0 / 60, 1.0 / 60);
        EXPECT_EQ(governor->btnTest->ActiveSelf(), shown) << flag;
        EXPECT_EQ(governor->logConsole->ActiveSelf(), shown);
        EXPECT_FALSE(governor->TestPanel->ActiveSelf());
        EXPECT_FALSE(governor->fpsText->GetNode()->ActiveSelf()) << "the label follows the switch, off here";
        // MakeGovernor does not add this component, so finding it shows that the governor did,
        // whether or not the button is shown.
        EXPECT_NE(governor->btnTest->GetComponent<UIDemoButtonDragMove>(), nullptr);
        engine::DestroyImmediate(governor->GetNode());
    }
}

TEST_F(DevToolsTest, PanelButtonsOpenCloseAndRefreshProps) {
    UIDemoTestRoot* governor = MakeGovernor(false, true);
    int* refreshes = Count(KluvEvents::GlobalEvents::PropData_Dirty);
    // A few frames let the governor wire its buttons and place the test button before either is
    // checked.
    Run(0.2, 1.0 / 60);
    // Placed at the middle of the top edge, wholly on screen.
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    // The button is 120 high and placed by its centre, so 60 below the top edge it just touches
    // that edge. The x is floored to a whole pixel.
    EXPECT_EQ(governor->btnTest->Position(), glm::vec3(std::floor(screen.x / 2), screen.y - 60, 0));

    ButtonOf(governor, "btnTest")->Press();  // through the relay the panel wires at start
    Run(1.0 / 60, 1.0 / 60);
    EXPECT_TRUE(governor->TestPanel->ActiveSelf());
    EXPECT_FALSE(governor->btnTest->ActiveSelf());
    // The panel's buttons differ only in their names here, so the name has to decide what a click
    // does.
    governor->OnBtnClick(ButtonOf(governor, "other"));
    EXPECT_TRUE(governor->TestPanel->ActiveSelf()) << "an unknown button changes nothing";
    governor->OnBtnClick(ButtonOf(governor, "btnInfiniteProp"));
    EXPECT_EQ(*refreshes, 1);
    EXPECT_FALSE(governor->TestPanel->ActiveSelf());
    EXPECT_TRUE(governor->btnTest->ActiveSelf());
    governor->OnBtnClick(ButtonOf(governor, "btnTest"));
    governor->OnBtnClick(ButtonOf(governor, "btnClose"));
    EXPECT_FALSE(governor->TestPanel->ActiveSelf());
    EXPECT_TRUE(governor->btnTest->ActiveSelf());
    // The count is still 1 after another opening and closing, so only the prop button asks for a
    // refresh.
    EXPECT_EQ(*refreshes, 1);
}

// The drag handlers are called directly with made-up pointer events, which lets the test put the
// pointer outside the screen and release it over nothing.
TEST_F(DevToolsTest, DraggedTestButtonStaysOnScreenAndIsNeverLeftOff) {
    UIDemoTestRoot* governor = MakeGovernor(false, true);
    Run(0.2, 1.0 / 60);
    Node* node = governor->btnTest.Get();
    auto* relay = KluvUtils::EventTriggerListener::Get(node);
    // The handlers are called by hand below, so a missing one must end the test here.
    ASSERT_TRUE(relay->onBeginDrag && relay->onDrag && relay->onEndDrag);
    engine::PointerEvent over;
    over.hit = node;
    relay->onBeginDrag(over);
    // The button is off for the length of the drag, so the end of the drag has to turn it on
    // again.
    EXPECT_FALSE(ButtonOf(governor, "btnTest")->Enabled());
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    struct Case {
        glm::vec2 pointer, expected;
    };
    // Each axis is clamped on its own, leaving half the button's 120 as a margin. A pointer at x
    // -50 gives 60 while y stays 400; one past the right edge and below the bottom is pulled in on
    // both axes.
    for (const Case& c :
         {Case{{300, 400}, {300, 400}}, Case{{-50, 400}, {60, 400}},
          Case{{screen.x + 80, -30}, {screen.x - 60, 60}}, Case{{500, screen.y}, {500, screen.y - 60}}}) {
        over.position = c.pointer;
        relay->onDrag(over);
        EXPECT_EQ(node->Position(), glm::vec3(c.expected, 0)) << c.pointer.x << "," << c.pointer.y;
    }
    // This event has no hit. If the end of a drag counted only over the button itself, the button
    // would stay disabled for good.
    engine::PointerEvent away;  // released over nothing
    relay->onEndDrag(away);
    EXPECT_TRUE(ButtonOf(governor, "btnTest")->Enabled());
}

TEST_F(DevToolsTest, LogConsoleKeepsTheLatestLinesCutShortAndItsButtonHidesThem) {
    Node* node = Node::Create("LogConsole");
    node->SetActive(false);
    Node* overlay = Node::Create("overlay", node);
    auto* label = Node::Create("lines", overlay)->AddComponent<engine::TextLabel>();
    auto* console = node->AddComponent<DevLogConsole>();
    console->lines = label;
    console->overlay = overlay;
    // The limit is set while the node is still inactive, so it holds from the first line caught.
    console->maxLines = 3;
    node->SetActive(true);
    for (int i = 1; i <= 4; ++i) engine::Log::Info("line {}", i);
    engine::Log::Error("{}", std::string(400, 'x'));
    Run(1.0 / 60, 1.0 / 60);
    const std::vector<std::string> lines = console->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "line 3");
    EXPECT_EQ(lines[2].rfind("error: ", 0), 0u);
    EXPECT_LT(lines[2].size(), 200u) << "a long line is cut";
    EXPECT_EQ(label->Text(), lines[0] + "\n" + lines[1] + "\n" + lines[2]);

    console->Toggle();
    EXPECT_FALSE(overlay->ActiveSelf());
    console->Toggle();
    EXPECT_TRUE(overlay->ActiveSelf());

    // Switched off, the console gives the log back: later lines are not kept.
    node->SetActive(false);
    engine::Log::Info("after");
    // The last line kept is still the error, so "after" did not reach the console.
    EXPECT_EQ(console->Lines().back().rfind("error: ", 0), 0u);
}

TEST_F(DevToolsTest, TheLoopPacesToTheTargetAndRunsFreeUncapped) {
    const double start = clock.Seconds();
    engine->SetTargetFrameRate(30);
    engine->FrameFromClock(60, false);
    engine->FrameFromClock(60, false);
    // Two calls move the clock by a single frame of 1/30 s: the wait falls between frames, and the
    // first has nothing to wait for.
    EXPECT_NEAR(clock.Seconds() - start, 1.0 / 30, 1e-9);
    // Zero and other negative targets must behave like the uncapped value.
    for (int uncapped : {engine::Engine::kUncapped, 0, -5}) {
        engine->SetTargetFrameRate(uncapped);
        // The first frame after the change is left out of the measurement, as it may still belong
        // to the old pace.
        engine->FrameFromClock(60, false);
        const double before = clock.Seconds();
        engine->FrameFromClock(60, false);
        engine->FrameFromClock(60, false);
        EXPECT_EQ(clock.Seconds(), before) << uncapped;
    }
}

TEST_F(DevToolsTest, LevelFieldStartsAWholeNumberAndIgnoresAnythingElse) {
    Node* node = Node::Create("jump");
    auto* field = Node::Create("themeLv", node)->AddComponent<engine::InputField>();
    auto* button = Node::Create("btnPlay", node)->AddComponent<engine::Button>();
    auto* other = Node::Create("btnSave", node)->AddComponent<engine::Button>();
    auto* jump = node->AddComponent<EditorTheme>();
    jump->themeLv = field;
    int* starts = Count(KluvEvents::GlobalEvents::OnStartGame);
    Run(0.2, 1.0 / 60);
    EXPECT_EQ(jump->themeIndex, EditorTheme::kDefaultThemeIndex);

    struct Case {
        const char* text;
        int level;  // -1: ignored
    };
    // Levels wrap at 200: 205 becomes 5 and -1 becomes 199. Blanks around the number and one sign
    // are accepted, but the whole text must be a number, so "12a" and "1.5" are refused. The last
    // entry is too large for 64 bits and is refused too, not cut to a limit.
    for (auto [text, level] :
         {Case{"205", 5}, Case{" 12 ", 12}, Case{"+7", 7}, Case{"-1", 199}, Case{"abc", -1}, Case{"", -1},
          Case{"12a", -1}, Case{"1.5", -1}, Case{"+-5", -1}, Case{"99999999999999999999", -1}}) {
        SCOPED_TRACE(text);
        // No accepted case gives 42, so a level still at 42 means that the entry was ignored.
        GameData::I().SetLv(42);
        const int before = *starts;
        field->SetText(text);
        // Nobody types here, so the event that ends an edit is raised by hand with the same text.
        field->onEndEdit.Invoke(text);
        EXPECT_EQ(GameData::I().lv(), level < 0 ? 42 : level);
        EXPECT_EQ(*starts - before, level < 0 ? 0 : 1);
    }

    // The last case was ignored, so the level stands at 42 when the buttons are tried.
    const int before = *starts;
    jump->OnBtnClick(other);
    EXPECT_EQ(*starts, before);
    jump->OnBtnClick(button);
    EXPECT_EQ(*starts, before + 1);
    EXPECT_EQ(GameData::I().lv(), 42) << "play starts the running level as it is";
}

// Adds a stage of three children with a switcher that shows one at a time, and a fake camera. The
// inherited TearDown removes the camera and the folder, which matters because the camera function
// holds a pointer to this fixture.
class PhotoShotTest : public DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        folder = root / "photos";
        std::filesystem::create_directories(folder);
        PhotoShot::SetExportFolder(folder);
        stage = Node::Create("stage");
        // The stage wakes only after its children and both components are there, since waking
        // renames the children and shows the first.
        stage->SetActive(false);
        for (const char* name : {"House 01", "Shop", "Tall  Tower 2"}) Node::Create(name, stage);
        stage->AddComponent<KluvUI::UISwitchChild>();
        shot = stage->AddComponent<PhotoShot>();
        stage->SetActive(true);
        // Each shot is a one-pixel picture whose red is the child shown when it was read.
        PhotoShot::SetPictureSource([this] {
            engine::Image picture{1, 1, {0, 0, 0, 255}};
            // Red becomes 10, 11 or 12 for the three children. Starting at 10 keeps the first
            // child apart from a picture taken while nothing was shown, which stays 0.
            for (size_t i = 0; i < stage->ChildCount(); ++i)
                if (stage->GetChild(i)->ActiveSelf()) picture.pixels[0] = static_cast<uint8_t>(10 + i);
            return picture;
        });
    }
    // Returns every shown child, so comparing with a list of one name also proves that the others
    // are hidden.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < stage->ChildCount(); ++i)
            if (stage->GetChild(i)->ActiveSelf()) names.push_back(stage->GetChild(i)->Name());
        return names;
    }

    std::filesystem::path folder;
    Node* stage = nullptr;
    PhotoShot* shot = nullptr;
};

TEST_F(PhotoShotTest, WakingShortensNamesAtTheFirstBlankAndShowsTheFirstChild) {
    EXPECT_EQ(stage->GetChild(0)->Name(), "House");
    EXPECT_EQ(stage->GetChild(1)->Name(), "Shop");
    // This name has two blanks in a row and is cut at the first, leaving no blank at the end.
    EXPECT_EQ(stage->GetChild(2)->Name(), "Tall");
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"House"});
    shot->NextIndex();
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Shop"});
    shot->PreviewIndex();
    shot->PreviewIndex();  // the switcher holds at its first child
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"House"});
}

TEST_F(PhotoShotTest, ShootWritesOnePictureAChildEachReadAFrameAfterItWasShown) {
    shot->ShootPhotos();
    shot->ShootPhotos();  // a second press while shooting is ignored
    Run(1.0 / 60, 1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(folder / "House.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Shop.png")) << "one child a frame";
    // Four frames in all are enough for three pictures and for the export to report that it is
    // done.
    Run(3.0 / 60, 1.0 / 60);
    EXPECT_FALSE(shot->Exporting());
    EXPECT_EQ(shot->LastExportPath, folder.string());
    int index = 0;
    for (const char* name : {"House", "Shop", "Tall"}) {
        std::string why;
        auto picture = engine::LoadImageFile((folder / (std::string(name) + ".png")).string(), &why);
        ASSERT_TRUE(picture) << why;
        // PNG is lossless, so the red value comes back exactly: 10 for House, 11 for Shop, 12 for
        // Tall.
        EXPECT_EQ(picture->pixels[0], 10 + index++) << name << " was read while another child showed";
    }
}

TEST_F(PhotoShotTest, WithoutAFolderNothingIsWrittenAndThePathIsLogged) {
    // A file where the folder should be: it cannot be made.
    Write("blocked", "x");
    PhotoShot::SetExportFolder(root / "blocked" / "photos");
    shot->ShootPhotos();
    // A successful export of the same stage is over within four frames, so a file that was merely
    // late would exist by now.
    Run(4.0 / 60, 1.0 / 60);
    EXPECT_TRUE(Logged("路径" + (root / "blocked" / "photos").string() + "不存在"));
    EXPECT_EQ(shot->LastExportPath, "");
    EXPECT_FALSE(std::filesystem::exists(root / "House.png"));

    // No data folder at all: the in-memory store has none.
    PhotoShot::SetExportFolder({});
    EXPECT_EQ(PhotoShot::ExportFolder(), std::filesystem::path());
    shot->ShootPhotos();
    Run(1.0 / 60, 1.0 / 60);
    // With an empty path the two halves of the message meet. The earlier message has the folder's
    // path between them, so it cannot satisfy this check.
    EXPECT_TRUE(Logged("路径不存在"));
}

}  // namespace

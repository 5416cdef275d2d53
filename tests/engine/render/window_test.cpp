/*
 * Checks the window through its public calls: what a failed creation reports, which option or
 * driver makes it headless, and how raw SDL events become InputEvent values. The creation tests
 * steer SDL through an environment variable that is put back when its scope ends. The event tests
 * share a fixture with a headless window; they push hand-made SDL events or resize the window,
 * then poll and compare the result. SDL's queue belongs to the process and not to one window, so
 * exact event counts hold only because the fixture drains it first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/window.h"

namespace engine {
namespace {

/// Sets SDL_VIDEODRIVER for one scope.
class DriverOverride {
public:
    explicit DriverOverride(const char* driver) {
        // Copied into a string before setenv runs, since changing the environment may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) old_ = old;
        setenv("SDL_VIDEODRIVER", driver, 1);
    }
    // Runs also when an ASSERT returns early from the test, so later tests do not inherit the
    // driver.
    ~DriverOverride() {
        if (old_.empty())
            unsetenv("SDL_VIDEODRIVER");
        else
            setenv("SDL_VIDEODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

TEST(Window, NoDisplayGivesOneClearLine) {
    // SDL knows no driver of this name, so video start-up fails even on a machine that has a
    // display.
    DriverOverride driver("no_such_video_driver");
    std::string error;
    auto window = Window::Create({.width = 100, .height = 100}, &error);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("no_such_video_driver"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(Window, HeadlessIsChosenByAskingOrByTheOffscreenDriver) {
    std::string error;
    {
        DriverOverride driver("no_such_video_driver");  // asking for headless needs no display
        auto window = Window::Create({.width = 120, .height = 200, .headless = true}, &error);
        ASSERT_TRUE(window) << error;
        EXPECT_TRUE(window->Headless());
        EXPECT_EQ(window->Width(), 120);
        EXPECT_EQ(window->Height(), 200);
    }
    // The block above has already destroyed its window and restored the variable, so this override
    // saves the original value again. Neither headless nor a size is requested below; both must
    // follow from the driver.
    DriverOverride driver("offscreen");
    auto window = Window::Create({}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->Headless());
    EXPECT_EQ(window->Width(), 540);  // the playtest size when there is no display to fit
    EXPECT_EQ(window->Height(), 960);
}

class WindowEvents : public ::testing::Test {
protected:
    // Creation sits here and not in a constructor because ASSERT needs a function that returns
    // void; when it fails, GoogleTest skips the test body, so no test uses a null window_. The
    // first poll throws away whatever creating the window queued.
    void SetUp() override {
        std::string error;
        window_ = Window::Create({.width = 100, .height = 200, .headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        std::vector<InputEvent> drain;
        window_->PollEvents(drain);
    }
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> events;
        window_->PollEvents(events);
        return events;
    }
    // Takes the event by value to have an object whose address can be passed; SDL copies it into
    // its queue, so the local may die at once.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    std::unique_ptr<Window> window_;
};

TEST_F(WindowEvents, MouseActsAsOneFinger) {
    Push(Motion(5, 6));                                         // hovering
    Push(Button(SDL_MOUSEBUTTONDOWN, 10, 20));                  // press
    Push(Motion(15, 25));                                       // drag
    Push(Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));  // other buttons are no finger
    Push(Button(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT));    // and their releases are dropped
    Push(Button(SDL_MOUSEBUTTONUP, 30, 40));                    // release
    Push(Button(SDL_MOUSEBUTTONUP, 30, 40));                    // a second release without a press
    auto events = Poll();
    // Seven pushes give five events: the right release and the second left release vanish. ASSERT
    // stops here on a wrong count, before the loop indexes past the end.
    ASSERT_EQ(events.size(), 5u);
    struct Want {
        InputType type;
        glm::vec2 at;
        bool pressed;
    };
    // pressed follows the left button alone: false while hovering, true from press through drag,
    // false on release. The right press arrives in mid-drag, yet its row has pressed false and
    // position (0, 0), not the (1, 1) that was pushed.
    const Want want[] = {{InputType::PointerMove, {5, 6}, false},
                         {InputType::PointerDown, {10, 20}, true},
                         {InputType::PointerMove, {15, 25}, true},
                         {InputType::ButtonDown, {0, 0}, false},
                         {InputType::PointerUp, {30, 40}, false}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(events[i].type, want[i].type) << i;
        EXPECT_EQ(events[i].position, want[i].at) << i;
        EXPECT_EQ(events[i].pressed, want[i].pressed) << i;
    }
    EXPECT_EQ(events[3].button, MouseButton::Right);
}

TEST_F(WindowEvents, MiddleAndRightPressesAreTheirOwnEvents) {
    struct Case {
        Uint8 sdl;
        MouseButton button;
    };
    // Naming Case in the first entry fixes the element type of the list, so the second can be bare
    // braces.
    for (auto [sdl, button] :
         {Case{SDL_BUTTON_MIDDLE, MouseButton::Middle}, {SDL_BUTTON_RIGHT, MouseButton::Right}}) {
        Push(Button(SDL_MOUSEBUTTONDOWN, 7, 8, sdl));
        Push(Button(SDL_MOUSEBUTTONDOWN, 7, 8, SDL_BUTTON_X1));  // a side button means nothing
        auto events = Poll();
        ASSERT_EQ(events.size(), 1u) << int(sdl);
        EXPECT_EQ(events[0].type, InputType::ButtonDown);
        EXPECT_EQ(events[0].button, button);
    }
}

TEST_F(WindowEvents, KeysTextWheelAndQuit) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    // Two codes may share one key: the back button counts as Escape and the keypad's Enter as
    // Return.
    for (auto [code, key] : {Case{SDLK_ESCAPE, Key::Escape},
                             {SDLK_AC_BACK, Key::Escape},
                             {SDLK_RETURN, Key::Return},
                             {SDLK_KP_ENTER, Key::Return},
                             {SDLK_BACKSPACE, Key::Backspace},
                             {SDLK_LEFT, Key::Left},
                             {SDLK_RIGHT, Key::Right}}) {
        Push(KeyDown(SDLK_a));  // keys the game does not use are dropped
        // Pushed with repeat set, to show that the flag is carried over and that held keys are
        // still reported.
        Push(KeyDown(code, true));
        auto events = Poll();
        ASSERT_EQ(events.size(), 1u) << code;
        EXPECT_EQ(events[0].type, InputType::Key);
        EXPECT_EQ(events[0].key, key);
        EXPECT_TRUE(events[0].repeat);
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The buffer is a fixed array inside the event, so the write is bounded by its size. The text
    // is one ASCII letter and one two-byte UTF-8 character, which must come through byte for byte.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "g\xc3\xa9");
    Push(text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2.f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    auto events = Poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "g\xc3\xa9");
    EXPECT_EQ(events[1].type, InputType::Wheel);
    EXPECT_EQ(events[1].wheel, glm::vec2(0, 2));  // a flipped wheel is turned back
    EXPECT_EQ(events[2].type, InputType::Quit);
}

TEST_F(WindowEvents, HeadlessResizeIsReportedOnce) {
    // Width and Height change at once, before the next poll; the Resized event waits for that poll
    // and is gone at the one after.
    window_->SetSize(300, 150);
    EXPECT_EQ(window_->Width(), 300);
    EXPECT_EQ(window_->Height(), 150);
    auto events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputType::Resized);
    EXPECT_EQ(events[0].width, 300);
    EXPECT_EQ(events[0].height, 150);
    EXPECT_TRUE(Poll().empty());
}

}  // namespace
}  // namespace engine
